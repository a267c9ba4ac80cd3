// The level commands as an author sees them: each small fixture script goes
// through the real cellbreaker-level tool (the game's interpreter into a real
// world) and its object, player and help lines must be exactly these. Lines
// marked "skipped" are commands whose classes are not in the game yet.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Runs the level tool as a separate process for each fixture script and compares the text it
// prints, so the tests depend on its output lines and exit status and on none of its classes.
// runTool captures standard output as lines, linesStartingWith picks the kinds of line a test is
// about, and joined turns them back into one text to compare. Most scripts are rows of a table
// checked by a single test; the later tests cover warnings, the whole report and the exit status.
// The fixtures path ends in a slash, so a file name can be appended directly.
const std::string fixtures = CELLBREAKER_SOURCE_DIR "/tests/game/tools/leveltool/fixtures/";

// What one run left behind. An exitCode of -1 means the command could not be started or did not
// exit normally, which no test expects, so such a run cannot pass for a real status of 0, 1 or 2.
struct ToolRun {
    std::vector<std::string> lines;
    int exitCode = -1;
};

// The arguments go to the shell as they stand: callers put their own quotes around paths and may
// add a redirection such as 2>/dev/null. Only standard output is captured; error output goes
// wherever the test's own goes.
ToolRun runTool(const std::string& arguments) {
    // The single quotes keep a build folder with blanks in its name together as one shell word.
    const std::string command = "'" CELLBREAKER_BINARY_DIR "/cellbreaker-level' " + arguments;
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string text;
    std::array<char, 512> buffer{};
    // fgets hands over at most 511 characters at a time, so a long line arrives in pieces; they
    // are glued together here and split into lines only afterwards. Reading to the end before
    // pclose also keeps the tool from blocking on a full pipe.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        text += buffer.data();
    // pclose waits for the process and returns a wait status, not the exit code itself, which has
    // to be unpacked. If pclose fails, or a signal ended the shell, the result is -1.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    // Splits at line ends and keeps empty lines: "a\n\nb\n" gives "a", "" and "b". Text after the
    // last line end is not taken, so a complete final line adds no empty entry.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        run.lines.push_back(text.substr(start, end - start));
    return run;
}

// Keeps the order of the output, so the tests check sequence as well as content. A prefix matches
// only at the very start of a line, and its trailing blank matters: "level " does not match a
// longer word that begins with "level".
std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines,
                                           std::initializer_list<const char*> prefixes) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        for (const char* prefix : prefixes)
            if (line.rfind(prefix, 0) == 0) {
                kept.push_back(line);
                // One match is enough; without the break, a line fitting two prefixes would be
                // kept twice.
                break;
            }
    return kept;
}

// Comparing one text instead of two vectors lets a failure show up as a line-by-line difference.
// An empty list gives an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// One script and what it must print. Cells are written x,y,z but positions x,z,y, with 30 units to
// a cell and blocks at the centre: cell 2,3,0 gives 2*30+15=75, 0*30+15=15 and 3*30+15=105. Other
// classes may differ: the RYEnemy Blob and BasicEnemy stand at the cell's corner (cell 1,2,0 at
// 30,0,60), and the Creeper is centred in x but not in y (cell 3,4,0 at 105,15,120).
struct ScriptCase {
    const char* fixture;
    // Must be complete: one object line too many or too few fails the case. Warning, console,
    // summary and count lines are filtered out before comparing and do not belong here.
    std::vector<std::string> expected; // the level, object, player and help lines, in order
};

