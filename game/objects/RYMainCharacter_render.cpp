// Drawing the player: its skeleton at position and orientation, then a
// shadow disc that turns slowly on the highest block below the player (the
// grid of the last physics step tells what lies there), or on the floor.
#include "game/objects/RYMainCharacter.h"

#include <cmath> // Required for: std::floor

#include "engine/animation/QXSkeleton.h"
#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXProgram.h"
#include "game/assets/RYAssets.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

constexpr float cellSize = 30.0f;
constexpr float shadowLift = 2.0f;   // above the surface it lies on, against z-fighting
constexpr float shadowTurn = 0.01f;  // radians per drawn frame
constexpr float lowestProbe = 10.0f; // a probe at or below this has reached the lowest layer
constexpr int maximumProbes = 64;    // more than the arena's height in cells

// What a shadow can lie on: blocks and pickups, not characters or missiles.
bool castsShadowOn(int32_t kind) {
    switch (kind) {
    case RYObjectKind::InertBlock:
    case RYObjectKind::RedBlock:
    case RYObjectKind::BlueBlock:
    case RYObjectKind::GreenBlock:
    case RYObjectKind::YellowBlock:
    case RYObjectKind::BlackBlock:
    case RYObjectKind::Pickup:
        return true;
    default:
        return false;
    }
}

} // namespace

float RYMainCharacter::shadowHeight() const {
    if (!physicsWorld) return shadowLift;
    const RYPhysicsGrid& grid = physicsWorld->grid;
    // The probe starts 2 into the layer below the player's and goes down one
    // layer at a time; it stays 2 above a layer's bottom, so the cell it
    // finds is that layer's. (On the floor layer it starts at -28, which the
    // grid's truncation puts in the player's own layer, where no block can be.)
    float probe = std::floor(position.y / cellSize) * cellSize - cellSize + shadowLift;
    for (int tries = 0; tries < maximumProbes; ++tries) {
        const RYPhysicsCellIndex index =
            grid.cellIndex(QXVec4(position.x, probe, position.z, 1.0f));
        if (grid.isValidIndex(index.i, index.j, index.k)) {
            const RYPhysicsCell& cell =
                grid.cells[(index.i * grid.ny + index.j) * grid.nz + index.k];
            for (int n = 0; n < cell.size(); ++n)
                if (castsShadowOn(cell.elements[n]->properties->kind)) return probe + cellSize;
        }
        if (probe <= lowestProbe) break;
        probe -= cellSize;
    }
    // Nothing below: the shadow lies on the floor, also for a player in the
    // air over empty floor (the probe's last layer would put it at 32).
    return shadowLift;
}

void RYMainCharacter::render(QXTransformations& transformations, QXProgram& program) {
    shadowClock += shadowTurn;
    QXMat4Stack& stack = transformations.matrixStack;

    stack.push();
    stack.translate(position);
    stack.rotate(orientation);
    if (skeleton) skeleton->draw(transformations, program);
    stack.pop();

    stack.push();
    stack.translate(QXVec4(position.x, shadowHeight(), position.z, 1.0f));
    stack.rotate(QXQuat(shadowClock, 0.0f, 1.0f, 0.0f));
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (ShadowModel) ShadowModel->draw(program);
    stack.pop();
}
