// cellbreaker-level --pack: a whole level pack checked the way a player will
// meet it. Every level of its list must be read without a warning and have
// its solution, and every solution is proved by the replay runner
// (cellbreaker-replay --pack DIR --pack-level N), which plays it through the
// real game from its level's start and passes only when the goal is reached.
// The runner needs the game's run directory and a display (xvfb-run will do);
// a solution that could not be proved counts as a failure, never as a pass.
#pragma once

#include <ostream>
#include <string>

struct RYPackCheckOptions {
    std::string runner; // the replay runner; empty: the one beside this tool, else on PATH
    std::string runDir; // the game's run directory; empty: the working directory when it
                        // holds the game's data, else the one beside this tool
    std::string tool;   // this program's own path, where the defaults are looked for
};

// Writes one block per level and a verdict line to out. The exit status:
// 0 every level clean and proved, 1 a fault found, 2 no pack to check.
int checkPack(const std::string& folder, const RYPackCheckOptions& options, std::ostream& out);
