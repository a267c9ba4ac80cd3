// One frame of the level scene: in a menu nothing but the input hand-over;
// in play the music, the world's pass, the player pushed and turned by the
// movement keys relative to the camera, the camera and light 0 moved, then
// the level restarted or advanced when the player's flags say so. Under the
// ending the level holds still but for the view.
#include "game/scene/RYLevelScene.h"

#include "game/assets/RYAssets.h"

namespace {

// Below this height (the floor layer) the player's stance follows the keys
// even when the support flag is not set.
constexpr float groundStanceHeight = 18.0f;
const QXVec4 lookAtLift(0.0f, 5.0f, 0.0f, 1.0f); // the camera looks just above the centre
constexpr double menuFrameLoadingMs = 8.0;

} // namespace

int RYLevelScene::update() {
    if (inMenu) {
        // A menu frame has time to spare: the start-up's queue (RYAssets.h)
        // is worked off in the half of the 16 ms period that drawing a menu
        // leaves unused. Loading reads no game state.
        loadAssetsFor(menuFrameLoadingMs);
        input = &menuInput;
        ++frameNumber;
        return result;
    }
    input = &levelInput;
    if (musicHasStopped()) playRandomTrack();
    if (endingHeld()) {
        // The restarted last level waits under the ending, as under the
        // pause screen: a player reading it must not be hit behind it. The
        // view still follows the player, which the restart has moved.
        updateCamera();
        placeView();
        ++frameNumber;
        return result;
    }
    if (demonstration.active) playDemonstrationFrame();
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

    placeView();

    if (player.deathFinished) {
        player.deathFinished = false;
        resetCamera();
        loadCurrentLevel(); // a demonstration that went down ends with it
    }
    if (player.goalReached) {
        player.goalReached = false;
        ++goalCount;
        celebrateGoal();
        // A demonstration shows the way; the level is then the player's to play.
        if (demonstration.active)
            endDemonstration();
        else
            nextLevel();
    }
    ++frameNumber;
    return result;
}

void RYLevelScene::playDemonstrationFrame() {
    // The keys reach the level keys before the world's pass, as a pressed
    // key reaches them in the frame's event dispatch.
    std::vector<RYReplayInput> due;
    if (!demonstration.step(due)) {
        // It ran out without reaching the goal: the level is the player's.
        statusRender.feedback.showDemonstrationOver();
        endDemonstration();
        return;
    }
    for (const RYReplayInput& key : due) {
        if (key.kind == RYReplayInput::KeyDown)
            levelInput.pressKey(key.sym);
        else if (key.kind == RYReplayInput::KeyUp)
            levelInput.releaseKey(key.sym);
    }
    // The player's keys go to the demonstration's handler until it ends.
    if (demonstration.active) input = &demonstrationInput;
}

void RYLevelScene::celebrateGoal() {
    playSound(levelCompleteSound);
    // A demonstration only showed the way: it claims no success, unlocks
    // nothing and never shows the ending.
    if (demonstration.active) {
        statusRender.feedback.showDemonstrationOver();
        return;
    }
    statusRender.feedback.showLevelComplete();
    // The last level restarts itself and waits under the ending.
    if (currentLevel >= static_cast<int32_t>(levelFiles.size()) - 1)
        statusRender.feedback.showEnding(static_cast<int32_t>(levelFiles.size()));
}

void RYLevelScene::placeView() {
    const QXVec4 eye = player.position + camera.eyeOffset;
    const QXVec4 target = player.position + lookAtLift;
    const QXVec4 up(0.0f, 1.0f, 0.0f, 1.0f);
    levelRender.transformations.setView(eye, target, up);
    levelRender.transformations.updateViewProjection();
    spotLights[0].setView(eye.x, eye.y, eye.z, player.position.x, player.position.y,
                          player.position.z, 0.0f, 1.0f, 0.0f);
}

void RYLevelScene::updateMovement() {
    movement.update();
}

void RYLevelScene::updateCamera() {
    camera.update();
}
