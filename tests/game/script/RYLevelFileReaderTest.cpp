// The level interpreter in process, on a real world with a player: argument
// values, the reader's delimiters, loops and their limits, per-file state,
// walls, help signs, echoed lines and hostile values. Scripts are written to
// a scratch file and read the way the game reads them (readQuietly).
#include <gtest/gtest.h>

#include "engine/render/QXTexture2D.h"
#include "game/assets/RYAssets.h"
#include "game/level/RYMood.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/script/RYLevelFileReader.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace {

// What the game writes on the console while a test runs.
struct ConsoleCapture {
    std::ostringstream text;
    std::streambuf* saved;
    ConsoleCapture() : saved(std::cout.rdbuf(text.rdbuf())) {}
    ~ConsoleCapture() { std::cout.rdbuf(saved); }
    std::string str() const { return text.str(); }
};

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

struct RYLevelFileReaderTest : ::testing::Test {
    RYPhysicsWorld physics;
    RYGameObject player;
    RYWorld world;
    RYLevelFileReader* reader = nullptr;
    std::string path;

    void SetUp() override {
        physics.configure(QXVec4(0.0f, -0.3f, 0.0f, 1.0f), QXVec4(0.0f, 0.0f, 0.0f, 1.0f),
                          QXVec4(600.0f, 600.0f, 600.0f, 1.0f));
        player.kind = RYObjectKind::Player;
        world.setUpWithPlayer(&physics, nullptr, &player);
        world.addObject(&player);
        player.init(&physics, &world);
        reader = world.levelFileReader.get();
        char name[] = "/tmp/cellbreaker-level-XXXXXX";
        const int descriptor = mkstemp(name);
        ASSERT_GE(descriptor, 0);
        close(descriptor);
        path = name;
    }
    void TearDown() override { std::remove(path.c_str()); }

    // Writes script to the scratch file and reads it; returns the console text.
    std::string run(const std::string& script) {
        std::ofstream(path, std::ios::binary) << script;
        ConsoleCapture capture;
        reader->readQuietly(path);
        return capture.str();
    }

    std::vector<const RYBlock*> blocks() const {
        std::vector<const RYBlock*> found;
        for (const auto& entry : world.objects)
            if (entry.second != &player) found.push_back(static_cast<const RYBlock*>(entry.second));
        return found;
    }
};

} // namespace

TEST_F(RYLevelFileReaderTest, ArgumentValues) {
    reader->cursorX = 4, reader->cursorY = 7, reader->cursorZ = 2, reader->loopIndex = 3;
    const struct {
        const char* token;
        int value;
    } cases[] = {
        {"loop_count", 3},
        {"x", 4},
        {"y", 7},
        {"z", 2},
        {"x+1", 5},
        {"y-10", -3},
        {"z+loop_count", 5},
        {"x-y-1", -2}, // x - (y - 1): chains nest to the right
        {"x+y+2", 13},
        {"y-x", 3},
        {"x+", 0}, // two characters: a number or nothing
        {"x-", 0},
        {"-3", -3},
        {"+4", 4},
        {"12abc", 12},
        {"2.7", 2},
        {"five", 0},
        {"", 0},
        {"X+1", 0},                // case matters
        {"x+2147483647", INT_MAX}, // saturates instead of wrapping
        {"x--2147483648", INT_MAX},
        {"y-x--2147483648", 7 - INT_MAX},
        {"x-2147483647-y-1", 4 - INT_MAX}, // "2147483647-y-1" is a number and a rest
        {"y-x-x-x-x-x-x-x", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reader->evaluateArgument(c.token), c.value) << c.token;

    // A chain as long as a line can be costs no stack.
    std::string longChain;
    for (int i = 0; i < 200000; ++i)
        longChain += "x+";
    EXPECT_EQ(reader->evaluateArgument(longChain + "1"), 800001);
    EXPECT_EQ(reader->evaluateArgument("y-" + longChain + "0"), 7 - 800000);
}

TEST_F(RYLevelFileReaderTest, CursorLinesAcceptEveryDelimiter) {
    for (const char* line : {"x 5", "x: 5", "x=5", "x = 5", "x,5", "x\t5", "  x   5  "}) {
        reader->cursorX = 0;
        reader->readLine(line);
        EXPECT_EQ(reader->cursorX, 5) << line;
    }
    // The level properties take plain numbers, no variables.
    reader->readLine("Length: x+3");
    EXPECT_EQ(reader->length, 0);
    reader->readLine("width 12");
    EXPECT_EQ(reader->width, 12);
}

TEST_F(RYLevelFileReaderTest, LoopsShareLoopCountAndTakeTheirBodyFromTheFile) {
    run("For 0 to 3\n"
        "Increment_Counter 1\n"
        "For 5 2\n"
        "Increment_Counter 100\n"
        "Increment_Counter 10\n");
    EXPECT_EQ(reader->counter, 13);
    EXPECT_EQ(reader->loopIndex, 2);  // untouched by the loop that did not run
    EXPECT_EQ(reader->lineNumber, 6); // the empty line after the final line end

    // The end may be a variable.
    run("x 3\n"
        "For 1 to x\n"
        "Create_Block loop_count 0 0\n");
    const auto made = blocks();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->position.x, 45.0f);
    EXPECT_EQ(made[1]->position.x, 75.0f);
}

