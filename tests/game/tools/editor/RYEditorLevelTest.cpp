// The editor's model as an author relies on it: every campaign level opened
// and written in the editor's form makes exactly the objects of the original
// (the level tool's report, line numbers aside), runs of blocks stay short,
// and undo and redo walk any sequence of edits back and forth exactly.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/text/QXTextConversions.h"
#include "game/script/RYLevelReader.h"
#include "game/tools/editor/RYEditorLevel.h"
#include "game/tools/editor/RYEditorLevelReading.h"
#include "game/tools/editor/RYLevelScriptWriter.h"
#include "game/tools/leveltool/RYLevelCheck.h"
#include "tests/support/ScratchFiles.h"

namespace {

// The report's level, object, help, player and count lines without their
// line numbers: what the level makes, not where the file says it.
std::string objectReport(const std::string& path) {
    // The path is part of the failure text, so two unreadable files at different paths still
    // compare as different.
    RYLevelCheck check;
    if (!check.read(path)) return "unreadable " + path;
    std::ostringstream printed;
    check.print(printed);
    std::istringstream in(printed.str());
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. The space at the end of each word keeps longer words with the same
        // beginning out.
        const bool wanted = line.rfind("level ", 0) == 0 || line.rfind("object ", 0) == 0 ||
                            line.rfind("help ", 0) == 0 || line.rfind("player ", 0) == 0 ||
                            line.rfind("count ", 0) == 0;
        if (!wanted) continue;
        const size_t at = line.find(" line=");
        if (at != std::string::npos) {
            // The search starts one past the space before "line=", or it would find that same
            // space and erase nothing. " line=12 x=3" loses " line=12" and keeps " x=3"; with no
            // space after it, the rest of the line goes.
            const size_t end = line.find(' ', at + 1);
            line.erase(at, end == std::string::npos ? std::string::npos : end - at);
        }
        kept += line + "\n";
    }
    return kept;
}

