// Writes the keys a person plays as a replay file (docs/replay-format.md):
// attached to the level scene as its input observer, it appends one line per
// key event with the frame it arrived in, and flushes each line so that the
// file holds everything up to a crash. The seed line comes first; play
// replays exactly only when the game was seeded with it (RYRecordedGame does
// so), while music and particles draw from the clock in any case.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "game/scene/RYLevelSceneInputObserver.h"

struct RYReplayRecorder : RYLevelSceneInputObserver {
    std::ofstream out;
    int32_t lastFrame = -1; // of the last event written

    // Opens path (a host path) for writing; false, with a console line, when it cannot.
    bool open(const std::string& path, uint32_t seed);
    void keyDown(int32_t frame, int sym) override;
    void keyUp(int32_t frame, int sym) override;
    void quit(int32_t frame) override;
    // Writes "frames" one past the last frame seen, so the replay runs to the end.
    void finish(int32_t framesRun);
};
