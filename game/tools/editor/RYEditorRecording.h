// The keys of one test-play, recorded as they reach the level keys, and the
// solution replay they make: the same seed, the two menu presses that start
// a level from the game's start screen (frames 1 and 2, as every solution
// starts), then the run's keys shifted so that the first update of the
// test-play is the replay's frame 2, the player's cell checked once a
// second along the way (the run must take the same path, not only end at a
// goal), and the goal checked where it came.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/scene/RYLevelSceneInputObserver.h"

struct RYEditorRecording : RYLevelSceneInputObserver {
    static constexpr int32_t firstPlayFrame = 2; // the replay frame of the test-play's first update
    struct Event {
        int32_t frame = 0; // updates of the test-play before the event arrived
        bool down = false;
        int sym = 0;
    };
    struct Cell {
        int32_t frame = 0; // updates of the test-play before the one it was seen after
        int x = 0, y = 0, z = 0;
    };
    static constexpr int32_t cellCheckEvery = 60; // updates
    std::vector<Event> events;
    std::vector<Cell> cells;
    int32_t startFrame = 0; // the scene's frame number when the test-play began
    uint32_t seed = 0;

    void begin(int32_t sceneFrame, uint32_t playSeed);
    void keyDown(int32_t frame, int sym) override;
    void keyUp(int32_t frame, int sym) override;
    void quit(int32_t /*frame*/) override {}
    // After each update of the test-play: the player's cell (level-script
    // order) once every cellCheckEvery updates.
    void afterUpdate(int32_t updates, int x, int y, int z);
    // The replay of this run, which reached the goal in the update that
    // followed goalUpdates earlier ones.
    std::string solutionText(int32_t goalUpdates) const;
};
