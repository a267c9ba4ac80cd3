// One frame of the level scene: in a menu nothing but the input hand-over;
// in play the music, the world's pass, the player pushed and turned by the
// movement keys relative to the camera, the camera and light 0 moved, then
// the level restarted or advanced when the player's flags say so.
#include "game/scene/RYLevelScene.h"

namespace {

// Below this height (the floor layer) the player's stance follows the keys
// even when the support flag is not set.
constexpr float groundStanceHeight = 18.0f;
const QXVec4 lookAtLift(0.0f, 5.0f, 0.0f, 1.0f); // the camera looks just above the centre

} // namespace

int RYLevelScene::update() {
    if (inMenu) {
        input = &menuInput;
        ++frameNumber;
        return result;
    }
    input = &levelInput;
    if (musicHasStopped()) playRandomTrack();
    world.runPass();
    updateMovement();
    updateCamera();

    const bool keyHeld = movement.sideAxis != 0 || movement.forwardAxis != 0;
    if (player.health > 0) {
        if (keyHeld) player.orientation = QXQuat(camera.targetRotation, movement.facing);
        player.applyImpulse(camera.targetRotation.rotate(movement.direction));
    }
    const QXVec4& d = movement.direction;
    if (d.x == 0.0f && d.y == 0.0f && d.z == 0.0f) player.brake();
    if (player.position.y < groundStanceHeight || player.supported) {
        if (keyHeld)
            player.animateMove();
        else
            player.animateStop();
    }

    const QXVec4 eye = player.position + camera.eyeOffset;
    const QXVec4 target = player.position + lookAtLift;
    const QXVec4 up(0.0f, 1.0f, 0.0f, 1.0f);
    levelRender.transformations.setView(eye, target, up);
    levelRender.transformations.updateViewProjection();
    spotLights[0].setView(eye.x, eye.y, eye.z, player.position.x, player.position.y,
                          player.position.z, 0.0f, 1.0f, 0.0f);

    if (player.deathFinished) {
        player.deathFinished = false;
        resetCamera();
        loadCurrentLevel();
    }
    if (player.goalReached) {
        player.goalReached = false;
        ++goalCount;
        celebrateGoal();
        nextLevel();
    }
    ++frameNumber;
    return result;
}

void RYLevelScene::celebrateGoal() {
    playSound(levelCompleteSound);
    statusRender.feedback.showLevelComplete();
    // The last level restarts itself: the ending shows over it.
    if (currentLevel >= static_cast<int32_t>(levelFiles.size()) - 1)
        statusRender.feedback.showEnding(static_cast<int32_t>(levelFiles.size()));
}

void RYLevelScene::updateMovement() {
    movement.update();
}

void RYLevelScene::updateCamera() {
    camera.update();
}
