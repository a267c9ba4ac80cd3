// One bone of a skeleton instance: the shared model, the instance's own
// orientation (set by posing every update) and the fixed joint translation.
// Children are owned by the QXSkeleton that owns this bone, not by the bone.
#pragma once

#include "engine/math/QXMat4.h"
#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"

#include <vector>

struct QXOBJData;

struct QXBone {
    QXOBJData* model = nullptr; // shared with the skeleton data; none for a bone without a model
    QXQuat orientation{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 translation{0.0f, 0.0f, 0.0f, 1.0f}; // joint position in the parent's frame
    std::vector<QXVec4> extensionPoints;
    QXMat4 matrix; // the matrix-stack top with which the bone was last drawn
    std::vector<QXVec4> extensionPointsCopy;
    std::vector<QXBone*> children; // not owned
};
