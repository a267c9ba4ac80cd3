// The level keys. Movement and camera-drift keys are held keys: the press
// sets them, the release lets go (also when it arrives while a menu is
// shown). Everything else acts once on the press.
#include "game/scene/RYLevelInput.h"

#include <SDL.h>

#include "game/audio/RYSound.h"
#include "game/scene/RYLevelScene.h"
#include "game/scene/RYMovementInput.h"

namespace {

// The turn keys' places in RYMovementInput (right shift, left shift, right
// control, left control), -1 for any other key. Named one by one: their
// codes follow each other in the desktop's SDL 1.2, not in the browser's,
// whose codes are SDL 2's.
int32_t turnKeyIndex(int sym) {
    switch (sym) {
    case SDLK_RSHIFT:
        return 0;
    case SDLK_LSHIFT:
        return 1;
    case SDLK_RCTRL:
        return 2;
    case SDLK_LCTRL:
        return 3;
    default:
        return -1;
    }
}

// The fire keys: a shot without ammunition clicks dry (the player's fire)
// and flashes the empty counter (0 gray, 1 destroy, 2 red, top down).
void fire(RYLevelScene& scene, int32_t colour, int32_t ammo, int32_t counter) {
    if (ammo <= 0) scene.statusRender.flashCounter(counter);
    scene.player.fire(colour);
}

} // namespace

void RYLevelInput::keyDown(int sym) {
    scene->observeKeyDown(sym);
    pressKey(sym);
}

void RYLevelInput::pressKey(int sym) {
    // Any key ends the ending's display and still does what it does.
    scene->statusRender.feedback.endEnding();
    RYMainCharacter& player = scene->player;
    RYCamera& camera = scene->camera;
    if (const int32_t turnKey = turnKeyIndex(sym); turnKey >= 0) {
        movement->setTurnKey(turnKey, true);
        return;
    }
    switch (sym) {
    case SDLK_UP:
        movement->setArrow(RYMovementInput::Up, true);
        break;
    case SDLK_DOWN:
        movement->setArrow(RYMovementInput::Down, true);
        break;
    case SDLK_RIGHT:
        movement->setArrow(RYMovementInput::Right, true);
        break;
    case SDLK_LEFT:
        movement->setArrow(RYMovementInput::Left, true);
        break;
    case SDLK_SPACE:
        player.jump();
        break;
    case SDLK_RETURN:
    case SDLK_z:
        fire(*scene, RYMainCharacter::grayColour, player.grayAmmo, 0);
        break;
    case SDLK_c:
        fire(*scene, RYMainCharacter::redColour, player.redAmmo, 2);
        break;
    case SDLK_x:
        fire(*scene, RYMainCharacter::destroyColour, player.destroyAmmo, 1);
        break;
    case SDLK_a:
    case SDLK_d:
    case SDLK_s:
    case SDLK_w:
        pressCameraKey(camera, sym);
        break;
    case SDLK_ESCAPE:
        scene->inMenu = true;
        if (scene->levelStarted) {
            RYMenuScreen& pause = scene->menuScreens[RYMenuScreen::Pause];
            scene->menuInput.currentScreen = &pause;
            scene->menuImage = RYLevelScene::pauseMenuImage;
            // The band goes where the pause screen's selection is, also when
            // the menus were last left from another screen.
            scene->highlightLow = pause.lowerCorner(pause.selection);
            scene->highlightHigh = pause.upperCorner(pause.selection);
            // The frame just shown, behind the pause screens.
            const QXTransformations& view = scene->levelRender.transformations;
            scene->statusRender.backdrop.keep(view.screenWidth, view.screenHeight);
        }
        break;
    case SDLK_PLUS:
    case SDLK_EQUALS:
        musicUp();
        scene->statusRender.showVolume(RYStatusRender::MusicVolume, musicVolume());
        break;
    case SDLK_MINUS:
        musicDown();
        scene->statusRender.showVolume(RYStatusRender::MusicVolume, musicVolume());
        break;
    case SDLK_0:
        effectsUp();
        playSound(volumeSampleSound);
        scene->statusRender.showVolume(RYStatusRender::EffectsVolume, effectsVolume());
        break;
    case SDLK_9:
        effectsDown();
        playSound(volumeSampleSound);
        scene->statusRender.showVolume(RYStatusRender::EffectsVolume, effectsVolume());
        break;
    case SDLK_m:
        if (scene->music != nullptr) toggleMusicPause(scene->music);
        break;
    case SDLK_n:
        scene->playRandomTrack();
        break;
    case SDLK_F5:
        if (scene->currentLevel > 0) scene->currentLevel -= 1;
        scene->loadCurrentLevel();
        break;
    case SDLK_F6:
        scene->nextLevel();
        break;
    case SDLK_F12:
        scene->loadCurrentLevel();
        break;
    case SDLK_h:
        scene->startDemonstration();
        break;
    default:
        break;
    }
}

void RYLevelInput::keyUp(int sym) {
    scene->observeKeyUp(sym);
    releaseKey(sym);
}

void RYLevelInput::releaseKey(int sym) {
    if (const int32_t turnKey = turnKeyIndex(sym); turnKey >= 0) {
        movement->setTurnKey(turnKey, false);
        return;
    }
    switch (sym) {
    case SDLK_UP:
        movement->setArrow(RYMovementInput::Up, false);
        break;
    case SDLK_DOWN:
        movement->setArrow(RYMovementInput::Down, false);
        break;
    case SDLK_RIGHT:
        movement->setArrow(RYMovementInput::Right, false);
        break;
    case SDLK_LEFT:
        movement->setArrow(RYMovementInput::Left, false);
        break;
    case SDLK_s:
    case SDLK_w:
        releaseCameraKey(scene->camera, sym);
        break;
    default:
        break;
    }
}

bool pressCameraKey(RYCamera& camera, int sym) {
    switch (sym) {
    case SDLK_a:
        camera.turn(-RYCamera::quarterTurn);
        return true;
    case SDLK_d:
        camera.turn(RYCamera::quarterTurn);
        return true;
    case SDLK_s:
        camera.pressRaise();
        return true;
    case SDLK_w:
        camera.pressLower();
        return true;
    default:
        return false;
    }
}

bool releaseCameraKey(RYCamera& camera, int sym) {
    switch (sym) {
    case SDLK_s:
        camera.releaseRaise();
        return true;
    case SDLK_w:
        camera.releaseLower();
        return true;
    default:
        return false;
    }
}

void RYLevelInput::quit() {
    scene->observeQuit();
    scene->result = -1;
}
