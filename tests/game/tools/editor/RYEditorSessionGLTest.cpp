// Scripted editor sessions through the editor's real input: key events by
// frame pushed onto SDL's queue (cellbreaker-editor --events, the replay
// runner's way), in the real window with the game's data. A small level is
// built by keys, test-played to the goal, its run kept and the level saved;
// then the level tool accepts the file and the replay runner plays the kept
// solution to the goal. Bad and hand-written files are opened and left as
// they were unless saved.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    std::string output;
    int exitCode = -1;
};

ProgramRun runProgram(const std::string& command) {
    ProgramRun result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        result.output += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The editor's lines on the console ("editor: ..."), one per notice.
std::vector<std::string> noticesOf(const std::string& output) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = output.substr(start, end - start);
        if (line.rfind("editor: ", 0) == 0) lines.push_back(line.substr(8));
    }
    return lines;
}

bool hasNotice(const std::vector<std::string>& notices, const std::string& start) {
    for (const std::string& notice : notices)
        if (notice.rfind(start, 0) == 0) return true;
    return false;
}

// Key presses one frame apart, from frame 3 on, as the events file of a session.
struct Session {
    std::vector<std::string> lines;
    int frame = 3;
    void key(const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            lines.push_back(std::to_string(frame) + " down " + name);
            lines.push_back(std::to_string(frame) + " up " + name);
            ++frame;
        }
    }
    void hold(const std::string& name, int frames) {
        lines.push_back(std::to_string(frame) + " down " + name);
        frame += frames;
        lines.push_back(std::to_string(frame) + " up " + name);
        frame += 2;
    }
    void wait(int frames) { frame += frames; }
};

struct EditorSession : testing::Test {
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("cellbreaker-editor-test-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    ProgramRun edit(const Session& session, const fs::path& level,
                    const std::string& options = "") {
        const fs::path events = folder / "session.events";
        std::ofstream out(events);
        for (const std::string& line : session.lines)
            out << line << "\n";
        out << "frames " << session.frame + 2 << "\n";
        out.close();
        return runProgram(std::string("SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ") +
                          quoted(EDITOR_PROGRAM) + " --events " + quoted(events.string()) + " " +
                          options + " " + quoted(level.string()));
    }
};