TEST_F(RYLevelFileReaderTest, LoopLimitsKeepHostileFilesShort) {
    const auto started = std::chrono::steady_clock::now();

    std::string console = run("For 0 2000000000\nIncrement_Counter 1\n");
    EXPECT_EQ(reader->counter, RYLevelFileReader::maxLoopPasses);
    EXPECT_EQ(countOf(console, "LEVEL FILE LINE 2: the limit of 10000 loop passes"), 1)
        << console.substr(0, 500);

    // Nested loops share the one budget of the file.
    console = run("For 0 100000\nFor 0 100000\nFor 0 100000\nIncrement_Counter 1\n");
    EXPECT_LE(reader->counter, RYLevelFileReader::maxLoopPasses);
    EXPECT_EQ(countOf(console, "loop passes per level file"), 1);

    // A tower of For lines: each takes the next as its body.
    std::string tower;
    for (int i = 0; i < 5000; ++i)
        tower += "For 0 2\n";
    console = run(tower + "Increment_Counter 1\n");
    EXPECT_EQ(countOf(console, "For lines nested more than 32 deep"), 1);

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_LT(seconds, 10.0);
}

TEST_F(RYLevelFileReaderTest, ObjectLimitStopsHugeBoxesAndIsPerFile) {
    std::string console = run("Fill_Area 0 to 1000000 0 to 1000000 0 to 1000000\n");
    EXPECT_EQ(world.objects.size(), 1u + RYLevelFileReader::maxObjects);
    EXPECT_EQ(countOf(console, "LEVEL FILE LINE 1: the limit of 4000 objects"), 1);

    world.clearLevel();
    console = run("redblock 0 0 -2147483648 2147483647\n");
    EXPECT_EQ(world.objects.size(), 1u + RYLevelFileReader::maxObjects);
    EXPECT_EQ(countOf(console, "objects per level file"), 1);

    // An empty range anywhere makes nothing, at once, whatever the others say.
    world.clearLevel();
    const auto started = std::chrono::steady_clock::now();
    run("Fill_Area -2147483648 to 2147483647 -2147483648 to 2147483647 5 to 0\n");
    EXPECT_EQ(world.objects.size(), 1u);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
              1.0);
}

