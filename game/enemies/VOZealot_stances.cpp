// The Zealot's stance transitions and drawing. Each transition asks for a
// set only from the sets it names; the choreography's priorities then decide
// whether the request starts now, waits or is dropped.
#include "game/enemies/VOZealot.h"

#include "engine/animation/QXSkeleton.h"
#include "engine/math/QXTransformations.h"
#include "game/audio/RYSound.h"
#include "game/objects/RYGroundShadow.h"
#include "game/objects/RYShadowStandIn.h"

namespace {

constexpr float feetBelowCentre = 15.0f;

constexpr int32_t recoverSound = 124; // "Data\Sounds\Zealot\ZealotRecover.wav"

} // namespace

void VOZealot::playStanceSet(int32_t handle) {
    if (skeleton) skeleton->requestStanceSet(handle);
}

int32_t VOZealot::currentStanceSet() const {
    return skeleton ? skeleton->currentStanceSet() : -1;
}

void VOZealot::animateAttack() {
    const int32_t c = currentStanceSet();
    if (c == standSet || c == attackReturnSet || c == standToWalkSet || c == walkSet)
        playStanceSet(attackSet);
}

void VOZealot::animatePain() {
    const int32_t c = currentStanceSet();
    if (c == standSet || c == attackReturnSet || c == standToWalkSet || c == walkSet)
        playStanceSet(painSet);
}

void VOZealot::animateWalk() {
    const int32_t c = currentStanceSet();
    if (c == attackSet || c == flightAttackSet) {
        playSound(recoverSound);
        playStanceSet(attackReturnSet);
    } else if (c == standSet || c == attackReturnSet) {
        playStanceSet(standToWalkSet);
    }
}

void VOZealot::render(QXTransformations& transformations, QXProgram& program) {
    renderFigure(transformations, program);
    drawGroundShadow(transformations, program, physicsWorld, position, 0.0f, shadowSize);
}

void VOZealot::renderFigure(QXTransformations& transformations, QXProgram& program) {
    drawSkeleton(transformations, program, nullptr);
}

void VOZealot::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    drawSkeleton(transformations, program, shadowStandIn);
}

void VOZealot::drawSkeleton(QXTransformations& transformations, QXProgram& program,
                            QXModelSubstitute models) {
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    // Drawn bigger about its feet (15 below its centre), so it reads at the
    // normal camera distance; its box and every rule stay the same size.
    stack.translate(QXVec4(position.x, position.y - feetBelowCentre, position.z, 1.0f));
    scaleTop(transformations, drawnSize);
    stack.translate(QXVec4(0.0f, feetBelowCentre, 0.0f, 1.0f));
    stack.rotate(orientation);
    if (skeleton) skeleton->draw(transformations, program, models);
    stack.pop();
}