TEST_F(EditorSession, BuildPlayKeepSaveThenTheToolsAcceptIt) {
    // A floor, a wall, the goal, a gray pickup on the way and the start,
    // from a new level whose cursor starts at cell 2,2,1; the camera looks
    // along +y, so up is +y and right is -x.
    Session s;
    s.key("page down");
    s.key("right", 2);
    s.key("down", 2);
    s.key("f"); // floor corner 0,0,0
    s.key("left", 7);
    s.key("up", 7);
    s.key("f"); // to 7,7,0
    s.key("page up");
    s.key("f"); // wall from 7,7,1
    s.key("down", 7);
    s.key("page up");
    s.key("f");    // to 7,0,2
    s.key(".", 7); // goal
    s.key("page down");
    s.key("right", 5);
    s.key("up", 6);
    s.key("return"); // goal at 2,6,1
    s.key(".");      // gray ammo
    s.key("down", 2);
    s.key("return"); // at 2,4,1
    // A block placed and taken back by undo, and the undo undone and redone.
    s.key(",", 8); // grey block
    s.key("left");
    s.key("return");
    s.key("u");
    s.key("r");
    s.key("u");
    s.key("right");
    s.key(",", 5); // player start, index 21: 0 going back five
    s.key("down", 2);
    s.key("return"); // start at 2,2,1
    s.key("f5");
    s.wait(2);
    s.hold("up", 70); // walks over the pickup into the goal
    s.key("k");
    s.key("f2");
    s.key("escape");

    const fs::path level = folder / "Small.txt";
    const ProgramRun editor = edit(s, level);
    const std::vector<std::string> notices = noticesOf(editor.output);
    ASSERT_EQ(editor.exitCode, 0) << editor.output.substr(
        editor.output.size() > 4000 ? editor.output.size() - 4000 : 0);
    EXPECT_TRUE(hasNotice(notices, "Goal reached in ")) << editor.output;
    EXPECT_TRUE(hasNotice(notices, "Solution kept: " + (folder / "Small.replay").string()));
    EXPECT_TRUE(hasNotice(notices, "Saved " + level.string()));

    const std::string text = contentOf(level);
    EXPECT_EQ(text, "Level: Small\n"
                    "Mood: day\n"
                    "Fill_Area 0 to 7 0 to 7 0 to 0 grey\n"
                    "Fill_Area 7 to 7 0 to 7 1 to 2 grey\n"
                    "Create_Block 2 6 1 goal\n"
                    "Create_Ammo 2 4 1 type gray\n"
                    "brox 2 2 1 ammo 10 0 0\n");

    const ProgramRun tool = runProgram(quoted(LEVEL_TOOL) + " " + quoted(level.string()));
    EXPECT_EQ(tool.exitCode, 0) << tool.output;
    EXPECT_NE(tool.output.find("count kind=GoalBlock n=1"), std::string::npos) << tool.output;
    EXPECT_NE(tool.output.find("class=NUGrayAmmoPickup"), std::string::npos) << tool.output;

    const fs::path list = folder / "levels.txt";
    std::ofstream(list) << level.string() << "\n";
    const ProgramRun replay =
        runProgram(std::string("cd ") + quoted(CELLBREAKER_RUN_DIR) +
                   " && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                   quoted(REPLAY_RUNNER) + " --no-render --level-list " + quoted(list.string()) +
                   " " + quoted((folder / "Small.replay").string()));
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(replay.output.find("replay: all checks passed"), std::string::npos);
}