TEST_F(RYLevelFileReaderTest, EachFileStartsFreshButKeepsHeightNameAndStoredIntegers) {
    run("Level Hall\nLength 10\nWidth 11\nHeight 3\nIncrement_Counter 4\n"
        "x 5\ny 6\nz 7\nFor 0 2\nStore_Integer speed 9\n");
    EXPECT_EQ(reader->namedIntegers.at("speed"), 9);
    EXPECT_EQ(reader->loopIndex, 1);

    run("");
    EXPECT_EQ(reader->length, 30);
    EXPECT_EQ(reader->width, 30);
    EXPECT_EQ(reader->counter, 0);
    EXPECT_EQ(std::make_tuple(reader->cursorX, reader->cursorY, reader->cursorZ, reader->loopIndex),
              std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(reader->height, 3);
    EXPECT_EQ(reader->levelName, "Hall");
    EXPECT_EQ(reader->namedIntegers.at("speed"), 9);
}

TEST_F(RYLevelFileReaderTest, PrintShowsNameLengthWidthAndCounter) {
    run("Level: The Long Hall\nLength 12\nWidth 8\nIncrement_Counter -3\n");
    ConsoleCapture capture;
    reader->print("> ");
    EXPECT_EQ(capture.str(), "> Level: The Long Hall\n> \tLength: 12\n> \tWidth: 8\n"
                             "> \tCounter: -3\n");
}

// A mood is chosen by name, with any delimiter; an unknown name keeps the
// mood read so far and is echoed like a line that is no command; a new
// level starts in the default mood and with its camera unturned.
TEST_F(RYLevelFileReaderTest, MoodAndCameraTurnLinesSetTheLevelsLook) {
    const struct {
        const char* lines;
        const char* mood;
        bool echoed;
    } cases[] = {
        {"Mood dusk\n", "dusk", false},   {"Mood: night\n", "night", false},
        {"Mood=ember\n", "ember", false}, {"Mood dusk\nMood rainbow\n", "dusk", true},
        {"Mood\n", "day", true},          {"Create_Block 1 1 0\n", "day", false},
    };
    for (const auto& c : cases) {
        world.clearLevel();
        const std::string console = run(c.lines);
        EXPECT_EQ(world.mood, moodIndex(c.mood)) << c.lines;
        EXPECT_EQ(console.find("Mood") != std::string::npos, c.echoed) << c.lines;
    }
    world.clearLevel();
    EXPECT_EQ(world.mood, 0) << "clearing the level brings back the default";
    run("Camera_Turn 2\n");
    EXPECT_EQ(world.cameraTurns, 2);
    run("Camera_Turn: 7\n");
    EXPECT_EQ(world.cameraTurns, 3) << "whole turns dropped";
    world.clearLevel();
    EXPECT_EQ(world.cameraTurns, 0) << "a new level starts unturned";
    EXPECT_STREQ(moodAt(world.mood).name, "day");
    EXPECT_STREQ(moodAt(-1).name, "day") << "an index out of the table reads as the default";
    EXPECT_STREQ(moodAt(moodCount()).name, "day");
}

TEST_F(RYLevelFileReaderTest, KeywordsAtTheEndOfALineTakeTheEmptyValue) {
    run("x 3\n"
        "Create_Block 1 1 0 color\n"        // colour "" is index 8
        "Create_Block x\n"                  // x := "" gives 0
        "Create_Block 2 2 0 colour red\n"); // "colour" is no keyword: the fourth item wins
    const auto made = blocks();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]->colour, 8);
    EXPECT_EQ(made[0]->kind, RYObjectKind::InertBlock);
    EXPECT_EQ(made[1]->position.x, 15.0f);
    EXPECT_EQ(made[2]->colour, 8);
}

TEST_F(RYLevelFileReaderTest, ColourWords) {
    const struct {
        const char* word;
        int index;
    } cases[] = {{"red", 0},  {"blue", 1},   {"green", 2}, {"yellow", 3}, {"grey", 4},
                 {"gray", 4}, {"black", 5},  {"goal", 6},  {"white", 6},  {"target", 7},
                 {"Red", 8},  {"purple", 8}, {"", 8}};
    for (const auto& c : cases)
        EXPECT_EQ(colourIndex(c.word), c.index) << c.word;
}

TEST_F(RYLevelFileReaderTest, AddWallsBuildsThePerimeterOnceAtEveryHeight) {
    const struct {
        const char* script;
        size_t blocks;
    } cases[] = {
        {"Length 3\nWidth 3\nHeight 1\nAdd_Walls\n", 8},
        {"Length 20\nWidth 20\nHeight 5\nz 3\nAdd_Walls\n", 2 * 76},
        {"Length 1\nWidth 1\nHeight 2\nAdd_Walls\n", 2},
        {"Length 2\nWidth 1\nHeight 1\nAdd_Walls\n", 2},
        {"Length 0\nWidth 5\nHeight 5\nAdd_Walls\n", 0},
        {"Length 4\nWidth 4\nHeight 0\nAdd_Walls\n", 0},
        {"Height 5\nz 4\nAdd_Walls\n", 116}, // a new file's 30 x 30
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        world.clearLevel();
        run(c.script);
        std::set<std::tuple<float, float, float>> cells;
        for (const RYBlock* block : blocks()) {
            EXPECT_EQ(block->colour, 4);
            cells.emplace(block->position.x, block->position.y, block->position.z);
            // Every wall block lies on the border of the floor.
            const int x = static_cast<int>(block->position.x) / 30;
            const int y = static_cast<int>(block->position.z) / 30;
            EXPECT_TRUE(x == 0 || y == 0 || x == reader->length - 1 || y == reader->width - 1);
        }
        EXPECT_EQ(blocks().size(), c.blocks);
        EXPECT_EQ(cells.size(), c.blocks); // one block per cell
    }
    EXPECT_EQ(reader->cursorZ, 4); // the cursor stays where the file put it
}

