// Drawing the player: its skeleton at position and orientation, then a
// shadow disc that turns slowly on the highest block below the player (the
// grid of the last physics step tells what lies there), or on the floor. The
// shadow pass draws the skeleton's stand-ins and no disc.
#include "game/objects/RYMainCharacter.h"

#include "engine/animation/QXSkeleton.h"
#include "engine/math/QXTransformations.h"
#include "game/objects/RYGroundShadow.h"
#include "game/objects/RYShadowStandIn.h"

namespace {

constexpr float shadowTurn = 0.01f; // radians per drawing of the level content

// The skeleton at the player's position and orientation, each bone's model
// replaced by models' where that is given.
void drawSkeleton(RYMainCharacter& player, QXTransformations& transformations,
                  const QXProgram& program, QXModelSubstitute models) {
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(player.position);
    stack.rotate(player.orientation);
    if (player.skeleton) player.skeleton->draw(transformations, program, models);
    stack.pop();
}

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
    drawSkeleton(*this, transformations, program, nullptr);
}

void RYMainCharacter::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    shadowClock += shadowTurn;
    drawSkeleton(*this, transformations, program, shadowStandIn);
}