TEST_F(EditorSession, BadAndHandWrittenFilesAreShownAndLeftAsTheyWere) {
    struct Case {
        const char* name;
        std::string content;
        const char* expectedNotice; // one of the notices opening it gives
    };
    const std::vector<Case> cases = {
        {"hand.txt",
         "Level: By Hand\nx 2\nFor 0 to 3\nCreate_Block loop_count y 0 red\n"
         "goal 5 5 1\nbrox 1 1 1 ammo 1 2 3\n",
         "Written by hand: saving writes the editor's own form"},
        {"binary.txt",
         std::string("\x00\xff\xfe Create_Block\x01 9999999999 -5\n\x7f", 28) +
             "For 0 to 2147483647\nFor 0 to 2147483647\nblock x+loop_count\n"
             "goal 2147483647 0 2147483646 2147483647\n"
             "brox 2147483647 -2147483647 9 ammo 1 1 1\n",
         "file line="},
        {"empty.txt", "", "file no player command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path level = folder / c.name;
        std::ofstream(level, std::ios::binary) << c.content;
        // Edits without a save, then the quit asked twice.
        Session s;
        s.key("return");
        s.key("f5");
        s.wait(3);
        s.key("escape");
        s.key("escape");
        s.key("escape");
        const ProgramRun editor = edit(s, level);
        EXPECT_EQ(editor.exitCode, 0) << editor.output;
        const std::vector<std::string> notices = noticesOf(editor.output);
        EXPECT_TRUE(hasNotice(notices, c.expectedNotice)) << editor.output;
        EXPECT_TRUE(hasNotice(notices, "Unsaved changes")) << editor.output;
        EXPECT_EQ(contentOf(level), c.content) << "the file on disk is untouched";
    }
    // A level that cannot be opened at all is named, and the editor does not start.
    fs::create_directory(folder / "folder.txt");
    const ProgramRun unreadable = edit(Session(), folder / "folder.txt");
    EXPECT_EQ(unreadable.exitCode, 2) << unreadable.output;
}

// How many lines of text in the warnings' colour (the editor's orange) the
// lowest quarter of a screenshot shows, where the messages stand below the
// level: rows holding such pixels, counted in runs.
int warningLinesShown(const fs::path& shot) {
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    if (loaded == nullptr) return -1;
    SDL_PixelFormat rgb{};
    rgb.BitsPerPixel = 32;
    rgb.BytesPerPixel = 4;
    rgb.Rmask = 0x000000ff;
    rgb.Gmask = 0x0000ff00;
    rgb.Bmask = 0x00ff0000;
    rgb.Amask = 0xff000000;
    SDL_Surface* image = SDL_ConvertSurface(loaded, &rgb, SDL_SWSURFACE);
    SDL_FreeSurface(loaded);
    if (image == nullptr) return -1;
    int lines = 0;
    bool inLine = false;
    for (int y = image->h * 3 / 4; y < image->h; ++y) {
        int orange = 0;
        for (int x = 0; x < image->w; ++x) {
            const auto* p =
                static_cast<const unsigned char*>(image->pixels) + y * image->pitch + x * 4;
            if (p[0] > 200 && p[1] > 90 && p[1] < 190 && p[2] < 150 && p[0] - p[1] > 60) ++orange;
        }
        const bool text = orange > 3;
        if (text && !inLine) ++lines;
        inLine = text;
    }
    SDL_FreeSurface(image);
    return lines;
}

TEST_F(EditorSession, AFilesOwnMessagesStayOnScreenUntilTheFirstSave) {
    // A hand-written level with one line that is no command: the editor's
    // form leaves it out, so only the file's own message (with the file's
    // line number) can tell the author about it. Four more notices later it
    // is still on screen; the save writes the file anew, and it goes.
    const fs::path level = folder / "noted.txt";
    std::ofstream(level) << "Level: Noted\nFill 0 to 3 0 to 3 0 0\nFrobnicate 1 2\n"
                            "goal 3 3 1 1\nbrox 1 1 1 ammo 5 0 0\n";
    Session s;
    s.wait(10);
    s.key("u");
    s.key("r");
    s.key("f");
    s.key("escape");
    s.wait(3);
    s.lines.push_back(std::to_string(s.frame) + " screenshot " + (folder / "before.png").string());
    s.wait(2);
    s.key("f2");
    s.wait(3);
    s.lines.push_back(std::to_string(s.frame) + " screenshot " + (folder / "after.png").string());
    s.wait(2);
    const ProgramRun editor = edit(s, level);
    ASSERT_EQ(editor.exitCode, 0) << editor.output;
    EXPECT_NE(editor.output.find("editor: file line=3: not a command: \"Frobnicate 1 2\""),
              std::string::npos)
        << editor.output;
    EXPECT_EQ(warningLinesShown(folder / "before.png"), 1) << "the file's message, kept on screen";
    EXPECT_EQ(warningLinesShown(folder / "after.png"), 0) << "the saved file has no such line";
    EXPECT_EQ(contentOf(level).find("Frobnicate"), std::string::npos);
}

// The window pixel where the editor's camera (not turned, looking at the
// cursor cell from its start offset) shows the middle of cell x, y at the
// bottom of layer z, the layer the mouse picks on.
void pixelOfCell(const int cursor[3], int x, int y, int z, int& px, int& py) {
    const float target[3] = {30.0f * cursor[0] + 15.0f, 30.0f * cursor[2] + 15.0f,
                             30.0f * cursor[1] + 15.0f};
    const float eye[3] = {target[0], target[1] + 400.0f, target[2] - 330.0f};
    const float point[3] = {30.0f * x + 15.0f, 30.0f * z, 30.0f * y + 15.0f};
    float f[3], v[3];
    for (int i = 0; i < 3; ++i) {
        f[i] = target[i] - eye[i];
        v[i] = point[i] - eye[i];
    }
    const auto normalise = [](float a[3]) {
        const float n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        for (int i = 0; i < 3; ++i)
            a[i] /= n;
    };
    normalise(f);
    float r[3] = {-f[2], 0.0f, f[0]};
    normalise(r);
    const float u[3] = {r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2],
                        r[0] * f[1] - r[1] * f[0]};
    const auto dot = [](const float a[3], const float b[3]) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    const float half = std::tan(0.785398163f / 2.0f);
    const float ndcX = dot(v, r) / (dot(v, f) * half * 4.0f / 3.0f);
    const float ndcY = dot(v, u) / (dot(v, f) * half);
    px = static_cast<int>((ndcX + 1.0f) * 400.0f);
    py = static_cast<int>((1.0f - ndcY) * 300.0f);
}