// Ids start at 1: the player is object 0, as in the game.
const ScriptCase scriptCases[] = {
    {"block_default.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=InertBlock colour=4 cell=0,0,0 position=15,15,15 line=1"}},
    {"block_red.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=RedBlock colour=0 cell=2,3,0 position=75,15,105 line=1"}},
    {"block_keeps_grey.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=InertBlock colour=4 cell=1,2,3 position=45,105,75 line=1"}},
    // x+1 positional, then "y" is a keyword taking the token "z" (cursor z = 0).
    {"block_cursor_keyword.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=InertBlock colour=4 cell=5,0,0 position=165,15,15 line=2"}},
    {"cursor_delimiters.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=InertBlock colour=4 cell=5,0,0 position=165,15,15 line=2",
      "object id=2 class=RYBlock kind=InertBlock colour=4 cell=5,6,0 position=165,15,195 line=4",
      "object id=3 class=RYBlock kind=InertBlock colour=4 cell=5,6,2 position=165,75,195 "
      "line=6"}},
    {"loop_to.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=BlueBlock colour=1 cell=0,0,0 position=15,15,15 line=2",
      "object id=2 class=RYBlock kind=BlueBlock colour=1 cell=1,0,0 position=45,15,15 line=2",
      "object id=3 class=RYBlock kind=BlueBlock colour=1 cell=2,0,0 position=75,15,15 line=2",
      "object id=4 class=RYBlock kind=BlueBlock colour=1 cell=3,0,0 position=105,15,15 line=2",
      "object id=5 class=RYBlock kind=BlueBlock colour=1 cell=4,0,0 position=135,15,15 line=2"}},
    {"loop_bare.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=BlueBlock colour=1 cell=0,0,0 position=15,15,15 line=2",
      "object id=2 class=RYBlock kind=BlueBlock colour=1 cell=1,0,0 position=45,15,15 line=2",
      "object id=3 class=RYBlock kind=BlueBlock colour=1 cell=2,0,0 position=75,15,15 line=2",
      "object id=4 class=RYBlock kind=BlueBlock colour=1 cell=3,0,0 position=105,15,15 line=2",
      "object id=5 class=RYBlock kind=BlueBlock colour=1 cell=4,0,0 position=135,15,15 line=2"}},
    // "For 3 2" runs no pass but still takes line 2 as its body.
    {"loop_empty.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=InertBlock colour=4 cell=1,1,0 position=45,15,45 line=3"}},
    // The inner For takes a fresh body line on each outer pass; loop_count ends at 2.
    {"loop_nested.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=InertBlock colour=4 cell=0,1,0 position=15,15,45 line=3",
      "object id=2 class=RYBlock kind=InertBlock colour=4 cell=1,1,0 position=45,15,45 line=3",
      "object id=3 class=RYBlock kind=InertBlock colour=4 cell=2,1,0 position=75,15,45 line=3",
      "object id=4 class=RYBlock kind=InertBlock colour=4 cell=0,2,0 position=15,15,75 line=4",
      "object id=5 class=RYBlock kind=InertBlock colour=4 cell=1,2,0 position=45,15,75 line=4",
      "object id=6 class=RYBlock kind=InertBlock colour=4 cell=2,2,0 position=75,15,75 line=4",
      "object id=7 class=RYBlock kind=InertBlock colour=4 cell=2,5,0 position=75,15,165 "
      "line=5"}},
    // Rising z from "z from" to "z to"; none when reversed; missing values are the cursor's.
    {"column.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=RedBlock colour=0 cell=1,1,0 position=45,15,45 line=1",
      "object id=2 class=RYBlock kind=RedBlock colour=0 cell=1,1,1 position=45,45,45 line=1",
      "object id=3 class=RYBlock kind=RedBlock colour=0 cell=1,1,2 position=45,75,45 line=1",
      "object id=4 class=RYBlock kind=RedBlock colour=0 cell=1,1,3 position=45,105,45 line=1",
      "object id=5 class=RYBlock kind=BlueBlock colour=1 cell=2,2,2 position=75,75,75 line=4"}},
    // x outermost, z innermost.
    {"box_ranges.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=GreenBlock colour=2 cell=0,0,0 position=15,15,15 line=1",
      "object id=2 class=RYBlock kind=GreenBlock colour=2 cell=0,1,0 position=15,15,45 line=1",
      "object id=3 class=RYBlock kind=GreenBlock colour=2 cell=1,0,0 position=45,15,15 line=1",
      "object id=4 class=RYBlock kind=GreenBlock colour=2 cell=1,1,0 position=45,15,45 line=1",
      "object id=5 class=RYBlock kind=GreenBlock colour=2 cell=2,0,0 position=75,15,15 line=1",
      "object id=6 class=RYBlock kind=GreenBlock colour=2 cell=2,1,0 position=75,15,45 line=1"}},
    {"box_keyword.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=BlackBlock colour=5 cell=0,5,0 position=15,15,165 line=2",
      "object id=2 class=RYBlock kind=BlackBlock colour=5 cell=1,5,0 position=45,15,165 line=2",
      "object id=3 class=RYBlock kind=BlackBlock colour=5 cell=2,5,0 position=75,15,165 "
      "line=2"}},
    {"add_walls.lvl",
     {"level name=\"\"",
      "object id=1 class=RYBlock kind=InertBlock colour=4 cell=0,0,0 position=15,15,15 line=4",
      "object id=2 class=RYBlock kind=InertBlock colour=4 cell=0,2,0 position=15,15,75 line=4",
      "object id=3 class=RYBlock kind=InertBlock colour=4 cell=1,0,0 position=45,15,15 line=4",
      "object id=4 class=RYBlock kind=InertBlock colour=4 cell=1,2,0 position=45,15,75 line=4",
      "object id=5 class=RYBlock kind=InertBlock colour=4 cell=2,0,0 position=75,15,15 line=4",
      "object id=6 class=RYBlock kind=InertBlock colour=4 cell=2,2,0 position=75,15,75 line=4",
      "object id=7 class=RYBlock kind=InertBlock colour=4 cell=0,1,0 position=15,15,45 line=4",
      "object id=8 class=RYBlock kind=InertBlock colour=4 cell=2,1,0 position=75,15,45 line=4"}},
    {"enemies.lvl",
     {"level name=\"\"",
      "object id=1 class=RYEnemy kind=Blob variant=3 type=\"amoeba\" cell=0,0,0 position=0,0,0 "
      "line=1",
      "object id=2 class=RYEnemy kind=BasicEnemy variant=0 type=\"pet\" cell=1,2,0 "
      "position=30,0,60 line=2"}},
    {"ai.lvl",
     {"level name=\"\"",
      "object id=1 class=NUCreeper kind=Creeper type=\"creeper\" cell=3,4,0 "
      "position=105,15,120 bounds=0,0,20,20 health=2 line=1",
      "object id=2 class=NUAnubis kind=Anubis type=\"ghost\" cell=0,0,0 position=15,15,0 "
      "bounds=0,0,20,20 health=4 line=2",
      "object id=3 class=NUColossus kind=Colossus type=\"FinalBoss\" cell=6,2,0 "
      "position=195,15,60 bounds=0,0,20,20 health=50 line=3"}},
    {"ai_fixed.lvl",
     {"level name=\"\"",
      "object id=1 class=VOZealot kind=Zealot type=\"wraithblade\" cell=1,1,0 position=45,15,30 "
      "bounds=0,0,10,10 health=3 line=1"}},
    {"elevator.lvl",
     {"level name=\"\"", "object id=1 class=RYEnemy kind=Elevator variant=2 cell=2,2,0 "
                         "position=75,15,75 top=3 line=1"}},
    {"pickups.lvl",
     {"level name=\"\"",
      // Pickups snap to the centre of their cell.
      "object id=1 class=NUGrayAmmoPickup kind=Pickup type=\"blueammo\" cell=1,2,0 "
      "position=45,15,75 line=1",
      "object id=2 class=NUDestroyAmmoPickup kind=Pickup type=\"destroy\" cell=0,0,0 "
      "position=15,15,15 line=2",
      "object id=3 class=NURedAmmoPickup kind=Pickup type=\"redammo\" cell=3,3,0 "
      "position=105,15,105 line=3"}},
    {"player_fixed.lvl",
     {"level name=\"\"", "player cell=1,1,0 position=45,15,45 grey=5 destroy=2 red=3 line=1"}},
    {"player_list.lvl",
     {"level name=\"\"", "player cell=1,1,0 position=45,15,45 grey=5 destroy=0 red=0 line=1"}},
    {"level_name.lvl", {"level name=\"The Long Hall\""}},
    {"help_sign.lvl",
     {"level name=\"\"", "help name=movement position=60,30,90 radius=45 texture=none line=1"}},
};

} // namespace

