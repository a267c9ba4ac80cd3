// A level pack's solution played on its own level. A solution keeps the keys
// that play its level from the level's start; the opening that reaches the
// level from the menus (RYDemonstration.h) is made anew for the level's place
// in the pack, so moving a level in its pack never breaks its solution.
// Play is seeded when the level starts, as the demonstration (h) seeds it.
#pragma once

#include <cstdint>
#include <string>

#include "game/replay/RYReplay.h"

struct RYLevelPack;

// solution's level part behind an opening to level index (0 = the first):
// Enter on the start screen and for a new game, then F6 index times. Its
// own checks, hashes and shots are left out (they count the frames of the
// old opening); in their place one check that a goal has been reached by
// the last frame. levelStart is the frame the level starts in. False when
// the solution holds no level keys.
bool reopenAtLevel(const RYReplay& solution, int32_t index, RYReplay& reopened,
                   int32_t& levelStart);
// The index of the level whose solution file replayPath is, or -1.
int32_t levelOfSolution(const RYLevelPack& pack, const std::string& replayPath);
