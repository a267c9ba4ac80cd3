// A replay: the seed, the frame count, the key presses and releases by frame
// (SDL 1.2 key names) and what to do or verify at given frames. Text, one
// entry a line ("<frame> <verb> <arguments>"), described in
// docs/replay-format.md. Frames count scene updates from 0: input of frame f
// reaches the handlers before update f, checks read the state after it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct RYReplayInput {
    enum Kind { KeyDown, KeyUp, Quit };
    int32_t frame = 0;
    Kind kind = KeyDown;
    int sym = 0; // SDL 1.2 SDLKey value; unused for Quit
};

struct RYReplayCheck {
    enum Kind { Level, Health, Cell, Ammo, Goal, Goals, Menu, Playing };
    int32_t frame = 0;
    Kind kind = Level;
    int32_t values[3] = {0, 0, 0}; // as many as the kind takes
    int32_t line = 0;              // where it was written, for the failure message
};

struct RYReplayHash {
    int32_t frame = 0;
    uint64_t value = 0;
};

struct RYReplayShot {
    int32_t frame = 0;
    std::string path; // PNG file, relative to the working directory
};

struct RYReplay {
    static constexpr int32_t hashPeriod = 60; // the runner prints a state hash every 60 frames
    // Frames beyond this are refused: a typing slip must not start a run of days.
    static constexpr int32_t maxFrames = 10000000;

    uint32_t seed = 1;                 // seeds play right after the scene's load
    int32_t frames = -1;               // frames to run; -1: up to the last frame named, plus one
    std::vector<RYReplayInput> inputs; // in frame order, file order within a frame
    std::vector<RYReplayCheck> checks; // in file order
    std::vector<RYReplayHash> hashes;  // expected state hashes
    std::vector<RYReplayShot> shots;   // screenshots to write

    // Reads a replay; each line that cannot be understood adds one message
    // ("<name>:<line>: ...") to errors and is skipped. True when errors stayed empty.
    bool read(std::istream& in, const std::string& name, std::vector<std::string>& errors);
    // The inputs (and seed and frame count) in the same format; checks,
    // shots and hashes too, so a read replay is written back whole.
    void write(std::ostream& out) const;

    int32_t frameCount() const; // frames, or the last frame named plus one
};

// SDL 1.2 key names ("left", "right shift", "f5", "x") and symbols, in both
// directions; SDL's video subsystem must be initialised for its name table.
// An unknown name gives -1, an unknown symbol "unknown key".
int keySymbolOf(const std::string& name);
std::string keyNameOf(int sym);