// Exit status is not checked here, because these small scripts are about what gets made, and many
// have no player or goal block, which the tool warns about.
TEST(RYLevelTool, ListsWhatEachCommandMakes) {
    for (const ScriptCase& script : scriptCases) {
        SCOPED_TRACE(script.fixture);
        const ToolRun run = runTool("'" + fixtures + script.fixture + "'");
        // A tool that could not run prints nothing; stopping here ends the whole test instead of
        // failing once for every remaining script.
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(joined(linesStartingWith(run.lines, {"level ", "object ", "player ", "help "})),
                  joined(script.expected));
    }
}

// Warnings tied to a script line come first, in line order, followed by those about the level as a
// whole. Cells count from 0, so with a height of 5 the highest valid z is 4 and cell 0,0,5 is the
// first one outside.
TEST(RYLevelTool, WarnsAboutWhatTheGameLetsPassSilently) {
    const ToolRun run = runTool("'" + fixtures + "warnings.lvl'");
    // Status 1: the script was read and reported, but with warnings.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(joined(linesStartingWith(run.lines, {"warning "})),
              "warning line=2: RYBlock at cell 25,0,0 is outside the 20 x 20 x 5 grid\n"
              "warning line=4: a second block in cell 1,1,0 (the first is from line 3)\n"
              "warning line=5: not a command: \"Foo bar\"\n"
              "warning line=7: RYBlock at cell 0,0,5 is outside the 20 x 20 x 5 grid\n"
              "warning no player command: the player stays where it was\n"
              "warning no goal block: the level cannot be finished\n");
    // The game echoes the stray line, the blank one and the empty line after
    // the final line end; the tool lists them but warns only about the first.
    EXPECT_EQ(joined(linesStartingWith(run.lines, {"console"})),
              "console Foo bar\nconsole\nconsole\n");
    // Warned blocks are still made and counted: the two outside the grid and the two sharing cell
    // 1,1,0 give the 4 objects, 3 inert and 1 blue. The 6 warnings are the four with a line number
    // plus the two about the level.
    EXPECT_EQ(joined(linesStartingWith(run.lines, {"summary ", "count "})),
              "summary objects=4 skipped=0 help=0 warnings=6\n"
              "count kind=InertBlock n=3\n"
              "count kind=BlueBlock n=1\n");
}

