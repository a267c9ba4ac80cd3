// The camera rig's per-frame easing and its key steps. The eye moves along
// (0, 3, -1.75) when raised or lowered: up and back together, so the player
// stays in view from every height.
#include "game/scene/RYCamera.h"

namespace {

const QXVec4 liftStep(0.0f, 3.0f, -1.75f, 1.0f);
constexpr float driftSpeed = 5.0f; // lift steps per frame while a key is held
// The eye drifts no lower than this and no higher than the ceiling below.
constexpr float driftFloor = 20.0f;
constexpr float driftCeiling = 550.0f;
// A single press nudges the eye once, within a narrower band.
constexpr float nudgeCeiling = 500.0f;
constexpr float nudgeFloor = 50.0f;
constexpr float easing = 0.25f; // share of the remaining turn taken per frame
const QXVec4 standardOffset(0.0f, 300.0f, -250.0f, 1.0f);

void updateDrift(RYCamera& camera) {
    camera.drift = (camera.raiseHeld ? 1.0f : 0.0f) - (camera.lowerHeld ? 1.0f : 0.0f);
}

} // namespace

void RYCamera::pressRaise() {
    raiseHeld = true;
    updateDrift(*this);
    if (offset.y < nudgeCeiling) offset += liftStep;
}

void RYCamera::releaseRaise() {
    raiseHeld = false;
    updateDrift(*this);
}

void RYCamera::pressLower() {
    lowerHeld = true;
    updateDrift(*this);
    if (offset.y > nudgeFloor) offset -= liftStep;
}

void RYCamera::releaseLower() {
    lowerHeld = false;
    updateDrift(*this);
}

void RYCamera::turn(float angle) {
    targetYaw += angle;
}

void RYCamera::update() {
    const bool atFloor = drift < 0.0f && offset.y < driftFloor;
    const bool atCeiling = drift > 0.0f && offset.y > driftCeiling;
    if (!atFloor && !atCeiling) {
        QXVec4 step = liftStep;
        step *= driftSpeed * drift;
        offset += step;
    }
    targetRotation = QXQuat(targetYaw, 0.0f, 1.0f, 0.0f);
    smoothedYaw = easing * targetYaw + (1.0f - easing) * smoothedYaw;
    smoothedRotation = QXQuat(smoothedYaw, 0.0f, 1.0f, 0.0f);
    eyeOffset = smoothedRotation.rotate(offset);
}

void RYCamera::startTurned(int32_t quarterTurns) {
    // Whole turns dropped first: the yaw stays small whatever a level says.
    targetYaw = quarterTurn * static_cast<float>(quarterTurns % 4);
    smoothedYaw = targetYaw;
    targetRotation = QXQuat(targetYaw, 0.0f, 1.0f, 0.0f);
    smoothedRotation = targetRotation;
    eyeOffset = smoothedRotation.rotate(offset);
}

void RYCamera::reset() {
    targetYaw = 0.0f;
    smoothedYaw = 0.0f;
    targetRotation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f);
    eyeOffset = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    offset = standardOffset;
}
