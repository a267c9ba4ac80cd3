// Starting, restarting and advancing levels. The world, the player and the
// physics are kept; a level change empties the world and lets the level's
// script refill it.
#include "game/scene/RYLevelScene.h"

#include <algorithm> // Required for: std::max

#include "game/physics/RYPhysicsObject.h"
#include "game/script/RYLevelFileReader.h"

void RYLevelScene::loadCurrentLevel() {
    // A demonstration shows a level from its start: a restart or another
    // level ends it.
    stopDemonstration();
    player.health = fullHealth;
    player.grayAmmo = 0;
    player.redAmmo = 0;
    player.destroyAmmo = 0;
    world.clearLevel();
    // The last level's help sign says nothing about this one.
    statusRender.clearHelpImages();
    player.playStanceSet(player.standSet);
    if (world.levelFileReader && currentLevel >= 0 &&
        currentLevel < static_cast<int32_t>(levelFiles.size())) {
        // A file without a "Level" line must not show the last level's name.
        world.levelFileReader->levelName.clear();
        world.levelFileReader->readQuietly(levelFiles[currentLevel]);
        statusRender.feedback.showTitle(currentLevel + 1, world.levelFileReader->levelName);
        rememberLevelName();
    }
    if (player.physicsObject) {
        player.physicsObject->position.assignPoint(player.position);
        // The level starts at rest: no slide carried over from the last one.
        player.physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
    resetCamera();
    // A death still counting down from the level left behind must not
    // restart the new one when it runs out.
    player.dying = false;
    player.deathTimer = -1;
    player.deathFinished = false;
}

void RYLevelScene::nextLevel() {
    if (currentLevel < static_cast<int32_t>(levelFiles.size()) - 1) currentLevel += 1;
    highestLevel = std::max(highestLevel, currentLevel);
    loadCurrentLevel();
}

void RYLevelScene::resetCamera() {
    camera.reset();
    if (world.cameraTurns != 0) camera.startTurned(world.cameraTurns);
}

void RYLevelScene::startDemonstration() {
    if (currentLevel < 0 || currentLevel >= static_cast<int32_t>(levelFiles.size())) return;
    // Whoever filled levelFiles without solutionFiles keeps the campaign's rule.
    const std::string solution = currentLevel < static_cast<int32_t>(solutionFiles.size())
                                     ? solutionFiles[currentLevel]
                                     : RYDemonstration::solutionFileOf(levelFiles[currentLevel]);
    if (!demonstration.load(solution)) return;
    // The solution starts with no key held and the camera as a level starts.
    movement = RYMovementInput();
    camera = RYCamera();
    player.orientation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f);
    loadCurrentLevel();
    world.seedPlay(demonstration.seed);
    demonstration.start();
    statusRender.feedback.demonstration = true;
}

void RYLevelScene::endDemonstration() {
    if (!demonstration.active) return;
    loadCurrentLevel();
}

void RYLevelScene::takeOverDemonstration() {
    stopDemonstration();
}

void RYLevelScene::stopDemonstration() {
    if (!demonstration.active) return;
    demonstration.active = false;
    statusRender.feedback.demonstration = false;
    // Its held keys are let go; the view it had (turn, height) stays, so a
    // player taking over sees the level as it was and walks the way it looks.
    movement = RYMovementInput();
    camera.releaseRaise();
    camera.releaseLower();
}