TEST_F(EditorSession, TheMousePicksFromThePaletteAndPlacesAndRemovesWhereItPoints) {
    // The palette's rows are 26 lines from the top right; the goal is the
    // eighth. A goal where the mouse points, three cells to the side and two
    // ahead of the cursor (which moves there); a red block (the palette's
    // second row) in the middle of the window two cells back, where the
    // cursor is; a goal a cell ahead, taken away by a right click.
    const int cursor[3] = {2, 2, 1};
    int gx, gy;
    pixelOfCell(cursor, 5, 4, 1, gx, gy);
    Session s;
    s.wait(15); // the camera settles
    const auto click = [&](int x, int y, const char* side = "") {
        s.lines.push_back(std::to_string(s.frame) + " click " + std::to_string(x) + " " +
                          std::to_string(y) + side);
        s.frame += 2;
    };
    const auto row = [](int index) {
        return static_cast<int>((1.0f - (0.98f - 0.052f * (static_cast<float>(index) + 0.5f))) *
                                300.0f);
    };
    click(700, row(7));
    click(gx, gy);
    click(700, row(1));
    s.key("down", 2);
    click(400, 300);
    click(700, row(7));
    s.key("up");
    click(400, 300);
    click(400, 300, " right");
    s.key("f2");
    const fs::path level = folder / "Clicked.txt";
    const ProgramRun editor = edit(s, level);
    ASSERT_EQ(editor.exitCode, 0) << editor.output;
    EXPECT_EQ(contentOf(level), "Level: Clicked\nMood: day\nCreate_Block 5 4 1 goal\n"
                                "Create_Block 5 2 1 red\n")
        << editor.output;
}

TEST_F(EditorSession, ARunIsKeptOnlyForTheLevelItPlayedAndReplaysAfterOtherRuns) {
    // The goal ten cells ahead of the start on the arena's floor, a Zealot
    // patrolling beside the way (its targets are drawn from the play
    // generator). A first test-play walks off, jumps, fires and turns the
    // camera and is left by Escape; the second reaches the goal. After it a
    // block is placed, so k refuses; undone, the level is the one played
    // again and k keeps the run, which the replay runner plays along the same
    // cells (checked once a second) to the goal: nothing of the first run is
    // carried into the second.
    Session s;
    s.key("page down");
    s.key(".", 7);
    s.key("up", 10);
    s.key("return"); // the goal at 2,12,0
    s.key(".", 9);   // a Zealot far to the side, patrolling from 12,10
    s.key("=", 12);
    s.key("tab");
    s.key("=", 10);
    s.key("left", 12);
    s.key("return"); // at 14,12,0
    s.key(".", 5);   // player start
    s.key("right", 12);
    s.key("down", 10);
    s.key("return"); // at 2,2,0
    s.key("f5");
    s.wait(2);
    s.hold("left", 25);
    s.key("space");
    s.key("z");
    s.key("d");
    s.wait(20);
    s.key("escape");
    s.key("f5");
    s.wait(2);
    s.hold("up", 110);
    s.key(",", 21); // grey block
    s.key("left");
    s.key("return");
    s.key("k");
    s.key("u");
    s.key("k");
    s.key("f2");
    const fs::path level = folder / "Changed.txt";
    const ProgramRun editor = edit(s, level);
    ASSERT_EQ(editor.exitCode, 0) << editor.output;
    const std::vector<std::string> notices = noticesOf(editor.output);
    EXPECT_TRUE(hasNotice(notices, "The level has changed since that run")) << editor.output;
    EXPECT_TRUE(hasNotice(notices, "Solution kept")) << editor.output;
    ASSERT_TRUE(fs::exists(folder / "Changed.replay"));
    const fs::path list = folder / "levels.txt";
    std::ofstream(list) << level.string() << "\n";
    const ProgramRun replay =
        runProgram(std::string("cd ") + quoted(CELLBREAKER_RUN_DIR) +
                   " && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                   quoted(REPLAY_RUNNER) + " --no-render --level-list " + quoted(list.string()) +
                   " " + quoted((folder / "Changed.replay").string()));
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_NE(contentOf(folder / "Changed.replay").find(" expect cell 2 "), std::string::npos)
        << contentOf(folder / "Changed.replay");
    EXPECT_NE(contentOf(level).find("Create_AI 14 12 0 lower_x 12 lower_y 10"), std::string::npos)
        << contentOf(level);
}

