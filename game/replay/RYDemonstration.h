// A level's solution played as a demonstration: the level's part of its
// solution replay (the keys after the opening that starts the level from the
// menus), frame by frame from the level's start, handed to the level keys
// as if they were pressed. Solutions are game data: the solution of
// "Data\Levels\Level05.txt" is "Data\Solutions\Level05.replay".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/replay/RYReplay.h"

struct RYDemonstration {
    // Frames the demonstration may run past its last key before it gives up
    // (a solution that no longer reaches the goal must not run forever).
    static constexpr int32_t graceFrames = 600;

    std::vector<RYReplayInput> inputs; // frames counted from the level's start
    uint32_t seed = 1;                 // the replay's seed, for the world's play generator
    int32_t length = 0;                // frames of the level's part, grace included
    int32_t frame = 0;                 // frames played so far
    size_t next = 0;                   // the first input not handed over yet
    bool active = false;

    // The solution file of a level file (backslashes, as the data names it).
    static std::string solutionFileOf(const std::string& levelFile);
    // Reads a solution and keeps its level's part. False, with one console
    // line naming the file, when it cannot be read or holds no level keys.
    bool load(const std::string& path);
    // Takes a read replay's level part: the keys from the first one that is
    // not part of the opening (Enter in the menus, F5, F6, F12 before any
    // other key), counted from the frame of the last opening key, when the
    // level has just started.
    bool take(const RYReplay& replay);

    void start(); // from frame 0
    // The inputs of the current frame, then the frame counts on. Returns
    // false once the demonstration has run its length.
    bool step(std::vector<RYReplayInput>& due);
};
