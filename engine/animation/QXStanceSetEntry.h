// One "Stance_Set:" of a choreography: the set's name, the set itself, the
// set that follows it when it does not loop, and its request priority.
#pragma once

#include "engine/animation/QXQXMStanceSetData.h"

#include <cstdint>
#include <string>

struct QXStanceSetEntry {
    std::string name = "NULL";
    QXQXMStanceSetData stanceSet;
    std::string nextSetName = "NULL"; // "NULL": none named; playback then goes on with set 0
    int32_t priority = 0;
};
