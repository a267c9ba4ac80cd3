// Runs a replay through the real game: RYGameEngine's start-up and the
// RYLevelScene it creates, its load, then the world's play generator seeded
// with the replay's seed, then per frame the
// engine loop's order (render, the input handler's pollEvents, update) with
// no frame wait. A frame's key events are pushed onto SDL's queue (SDL_PushEvent)
// just before its pollEvents, so the real input handlers receive them.
// After each update the frame's checks, shots and hashes are handled; the
// state hash is printed every 60 frames. Reports go to standard output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tools/replay/RYReplay.h"

struct RYLevelScene;

struct RYReplayOptions {
    bool render = true;      // false: --no-render, no drawing at all (and no screenshots)
    int32_t renderFrom = 0;  // --render-from F: frames before F are not drawn
    bool printState = false; // one state line per frame
    bool quiet = false;      // no hash lines
    bool checkGL = false;    // --check-gl: glGetError after every frame, each error a failure
    bool shotsOnly = false;  // --shots-only: draws only the frames that take a screenshot
    std::string levelList;   // overrides the scene's level list when not empty
    std::string writeHashes; // writes the replay back with the hashes this run saw
    std::vector<int32_t> memoryFrames; // resident memory is printed after these frames
    long long seedOverride = -1;       // replaces the replay's seed when 0 or more
    int32_t framesOverride = -1;       // replaces the replay's frame count when 0 or more
    int32_t emptyFrames = 0;           // --empty-frames: timed after the replay, when drawn
};

struct RYFrameTimes {
    std::vector<double> updateMs, renderMs;
    std::vector<long long> draws;     // model draw calls of each frame's render
    std::vector<long long> triangles; // triangles those calls drew
    // Frames of clear, HUD and swap with no level drawn, after the replay:
    // the floor under every level frame, which the level's cost is set against.
    std::vector<double> emptyMs;
};

struct RYReplayRunner {
    RYReplayOptions options;
    RYFrameTimes times;
    std::vector<uint64_t> frameHashes; // the state hash after every frame
    int32_t failures = 0;              // checks and hashes that did not match

    // The whole run; the process exit status: 0 when every check and hash
    // matched, 1 when one failed, 2 when the game could not start.
    int run(const RYReplay& replay);

    // The frame-after checks of the replay on scene (public for the tests).
    static bool checkHolds(const RYReplayCheck& check, const RYLevelScene& scene,
                           std::string& seen);
};

// Resident memory of this process in kB, from /proc/self/statm; 0 when unknown.
long long residentKilobytes();
