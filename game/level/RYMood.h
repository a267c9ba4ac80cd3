// A level's mood: the colours its sky, floor and light are drawn with. A
// level file names one with its "Mood" line; a file without one has the
// first, "day", which keeps the floor and light as they always were and adds
// only the sky. Moods change only how a level looks, never how it plays.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/QXVec4.h"

struct RYMood {
    const char* name;
    QXVec4 zenith;    // the sky straight up
    QXVec4 horizon;   // the sky at the arena's edge
    QXVec4 depths;    // below the horizon, past the floor's edge
    QXVec4 floorTint; // multiplies the floor tiles' colours, so blocks stand out from it
    QXVec4 light;     // the diffuse and specular colour of the light that follows the camera
    QXVec4 ambient;   // the scene's ambient colour
};

// The moods by index; index 0 is the default.
const RYMood& moodAt(int32_t index);
int32_t moodCount();
// The index of the mood called name, -1 for a name that is none.
int32_t moodIndex(const std::string& name);