// Newlines are counted, so a last line without one would not be included.
size_t lineCount(const std::string& text) {
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

TEST(EditorLevel, EveryCampaignLevelRoundTripsToTheSameObjects) {
    RYLevelReader list;
    // The path is relative, so the test has to run from the folder that holds Data.
    list.readQuietly("Data/Level List.txt");
    // An empty list would let the loop below pass without checking a single level, so a least
    // number is required first.
    ASSERT_GE(list.levelFiles.size(), 20u);
    cellbreaker::test::ScratchFiles scratch;
    for (const std::string& path : list.levelFiles) {
        // Adds the level's path to any failure within this turn of the loop, since the checks
        // themselves do not all show which level they concern.
        SCOPED_TRACE(path);
        const RYEditorLevelReading reading = readEditorLevel(path);
        ASSERT_TRUE(reading.opened);
        const std::string text = writeLevelScript(reading.level);
        const std::string saved = scratch.write("level.txt", text);
        // The report is compared rather than the script text, because loops and variables in the
        // original may be written quite differently in the editor's form.
        EXPECT_EQ(objectReport(saved), objectReport(path));
        // Saved and opened again, the editor's own form is a fixed point.
        const RYEditorLevelReading again = readEditorLevel(saved);
        // What the editor wrote must not count as handwritten when read again, and writing it once
        // more must give the same text, character for character.
        EXPECT_FALSE(again.handWritten);
        EXPECT_EQ(writeLevelScript(again.level), text);
        EXPECT_EQ(again.level.header, reading.level.header);
    }
}

TEST(EditorLevel, HandWrittenFormsReadBackAsTheirObjects) {
    // Variables, nested loops, walls, short forms, odd type words, a help
    // sign at fractions, two player commands and a line that is no command.
    cellbreaker::test::ScratchFiles scratch;
    // The order of the lines matters: "y x+1" uses the x set just above it, giving 4, and the
    // lines after the two For lines use loop_count. The block coordinates 2147483647 and
    // 2147483646 are the largest 32-bit signed integer and the one below it, so adding to them
    // carelessly would overflow. 1e38 is likewise close to the largest float, about 3.4e38.
    const std::string path = scratch.write("hand.txt", "Level:   Odd  Name \n"
                                                       "Mood dusk\nCamera_Turn 3\n"
                                                       "Length 6\nWidth 5\nHeight 3\n"
                                                       "z 1\nAdd_Walls\n"
                                                       "x 3\ny x+1\n"
                                                       "For 0 to 2\nFor 0 to 3\n"
                                                       "Create_Block loop_count 1 0 red\n"
                                                       "Create_Block x y-loop_count z blue\n"
                                                       "Create_Enemy type amoeba\n"
                                                       "Enemy 1 1 1 type\n"
                                                       "Pet 2 2 2\nAI 1 2 0 type x\n"
                                                       "wraithblade 1 1 0 area 0 0 10 10\n"
                                                       "blueammo 3 3 0\nAmmo type red x 4\n"
                                                       "yellowblock 4 4 0 3\n"
                                                       "Texture 9.7 2.1 1.33 40.5 help\n"
                                                       "Texture 1 1 1 45\n"
                                                       "Texture 1e38 -2e37 1e-30 1e30 far\n"
                                                       "Create_Block 2147483647 0 2147483646\n"
                                                       "Create_Block 2147483647 0 2147483647\n"
                                                       "hero 1 1 0 ammo 5 -2 3000\n"
                                                       "a note to myself\n"
                                                       "brox 2 2 1 ammo 1 2 3\n"
                                                       "Create_Block 25 0 0 violet\n");
    const RYEditorLevelReading reading = readEditorLevel(path);
    ASSERT_TRUE(reading.opened);
    EXPECT_TRUE(reading.handWritten);
    EXPECT_FALSE(reading.warnings.empty());
    // The blanks around the name are dropped, but the two spaces inside it are kept.
    EXPECT_EQ(reading.level.header.name, "Odd  Name");
    EXPECT_EQ(reading.level.header.cameraTurns, 3);
    const std::string saved = scratch.write("saved.txt", writeLevelScript(reading.level));
    // The saved form need not look like the handwritten one; it has to make the same objects.
    EXPECT_EQ(objectReport(saved), objectReport(path));
}

TEST(EditorLevel, RunsOfBlocksAreWrittenAsBoxes) {
    RYEditorLevel level;
    // A fill takes two corners, both included, and then the colour. The floor is 20 by 20 by 1, or
    // 400 blocks, and the wall 1 by 10 by 2, or 20.
    level.fill(0, 0, 0, 19, 19, 0, 4); // the floor
    level.fill(5, 3, 1, 5, 12, 2, 1);  // a blue wall two high
    RYEditorObject goal;
    // The goal stands one above the floor and clear of the wall, so it replaces neither. With it
    // the level holds 421 objects, which the writer must fit into five lines.
    goal.x = 9;
    goal.y = 9;
    goal.z = 1;
    goal.colour = 6;
    level.place(goal);
    const std::string text = writeLevelScript(level);
    // Level, Mood, two boxes and the goal.
    EXPECT_EQ(lineCount(text), 5u) << text;
    // Both ends of a range are written even when they are equal, as in "0 to 0" for the height,
    // and colour 4 is written by its name.
    EXPECT_NE(text.find("Fill_Area 0 to 19 0 to 19 0 to 0 grey"), std::string::npos) << text;
    cellbreaker::test::ScratchFiles scratch;
    const RYEditorLevelReading back = readEditorLevel(scratch.write("floor.txt", text));
    // Reading must unfold the boxes into the very objects they were made from.
    EXPECT_EQ(back.level.objects, level.objects);
}

TEST(EditorLevel, NumbersAreWrittenShortAndReadBackExactly) {
    // The values are compared exactly, with no tolerance. Some of them defeat simple formatting:
    // six significant digits would turn 123456.7 into 123457, and six decimals would turn 1e-7
    // into 0.
    for (float value : {0.0f, 2.0f, -3.0f, 9.5f, 1.33f, 40.5f, 0.1f, 1e-7f, 123456.7f})
        EXPECT_EQ(toFloat(numberText(value)), value) << numberText(value);
    // Short means no trailing zeros, and no decimal point for a whole number.
    EXPECT_EQ(numberText(9.5f), "9.5");
    EXPECT_EQ(numberText(45.0f), "45");
}

// Only the position and colour are set; everything else keeps the defaults of a new object.
RYEditorObject blockAt(int x, int y, int z, int colour = 4) {
    RYEditorObject block;
    block.x = x;
    block.y = y;
    block.z = z;
    block.colour = colour;
    return block;
}

// One edit of a sequence: 'p' place, 'r' remove, 'f' fill, 'h' header,
// 'u' undo, 'd' redo; what the step must answer.
struct Step {
    char what;
    // For a fill this is the far corner, the near one being 0, 0, 0. Header edits, undo and redo
    // ignore it.
    int x, y, z;
    bool changes;
};

struct UndoCase {
    // Also becomes part of the test's name, so two cases must still differ once their punctuation
    // is replaced by underscores.
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this function by the type of its argument and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const UndoCase& c, std::ostream* out) {
    *out << c.name;
}

class EditorUndo : public testing::TestWithParam<UndoCase> {};

TEST_P(EditorUndo, EveryStateComesBackExactly) {
    // Each state seen is kept; every undo must give back the one before its
    // edit and every redo the one after, objects, order and header alike.
    RYEditorLevel level;
    level.place(blockAt(0, 0, 0));
    level.place(blockAt(1, 0, 0, 1));
    // The two blocks belong to the starting state. Without this, the first undo would take one of
    // them away instead of answering that there is nothing to undo.
    level.clearHistory();
    // The last entry here is the state the level should be in now, and the last entry of future is
    // the one the next redo should give. Whole levels are kept, so each comparison is against a
    // full copy.
    std::vector<RYEditorLevel> past{level}; // the states undo may return to
    std::vector<RYEditorLevel> future;
    int step = 0;
    for (const Step& s : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(step++));
        bool changed = false;
        RYEditorHeader header = level.header;
        switch (s.what) {
        case 'p':
            // Colour 2 differs from the colours 4 and 1 of the starting blocks, so placing over
            // one of them is a real change.
            changed = level.place(blockAt(s.x, s.y, s.z, 2));
            break;
        case 'r':
            changed = level.removeAt(s.x, s.y, s.z);
            break;
        case 'f':
            changed = level.fill(0, 0, 0, s.x, s.y, s.z, 5);
            break;
        case 'h':
            // Adding to the current name makes every header edit differ from the state before it.
            header.name += "!";
            changed = level.setHeader(header);
            break;
        case 'u':
            changed = level.undo();
            break;
        case 'd':
            changed = level.redo();
            break;
        }
        EXPECT_EQ(changed, s.changes);
        // A step that answers false must also have left the objects alone, and it moves nothing
        // between the two stacks.
        if (!changed) {
            EXPECT_EQ(level.objects, past.back().objects);
            continue;
        }
        if (s.what == 'u') {
            // The state just left goes to future before it is dropped from past, so that past ends
            // with the state the undo should have restored.
            future.push_back(past.back());
            past.pop_back();
            EXPECT_EQ(level.objects, past.back().objects);
            EXPECT_EQ(level.header, past.back().header);
            // The state number must return with the contents, not count on with every call.
            EXPECT_EQ(level.state(), past.back().state());
        } else if (s.what == 'd') {
            EXPECT_EQ(level.objects, future.back().objects);
            EXPECT_EQ(level.header, future.back().header);
            past.push_back(future.back());
            future.pop_back();
        } else {
            // A fresh edit cuts off the states that were undone, so a redo after it must find
            // nothing.
            future.clear();
            past.push_back(level);
        }
    }
}

