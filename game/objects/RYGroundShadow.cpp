// Ground shadows of the characters; see RYGroundShadow.h.
#include "game/objects/RYGroundShadow.h"

#include <cmath> // Required for: std::floor, std::sqrt

#include "engine/math/QXQuat.h"
#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicalProperties.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

constexpr float cellSize = 30.0f;
constexpr float shadowLift = 2.0f;   // above the surface it lies on, against z-fighting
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

float groundShadowHeight(const RYPhysicsWorld* physicsWorld, const QXVec4& position) {
    if (!physicsWorld || !std::isfinite(position.y)) return shadowLift;
    const RYPhysicsGrid& grid = physicsWorld->grid;
    // The probe starts 2 into the layer below the character's and goes down
    // one layer at a time; it stays 2 above a layer's bottom, so the cell it
    // finds is that layer's. (On the floor layer it starts at -28, which the
    // grid's truncation puts in the character's own layer, where no block can be.)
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
    // Nothing below: the shadow lies on the floor, also for a character in
    // the air over empty floor (the probe's last layer would put it at 32).
    return shadowLift;
}

void scaleTop(QXTransformations& transformations, float factor) {
    if (!(factor > 0.0f) || factor == 1.0f) return;
    // The identity (angle 0) times sqrt(factor).
    transformations.matrixStack.rotate(QXQuat(0.0f, 0.0f, 1.0f, 0.0f) * std::sqrt(factor));
}

void drawGroundShadow(QXTransformations& transformations, QXProgram& program,
                      const RYPhysicsWorld* physicsWorld, const QXVec4& position, float turn,
                      float size) {
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(
        QXVec4(position.x, groundShadowHeight(physicsWorld, position), position.z, 1.0f));
    stack.rotate(QXQuat(turn, 0.0f, 1.0f, 0.0f));
    scaleTop(transformations, size);
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (ShadowModel) ShadowModel->draw(program);
    stack.pop();
}
