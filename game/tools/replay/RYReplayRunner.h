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
#include <memory>
#include <string>
#include <vector>

#include "game/RYGameEngine.h"
#include "game/replay/RYReplay.h"

struct RYLevelScene;

struct RYReplayOptions {
    bool render = true;      // false: --no-render, no drawing at all (and no screenshots)
    int32_t renderFrom = 0;  // --render-from F: frames before F are not drawn
    bool printState = false; // one state line per frame
    bool quiet = false;      // no hash lines
    bool checkGL = false;    // --check-gl: glGetError after every frame, each error a failure
    bool shotsOnly = false;  // --shots-only: draws only the frames that take a screenshot
    std::string levelList;   // overrides the scene's level list when not empty
    std::string packFolder;  // --pack: the level pack played instead (RYLevelPack.h)
    std::string writeHashes; // writes the replay back with the hashes this run saw
    std::vector<int32_t> memoryFrames; // resident memory is printed after these frames
    long long seedOverride = -1;       // replaces the replay's seed when 0 or more
    int32_t framesOverride = -1;       // replaces the replay's frame count when 0 or more
    int32_t emptyFrames = 0;           // --empty-frames: timed after the replay, when drawn
    // --render-scale: "auto" or a scale from 0.5 to 1 for the 3D (1: the
    // pictures never depend on how busy the machine is)
    std::string renderScale = "1";
    // Play is seeded again after this frame's input (where a level starts); -1: never.
    int32_t seedAtFrame = -1;
};

struct RYFrameTimes {
    std::vector<double> updateMs, renderMs;
    std::vector<long long> draws;                        // model draw calls of each frame's render
    std::vector<long long> triangles;                    // triangles those calls drew
    std::vector<long long> shadowDraws, shadowTriangles; // the shadow passes' share of them
    std::vector<float> scales;                           // the render scale of each drawn frame
    // Frames of clear, HUD and swap with no level drawn, after the replay:
    // the floor under every level frame, which the level's cost is set against.
    std::vector<double> emptyMs;
};

struct RYReplayRunner {
    RYReplayOptions options;
    RYFrameTimes times;
    std::vector<uint64_t> frameHashes; // the state hash after every frame
    int32_t failures = 0;              // checks and hashes that did not match
    // The state of a run between begin and finish.
    const RYReplay* replay = nullptr;     // not owned: the one begin was given
    std::unique_ptr<RYGameEngine> engine; // from begin to finish
    RYLevelScene* scene = nullptr;        // the engine's scene; null when the game did not start
    uint32_t seed = 0;
    int32_t frames = 0;   // the run's length
    int32_t frame = 0;    // the next frame to play
    int result = 0;       // the scene's last update result
    size_t nextInput = 0; // the first input not pushed yet

    // The whole run; the process exit status: 0 when every check and hash
    // matched, 1 when one failed, 2 when the game could not start.
    int run(const RYReplay& replay);
    // The same run in three steps, for a host that owns the loop (the
    // browser): begin starts the game (false: it did not, and finish gives 2);
    // runFrame plays one frame and is false once the run is over; finish
    // reports, shuts the game down and gives the exit status. replay must
    // outlive the run.
    bool begin(const RYReplay& replay);
    bool runFrame();
    int finish();

    // The frame-after checks of the replay on scene (public for the tests).
    static bool checkHolds(const RYReplayCheck& check, const RYLevelScene& scene,
                           std::string& seen);
};

// Puts one input of a replay on SDL's event queue, as a keyboard would (a
// full queue drops it, with a console line): the way every program here
// feeds its real input handlers scripted keys.
void pushReplayInput(const RYReplayInput& input);

// Resident memory of this process in kB, from /proc/self/statm; 0 when unknown.
long long residentKilobytes();