TEST_F(EditorSession, EscapeFromTestPlayReturnsToTheSameCellAndCameraTurn) {
    // The camera turned a quarter and the cursor moved three cells "up"
    // (away from the turned camera); a test-play walks, jumps and turns the
    // game's camera; after Escape a goal is placed, the cursor moved up twice
    // more and a second goal placed. Both land where the editor was left:
    // the first in the cell of before, the second two steps further the same
    // way, which the turn made other than the unturned +y.
    Session s;
    s.key("page down");
    s.key(",", 5);   // player start
    s.key("return"); // at 2,2,0
    s.key("d");
    s.wait(20);
    s.key("up", 3);
    s.key("f5");
    s.wait(2);
    s.hold("left", 15);
    s.key("space");
    s.key("a");
    s.wait(20);
    s.key("escape");
    s.wait(3);
    s.key(".", 12); // goal
    s.key("return");
    s.key("up", 2);
    s.key("return");
    s.key("f2");
    const fs::path level = folder / "Returned.txt";
    const ProgramRun editor = edit(s, level);
    ASSERT_EQ(editor.exitCode, 0) << editor.output;
    EXPECT_TRUE(hasNotice(noticesOf(editor.output), "Back in the editor")) << editor.output;
    std::vector<std::array<int, 3>> goals;
    std::istringstream lines(contentOf(level));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command, colour;
        std::array<int, 3> cell{};
        if (words >> command >> cell[0] >> cell[1] >> cell[2] >> colour &&
            command == "Create_Block" && colour == "goal")
            goals.push_back(cell);
    }
    ASSERT_EQ(goals.size(), 2u) << contentOf(level);
    const int dx = (goals[1][0] - goals[0][0]) / 2, dy = (goals[1][1] - goals[0][1]) / 2;
    EXPECT_EQ(std::abs(dx) + std::abs(dy), 1) << contentOf(level);
    EXPECT_FALSE(dx == 0 && dy == 1) << "the camera's turn is kept";
    EXPECT_EQ(goals[0][0], 2 + 3 * dx) << "the cursor is where it was: " << contentOf(level);
    EXPECT_EQ(goals[0][1], 2 + 3 * dy) << contentOf(level);
    EXPECT_EQ(goals[0][2], 0);
}

