// One bone as a skeleton file describes it: its name, the model drawn for it
// and the joint position in its parent's frame (model units; for the anchor
// bone, in the character's frame). Shared by every instance of the skeleton.
#pragma once

#include "engine/math/QXVec4.h"

#include <string>
#include <vector>

struct QXOBJData;

struct QXBoneData {
    std::string name = "NO BONE";
    std::string modelName = "NULL";
    QXOBJData* model = nullptr; // owned by the skeleton data; none draws nothing for this bone
    QXVec4 translation{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<QXVec4> extensions; // extension points in the bone's frame
};
