// Block set-up and the colour index tables: which kind a colour makes and
// which shared model draws it. Indices outside the table behave as grey, so a
// stray index can neither crash nor read past a table.
#include "game/objects/RYBlock.h"

#include <cmath> // Required for: std::trunc

#include "game/assets/RYAssets.h"
#include "game/objects/RYObjectKind.h"

namespace {

constexpr int32_t colourCount = 12;

// By colour index: red, blue, green, yellow, grey, black, goal, target,
// unrecognised word, destroy marker, enemy red, purple.
constexpr int32_t kindByColour[colourCount] = {
    RYObjectKind::RedBlock,    RYObjectKind::BlueBlock,  RYObjectKind::GreenBlock,
    RYObjectKind::YellowBlock, RYObjectKind::InertBlock, RYObjectKind::BlackBlock,
    RYObjectKind::GoalBlock,   RYObjectKind::InertBlock, RYObjectKind::InertBlock,
    RYObjectKind::InertBlock,  RYObjectKind::RedBlock,   RYObjectKind::Pickup,
};

QXOBJData* const* const modelByColour[colourCount] = {
    &RedBlockModel,     &BlueBlockModel,    &GreenBlockModel, &YellowBlockModel,
    &DefaultBlockModel, &BlackBlockModel,   &GoalBlockModel,  &DefaultBlockModel,
    &DefaultBlockModel, &DefaultBlockModel, &RedBlockModel,   &PurpleBlockModel,
};

bool isKnownColour(int32_t colourIndex) {
    return colourIndex >= 0 && colourIndex < colourCount;
}

} // namespace

int32_t blockKindForColour(int32_t colourIndex) {
    return isKnownColour(colourIndex) ? kindByColour[colourIndex] : RYObjectKind::InertBlock;
}

QXOBJData* const* blockModelSlot(int32_t colourIndex) {
    return isKnownColour(colourIndex) ? modelByColour[colourIndex] : &DefaultBlockModel;
}

float snapToCellCentre(float v) {
    return std::trunc(v / RYBlock::cellSize) * RYBlock::cellSize + RYBlock::cellSize / 2.0f;
}

void RYBlock::setUp(RYPhysicsWorld* physicsWorld, int32_t colourIndex, RYWorld* world) {
    const float half = cellSize / 2.0f;
    orientation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f);
    boxMin = QXVec4(-half, -half, -half, 1.0f);
    boxMax = QXVec4(half, half, half, 1.0f);
    mobility = 0.0f;
    collidable = true;
    gravity = false;
    kind = blockKindForColour(colourIndex);
    // Truncation toward zero: a point just left of the grid (x = -10) lands
    // in the first cell, not in a cell outside.
    position.x = snapToCellCentre(position.x);
    position.y = snapToCellCentre(position.y);
    position.z = snapToCellCentre(position.z);
    registerWith(physicsWorld, world);
    colour = colourIndex;
    hitPoints = 1;
    exploded = false;
}