// In the fill case the box from 0, 0, 0 to 2, 2, 1 covers 18 cells, among them all three blocks
// placed so far, and one undo must bring those back. Its three edits allow three undos, and the
// fourth answers false. In the dropped redo case the header edit takes the place of the second
// block, so the two redos at the end give the first block and then the header.
INSTANTIATE_TEST_SUITE_P(
    Sequences, EditorUndo,
    testing::Values(UndoCase{"nothing to undo or redo",
                             {{'u', 0, 0, 0, false}, {'d', 0, 0, 0, false}}},
                    UndoCase{"place, undo, redo",
                             {{'p', 3, 3, 0, true},
                              {'u', 0, 0, 0, true},
                              {'d', 0, 0, 0, true},
                              {'d', 0, 0, 0, false}}},
                    UndoCase{"a replacement comes back in its place",
                             {{'p', 0, 0, 0, true},
                              {'u', 0, 0, 0, true},
                              {'d', 0, 0, 0, true},
                              {'u', 0, 0, 0, true}}},
                    UndoCase{"removing from an empty cell is no edit",
                             {{'r', 7, 7, 7, false}, {'r', 1, 0, 0, true}, {'u', 0, 0, 0, true}}},
                    UndoCase{"a fill over objects, undone to the first state",
                             {{'p', 2, 2, 1, true},
                              {'f', 2, 2, 1, true},
                              {'r', 1, 1, 0, true},
                              {'u', 0, 0, 0, true},
                              {'u', 0, 0, 0, true},
                              {'u', 0, 0, 0, true},
                              {'u', 0, 0, 0, false}}},
                    UndoCase{"a new edit after undo drops the redo",
                             {{'p', 5, 5, 0, true},
                              {'p', 6, 5, 0, true},
                              {'u', 0, 0, 0, true},
                              {'h', 0, 0, 0, true},
                              {'d', 0, 0, 0, false},
                              {'u', 0, 0, 0, true},
                              {'u', 0, 0, 0, true},
                              {'d', 0, 0, 0, true},
                              {'d', 0, 0, 0, true}}},
                    UndoCase{"header edits undo with the objects",
                             {{'h', 0, 0, 0, true},
                              {'r', 0, 0, 0, true},
                              {'h', 0, 0, 0, true},
                              {'u', 0, 0, 0, true},
                              {'u', 0, 0, 0, true},
                              {'u', 0, 0, 0, true}}}),
    [](const testing::TestParamInfo<UndoCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "place, undo, redo"
        // becomes "place__undo__redo". The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(EditorUndo, AThousandEditsUndoToTheStart) {
    RYEditorLevel level;
    // No cell is used twice: x runs through 0 to 19, y steps up every 20 edits and z every 400, so
    // the last edit, 999, lands at 19, 9, 2. Each placement therefore adds a block, and all of
    // them count towards the depth.
    for (int i = 0; i < 1000; ++i)
        level.place(blockAt(i % 20, (i / 20) % 20, i / 400, i % 9));
    EXPECT_EQ(level.undoDepth(), 1000u);
    // The loop needs no body, as undo itself does the work and answers false once nothing is left.
    while (level.undo()) {
    }
    EXPECT_TRUE(level.objects.empty());
    // The history was not cleared, so undoing leads back to the new, empty level and to its state
    // number, 0.
    EXPECT_EQ(level.state(), 0);
}

} // namespace