// The example of docs/level-format.md, whole: the output format is a contract.
TEST(RYLevelTool, PrintsTheDocumentedReport) {
    const ToolRun run = runTool("'" + fixtures + "doc_example.lvl'");
    EXPECT_EQ(run.exitCode, 1);
    // Compares every line unfiltered, so the order of the sections is fixed too: level, objects,
    // help, player, console, warnings, summary, counts. The player and the help sign are not among
    // the 4 objects, and the count lines do not follow creation order, since InertBlock precedes
    // the RedBlocks made before it.
    EXPECT_EQ(joined(run.lines),
              "level name=\"Tiny\"\n"
              "object id=1 class=RYBlock kind=RedBlock colour=0 cell=2,3,0 position=75,15,105 "
              "line=2\n"
              "object id=2 class=RYBlock kind=RedBlock colour=0 cell=1,1,0 position=45,15,45 "
              "line=3\n"
              "object id=3 class=RYBlock kind=RedBlock colour=0 cell=1,1,1 position=45,45,45 "
              "line=3\n"
              "object id=4 class=RYBlock kind=InertBlock colour=4 cell=25,0,0 position=765,15,15 "
              "line=4\n"
              "help name=movement position=60,30,90 radius=45 texture=none line=5\n"
              "player cell=1,1,0 position=45,15,45 grey=5 destroy=2 red=3 line=6\n"
              "console READ FILE movement\n"
              "console\n"
              "warning line=4: RYBlock at cell 25,0,0 is outside the 20 x 20 x 5 grid\n"
              "warning no goal block: the level cannot be finished\n"
              "summary objects=4 skipped=0 help=1 warnings=2\n"
              "count kind=InertBlock n=1\n"
              "count kind=RedBlock n=3\n");

    // The worked example builds a clean level: floor, walls, blocks, an
    // elevator, a Zealot, the goal and the player.
    const ToolRun worked = runTool("'" + fixtures + "worked_example.lvl'");
    // Status 0 requires a level without a single warning, so the goal block and the player command
    // are both needed here.
    EXPECT_EQ(worked.exitCode, 0);
    // Only totals by kind are compared; listing several hundred floor and wall blocks one by one
    // would hide what matters.
    EXPECT_EQ(joined(linesStartingWith(worked.lines, {"count kind="})),
              "count kind=Elevator n=1\n"
              "count kind=Zealot n=1\n"
              "count kind=InertBlock n=552\n"
              "count kind=RedBlock n=2\n"
              "count kind=BlueBlock n=10\n"
              "count kind=GoalBlock n=1\n"
              "count kind=Pickup n=1\n");
}

// Covers 0 and 2; status 1, for a script with warnings, is checked by the tests above.
TEST(RYLevelTool, ExitStatusTellsCleanFromWarnedFromUnreadable) {
    const ToolRun clean = runTool("'" + fixtures + "clean.lvl'");
    EXPECT_EQ(clean.exitCode, 0);
    // Selecting the warning lines along with the summary means a stray warning would show up in
    // the text, not just in the total.
    EXPECT_EQ(joined(linesStartingWith(clean.lines, {"summary ", "warning "})),
              "summary objects=1 skipped=0 help=0 warnings=0\n");

    // The quotes end before the redirection, so the blanks stay in the file name while the shell
    // still acts on 2>/dev/null, keeping the expected error out of the test output.
    EXPECT_EQ(runTool("'" + fixtures + "no such level.lvl' 2>/dev/null").exitCode, 2);
    EXPECT_EQ(runTool("'" + fixtures + "' 2>/dev/null").exitCode, 2); // a directory
    // The shell strips the redirection, so the tool starts with no script argument at all.
    EXPECT_EQ(runTool("2>/dev/null").exitCode, 2);
}
