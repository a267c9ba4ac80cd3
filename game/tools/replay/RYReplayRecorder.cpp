// The replay recorder; see RYReplayRecorder.h.
#include "game/tools/replay/RYReplayRecorder.h"

#include <iostream>

#include "game/replay/RYReplay.h"

// Writes a session as text: open puts the seed first, the event methods add a line each, and
// finish adds the frame count and closes. After a failed open the stream stays in its failed
// state, so the later calls return without writing.
bool RYReplayRecorder::open(const std::string& path, uint32_t seed) {
    out.open(path, std::ios::out | std::ios::trunc);
    if (!out) {
        std::cout << "Could Not Open Replay File For Recording: " << path << std::endl;
        return false;
    }
    out << "# Cellbreaker replay, recorded\nseed " << seed << std::endl;
    return true;
}

void RYReplayRecorder::keyDown(int32_t frame, int sym) {
    if (!out) return;
    out << frame << " down " << keyNameOf(sym) << std::endl;
    lastFrame = frame;
}

void RYReplayRecorder::keyUp(int32_t frame, int sym) {
    if (!out) return;
    out << frame << " up " << keyNameOf(sym) << std::endl;
    lastFrame = frame;
}

void RYReplayRecorder::quit(int32_t frame) {
    if (!out) return;
    out << frame << " quit" << std::endl;
    lastFrame = frame;
}

void RYReplayRecorder::finish(int32_t framesRun) {
    if (!out) return;
    // The count must exceed the last event's frame: 100 frames run with an event at 100 gives 101,
    // with the last event at 40 it stays 100.
    out << "frames " << (framesRun > lastFrame ? framesRun : lastFrame + 1) << std::endl;
    out.close();
}
