// One "Bone:" entry of a stance file: the bone's name, its angles in degrees
// as the file gives them, and the orientation made from them.
#pragma once

#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"

#include <string>

struct QXCOrientationMap {
    std::string boneName;
    QXQuat orientation{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 angles{0.0f, 0.0f, 0.0f, 1.0f}; // x, y, z in degrees; w = 1
};