TEST_F(EditorSession, DigitsJumpToEachKindOfItemInThePalette) {
    // 1 to 8 put one of each kind in a row along +x on the floor layer (the
    // first item of each: a grey block, the goal, gray ammo, an elevator, a
    // basic enemy, a Zealot, a help sign, the start); 9 is the level's
    // name, which takes a typed 9 as any other character.
    Session s;
    s.key("page down");
    for (int digit = 1; digit <= 8; ++digit) {
        if (digit > 1) s.key("left");
        s.key(std::to_string(digit));
        s.key("return");
    }
    s.key("9");
    s.key("return");
    s.key("9");
    s.key("return");
    s.key("f2");
    const fs::path level = folder / "Digits.txt";
    const ProgramRun editor = edit(s, level);
    ASSERT_EQ(editor.exitCode, 0) << editor.output;
    const std::string text = contentOf(level);
    for (const char* line :
         {"Level: Digits9\n", "Create_Block 2 2 0 grey\n", "Create_Block 3 2 0 goal\n",
          "Create_Ammo 4 2 0 type gray\n", "Elevator 5 2 0 1\n", "Create_Enemy 6 2 0 type basic\n",
          "Create_AI 7 2 0 lower_x 0 lower_y 0 upper_x 20 upper_y 20 type zealot\n",
          "Texture 8.5 2.5 0.5 45 movement\n", "brox 9 2 0 ammo 10 0 0\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

TEST_F(EditorSession, APackTakesTheLevelWithItsSolutionInItsOrder) {
    // The fixture pack of two levels, and a new level beside it: the goal
    // two cells ahead of the start on the arena's floor, played twice, the
    // second run kept, then added to the pack, moved before the second level, and the second
    // level taken off the list.
    const fs::path pack = folder / "My Pack";
    fs::copy(CELLBREAKER_SOURCE_DIR "/tests/packs/tiny", pack, fs::copy_options::recursive);
    Session s;
    s.key("page down");
    s.key(".", 7); // goal
    s.key("up", 2);
    s.key("return");
    s.key(".", 14); // player start
    s.key("down", 2);
    s.key("return");
    // Two runs to the goal: the first one's goal (the game's ending, the
    // only level restarted) must not reach into the second, which is kept.
    for (int run = 0; run < 2; ++run) {
        s.key("f5");
        s.wait(2);
        s.hold("up", 50);
    }
    s.key("k");
    s.key("f3");
    s.key("a"); // saves the level, copies it in, and its solution
    s.lines.push_back(std::to_string(s.frame) + " down left shift");
    s.key("up");
    s.lines.push_back(std::to_string(s.frame) + " up left shift");
    s.key("down");
    s.key("delete");
    s.key("escape");
    s.key("escape");
    const fs::path level = folder / "Short Walk.txt";
    const ProgramRun editor = edit(s, level, "--pack " + quoted(pack.string()));
    ASSERT_EQ(editor.exitCode, 0) << editor.output;
    const std::vector<std::string> notices = noticesOf(editor.output);
    EXPECT_TRUE(hasNotice(notices, "Added as level 3")) << editor.output;
    EXPECT_TRUE(hasNotice(notices, "Moved to place 2")) << editor.output;
    EXPECT_TRUE(hasNotice(notices, "Taken off the list")) << editor.output;

    EXPECT_EQ(contentOf(pack / "Level List.txt"), "First Walk.txt\nShort Walk.txt\n");
    EXPECT_EQ(contentOf(pack / "Short Walk.txt"), contentOf(level));
    EXPECT_TRUE(fs::exists(pack / "Second.txt")) << "a level taken off keeps its file";
    ASSERT_TRUE(fs::exists(pack / "Solutions" / "Short Walk.replay"));
    // The level tool checks the whole pack and proves both solutions.
    const ProgramRun tool = runProgram(std::string("cd ") + quoted(CELLBREAKER_RUN_DIR) +
                                       " && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                                       quoted(LEVEL_TOOL) + " --pack " + quoted(pack.string()));
    EXPECT_EQ(tool.exitCode, 0) << tool.output;
    EXPECT_NE(tool.output.find("verdict levels=2 with_warnings=0 without_solution=0 proved=2"),
              std::string::npos)
        << tool.output;
}

} // namespace
