// What the menu keys do on each screen. Moves to another screen show the
// image the item names; the actions that are not moves (start a level,
// resume, restart, difficulty, volume presets, quit) are spelled out per
// screen below. The level select moves over the levels reached so far.
#include "game/scene/WTMenuInput.h"

#include <SDL.h>
#include <algorithm> // Required for: std::min

#include "game/audio/RYSound.h"
#include "game/scene/RYLevelScene.h"
#include "game/scene/RYMenuScreen.h"

namespace {

// The volumes of the three preset items of the volume screens.
constexpr int32_t presetVolumes[3] = {30, 60, 100};

} // namespace

void WTMenuInput::keyUp(int sym) {
    scene->observeKeyUp(sym);
    scene->levelInput.releaseKey(sym);
}

void WTMenuInput::keyDown(int sym) {
    scene->observeKeyDown(sym);
    switch (sym) {
    case SDLK_RETURN:
        choose();
        break;
    case SDLK_ESCAPE:
        escape();
        break;
    case SDLK_UP:
        moveUp();
        break;
    case SDLK_DOWN:
        moveDown();
        break;
    default:
        break;
    }
}

void WTMenuInput::quit() {
    scene->observeQuit();
    scene->result = -1;
}

void WTMenuInput::goToScreen(RYMenuScreen* screen, int32_t image) {
    currentScreen = screen;
    scene->menuImage = image;
    screen->selection = 0;
    highlightSelection();
}

void WTMenuInput::highlightSelection() {
    scene->highlightLow = currentScreen->lowerCorner(currentScreen->selection);
    scene->highlightHigh = currentScreen->upperCorner(currentScreen->selection);
}

void WTMenuInput::moveUp() {
    RYMenuScreen& screen = *currentScreen;
    int32_t& selection = screen.selection;
    if (screen.screenType == RYMenuScreen::LevelSelect) {
        // From the back item to the furthest level reached, but never past
        // the last cell: a list longer than 32 levels shows only 32.
        if (selection == RYMenuScreen::levelSelectBackItem)
            selection =
                std::min(std::max(scene->highestLevel, 0), RYMenuScreen::levelCellCount - 1);
        else if (selection == 0)
            selection = RYMenuScreen::levelSelectBackItem;
        else
            selection -= 1;
    } else if (selection <= screen.firstItem) {
        selection = screen.lastItem;
    } else {
        selection -= 1;
    }
    highlightSelection();
}

void WTMenuInput::moveDown() {
    RYMenuScreen& screen = *currentScreen;
    int32_t& selection = screen.selection;
    if (screen.screenType == RYMenuScreen::LevelSelect) {
        // Cell 31 goes on to the back item by the last rule, so the
        // selection stays within the cells even beyond 32 levels.
        if (selection == RYMenuScreen::levelSelectBackItem)
            selection = 0;
        else if (selection >= scene->highestLevel)
            selection = RYMenuScreen::levelSelectBackItem;
        else
            selection += 1;
    } else if (selection < screen.lastItem) {
        selection += 1;
    } else {
        selection = screen.firstItem;
    }
    highlightSelection();
}

void WTMenuInput::escape() {
    RYMenuScreen& screen = *currentScreen;
    if (screen.escapeFlag >= 0) return;
    if (scene->levelStarted) {
        scene->inMenu = false;
        scene->menuImage = RYLevelScene::pauseMenuImage;
        screen.selection = 0;
        highlightSelection();
    } else {
        scene->result = -1;
    }
}

void WTMenuInput::startLevel() {
    if (scene->currentLevel < 0 ||
        scene->currentLevel >= static_cast<int32_t>(scene->levelFiles.size()))
        return;
    RYMenuScreen* left = currentScreen;
    scene->loadCurrentLevel();
    scene->inMenu = false;
    scene->levelStarted = true;
    left->selection = 0;
    // The next Escape shows the pause screen at its first item, where the
    // band is put now.
    currentScreen = &scene->menuScreens[RYMenuScreen::Pause];
    currentScreen->selection = 0;
    highlightSelection();
}

