// Drawing the player: its skeleton at position and orientation, then a
// shadow disc that turns slowly on the highest block below the player (the
// grid of the last physics step tells what lies there), or on the floor.
#include "game/objects/RYMainCharacter.h"

#include "engine/animation/QXSkeleton.h"
#include "engine/math/QXTransformations.h"
#include "game/objects/RYGroundShadow.h"

namespace {

constexpr float shadowTurn = 0.01f; // radians per drawn frame

} // namespace

float RYMainCharacter::shadowHeight() const {
    return groundShadowHeight(physicsWorld, position);
}

void RYMainCharacter::render(QXTransformations& transformations, QXProgram& program) {
    shadowClock += shadowTurn;
    renderFigure(transformations, program);
    drawGroundShadow(transformations, program, physicsWorld, position, shadowClock);
}

void RYMainCharacter::renderFigure(QXTransformations& transformations, QXProgram& program) {
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(position);
    stack.rotate(orientation);
    if (skeleton) skeleton->draw(transformations, program);
    stack.pop();
}