TEST_F(RYLevelFileReaderTest, HelpSignsTakeFractionsAndSayWhatTheyRead) {
    QXTexture2D movement; // never uploaded: only its address matters here
    HelpTextures["movement"] = &movement;
    const std::string console = run("Texture 2 3 1 45 movement\nTexture 0.5 1.5 2 30.5 nosuch\n");
    HelpTextures.erase("movement");

    EXPECT_EQ(console, "READ FILE movement\nREAD FILE nosuch\n\n");
    ASSERT_EQ(world.helpTriggers.size(), 2u);
    const RYHelpTrigger& first = world.helpTriggers[0];
    EXPECT_TRUE(first.active);
    EXPECT_TRUE(first.position.equals(QXVec4(60.0f, 30.0f, 90.0f, 1.0f)));
    EXPECT_EQ(first.radius, 45.0f);
    EXPECT_EQ(first.texture, &movement);
    const RYHelpTrigger& second = world.helpTriggers[1];
    EXPECT_TRUE(second.position.equals(QXVec4(15.0f, 60.0f, 45.0f, 1.0f)));
    EXPECT_EQ(second.radius, 30.5f);
    EXPECT_EQ(second.texture, nullptr); // no image of that name, and none is added
    EXPECT_EQ(HelpTextures.count("nosuch"), 0u);
}

TEST_F(RYLevelFileReaderTest, LinesThatAreNoCommandAreEchoedWhole) {
    const std::string console = run("Foo  bar, baz\n\ngray 1 1 0\nwhite\nCreate_block\n");
    EXPECT_EQ(console, "Foo  bar, baz\n\ngray 1 1 0\nwhite\n\n");
    EXPECT_EQ(blocks().size(), 1u); // "Create_block" is one of the block words
}

TEST_F(RYLevelFileReaderTest, AFileThatCannotBeOpenedLeavesAnEmptyLevel) {
    std::remove(path.c_str());
    ConsoleCapture capture;
    reader->readQuietly(path);
    EXPECT_EQ(capture.str(), "Could Not Open File: " + path + "\n");
    EXPECT_EQ(world.objects.size(), 1u);
}

TEST_F(RYLevelFileReaderTest, ExtremeNumbersStayDefined) {
    run("Increment_Counter 2147483647\nIncrement_Counter 2147483647\n"
        "Create_Block 2147483647 -2147483648 99999999999\n"
        "Texture 1e38 -1e38 1e39 1e39 help\n"
        "brox 2147483647 2147483647 2147483647 ammo -5 99999999999 0\n");
    EXPECT_EQ(reader->counter, INT_MAX);
    EXPECT_EQ(blocks().size(), 1u);
    EXPECT_EQ(world.helpTriggers.size(), 1u);
}

TEST_F(RYLevelFileReaderTest, PlayerCommandsMoveTheWorldsPlayer) {
    run("brox 1 1 0 ammo 5 2 3\n");
    EXPECT_TRUE(player.position.equals(QXVec4(45.0f, 15.0f, 45.0f, 1.0f)));
    run("x 2\ny 3\nz 1\nCreate_Player\n");
    EXPECT_TRUE(player.position.equals(QXVec4(75.0f, 45.0f, 105.0f, 1.0f)));
    EXPECT_EQ(world.objects.size(), 1u); // nothing is created for the player
}

// The game's own player: the player commands set its ammo too, held to the
// counts the HUD can show.
TEST(RYLevelFileReaderPlayer, PlayerCommandsSetTheCharactersAmmo) {
    RYPhysicsWorld physics;
    RYMainCharacter character;
    RYWorld world;
    world.setUp(&physics, &character);
    RYLevelFileReader& reader = *world.levelFileReader;
    const struct {
        const char* line;
        int grey, destroy, red;
    } cases[] = {
        {"brox 1 1 0 ammo 5 2 3", 5, 2, 3},
        {"Create_Player 1 1 0 num_grey 5", 5, 0, 0}, // the long form gives no red ammo
        {"hero 0 0 0 ammo 7", 7, 0, 0},
        {"player destroy_ammo 4 Gray 6", 6, 4, 0},
        {"brox 0 0 0 ammo -5 99999999999 1000", 0, RYMainCharacter::maxAmmo,
         RYMainCharacter::maxAmmo},
    };
    for (const auto& c : cases) {
        character.grayAmmo = character.destroyAmmo = character.redAmmo = 50;
        reader.readLine(c.line);
        EXPECT_EQ(std::make_tuple(character.grayAmmo, character.destroyAmmo, character.redAmmo),
                  std::make_tuple(c.grey, c.destroy, c.red))
            << c.line;
    }
    EXPECT_TRUE(character.position.equals(QXVec4(15.0f, 15.0f, 15.0f, 1.0f)));
}