void WTMenuInput::choose() {
    using S = RYMenuScreen;
    RYMenuScreen* screens = scene->menuScreens;
    RYMenuScreen& screen = *currentScreen;
    const int32_t item = screen.selection;
    const int32_t image =
        item >= 0 && item < screen.itemCount() ? screen.itemImages[item] : screen.screenType;
    auto moveTo = [&](int32_t target) { goToScreen(&screens[target], image); };

    switch (screen.screenType) {
    case S::Start:
        moveTo(S::Main);
        break;
    case S::Main:
        switch (item) {
        case 0:
            // With an empty level list there is nothing to start: the menu stays.
            if (!scene->levelFiles.empty()) {
                scene->currentLevel = 0;
                startLevel();
            }
            break;
        case 1:
            moveTo(S::LevelSelect);
            break;
        case 2:
            moveTo(S::Settings);
            break;
        case 3:
            moveTo(S::Credits);
            break;
        case 4:
            scene->result = -1;
            break;
        }
        break;
    case S::LevelSelect:
        if (item == S::levelSelectBackItem) {
            moveTo(S::Main);
        } else if (item >= 0 && item <= scene->highestLevel &&
                   item < static_cast<int32_t>(scene->levelFiles.size())) {
            scene->currentLevel = item;
            startLevel();
        }
        break;
    case S::Settings: {
        const int32_t targets[] = {S::Difficulty, S::Volume, S::Controls, S::Main};
        if (item >= 0 && item < 4) moveTo(targets[item]);
        break;
    }
    case S::Difficulty:
        if (item >= 0 && item < 4) {
            // The choice is stored and the settings screen comes back with
            // its own image, so the menu shows where Up and Down now act.
            scene->difficulty = item;
            goToScreen(&screens[S::Settings], S::Settings);
        } else if (item == 4) {
            moveTo(S::Settings);
        }
        break;
    case S::Controls:
        moveTo(S::Settings);
        break;
    case S::Volume:
    case S::PauseVolume: {
        const bool paused = screen.screenType == S::PauseVolume;
        const int32_t targets[] = {paused ? S::PauseAllVolumes : S::AllVolumes,
                                   paused ? S::PauseMusicVolume : S::MusicVolume,
                                   paused ? S::PauseSoundVolume : S::SoundVolume,
                                   paused ? S::PauseSettings : S::Settings};
        if (item >= 0 && item < 4) moveTo(targets[item]);
        break;
    }
    case S::Pause:
        switch (item) {
        case 0:
            scene->inMenu = false;
            screen.selection = 0;
            highlightSelection();
            break;
        case 1:
            scene->loadCurrentLevel();
            scene->inMenu = false;
            break;
        case 2:
            scene->currentLevel = 0;
            scene->loadCurrentLevel();
            scene->inMenu = false;
            break;
        case 3:
            moveTo(S::PauseSettings);
            break;
        case 4:
            moveTo(S::Main);
            break;
        }
        break;
    case S::PauseSettings: {
        const int32_t targets[] = {S::PauseControls, S::PauseVolume, S::Pause};
        if (item >= 0 && item < 3) moveTo(targets[item]);
        break;
    }
    case S::PauseControls:
        moveTo(S::PauseSettings);
        break;
    case S::AllVolumes:
    case S::MusicVolume:
    case S::SoundVolume:
    case S::PauseAllVolumes:
    case S::PauseMusicVolume:
    case S::PauseSoundVolume: {
        const int32_t kind = (screen.screenType - S::AllVolumes) % 3; // all, music, sound
        if (item >= 0 && item < 3) {
            const int32_t volume = presetVolumes[item];
            if (kind == 0) setAllVolumes(volume);
            if (kind == 1) setMusicVolume(volume);
            if (kind == 2) setEffectsVolume(volume);
            // The player hears the new effects volume at once.
            if (kind != 1) playSound(volumeSampleSound);
        } else if (item == 3) {
            moveTo(screen.screenType < S::PauseAllVolumes ? S::Volume : S::PauseVolume);
        }
        break;
    }
    case S::Credits:
        moveTo(S::Main);
        break;
    default:
        break;
    }
}
