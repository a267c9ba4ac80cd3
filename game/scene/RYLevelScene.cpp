// The level scene's frame drawing, its music step and the observer hook.
// Loading is in RYLevelScene_load.cpp, the per-frame logic in _update and the
// level changes in _flow.
#include "game/scene/RYLevelScene.h"

#include <GL/glew.h>
#include <SDL.h>

#include <chrono> // Required for: the frame cost the automatic render scale is fed

#include "engine/runtime/QXStartupStamps.h"
#include "game/assets/RYAssets.h"
#include "game/scene/RYLevelSceneInputObserver.h"
#include "game/script/RYLevelFileReader.h"

// The level pass is built before the world (the members' order) and only
// keeps its address; nothing is drawn before load.
RYLevelScene::RYLevelScene() : levelRender(this, &world) {
    for (RYLevelShadow& shadow : levelShadows) {
        shadow.world = &world;
        shadow.camera = &levelRender.transformations;
    }
}

RYLevelScene::~RYLevelScene() {
    levelFiles.clear();
}

void RYLevelScene::render() {
    // The start-up benchmark also times the first frame of play.
    const bool firstLevelFrame = !inMenu && !levelFrameDrawn;
    if (firstLevelFrame) startupStamp("level-frame-begin");
    // The start-up leaves assets queued (RYAssets.h); what this frame draws
    // is made now if the player got here before the queue did (a help image
    // when it is shown). Before the clock: loading says nothing about what
    // drawing costs.
    if (inMenu)
        loadMenuImage(menuImage);
    else
        loadAssetsOfPlay();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // In play the window is cleared by the level pass or covered by its
    // stretched picture; clearing it here as well would cost a software
    // renderer a pass over every pixel, as the shadow passes come between.
    if (inMenu) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!inMenu) {
        sceneTarget.select(levelRender, renderScale.scale);
        // The level pass renders the lights' shadow maps in its begin.
        levelRender.begin();
        levelRender.draw();
        levelRender.end();
        sceneTarget.begin();
        sceneTarget.draw();
        sceneTarget.end();
    }
    statusRender.begin();
    if (inMenu) {
        const RYMenuState marks = menuMarks(menuImage);
        statusRender.drawMenu(menuImage, highlightLow, highlightHigh, &marks);
    } else {
        // Down from the fatal hit until the level restarts (the death delay).
        statusRender.feedback.showDown(player.dying);
        statusRender.drawHud(player.health, player.grayAmmo, player.destroyAmmo, player.redAmmo);
    }
    statusRender.end();
    if (!inMenu && renderScale.automatic) {
        // The cost is taken up to the end of the drawing, not of the swap: a
        // swap that waits for the display's refresh would look like a frame
        // too slow for its pixels. A software renderer finishes its drawing
        // here instead of in the swap, so the frame costs the same.
        glFinish();
        renderScale.addFrame(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    SDL_GL_SwapBuffers();
    if (firstLevelFrame) {
        levelFrameDrawn = true;
        startupStamp("level-frame");
    }
}

void RYLevelScene::rememberLevelName() {
    if (world.levelFileReader == nullptr || currentLevel < 0 ||
        currentLevel >= static_cast<int32_t>(levelFiles.size()))
        return;
    levelNames.resize(levelFiles.size());
    levelNames[currentLevel] = world.levelFileReader->levelName;
}

RYMenuState RYLevelScene::menuMarks(int32_t image) const {
    RYMenuState marks;
    marks.menuImage = image;
    marks.highestLevel = highestLevel;
    marks.levelCount = static_cast<int32_t>(levelFiles.size());
    marks.difficulty = difficulty;
    marks.musicVolume = musicVolume();
    marks.effectsVolume = effectsVolume();
    const RYMenuScreen& cells = menuScreens[RYMenuScreen::LevelSelect];
    const RYMenuScreen& difficulties = menuScreens[RYMenuScreen::Difficulty];
    marks.levelCellLows = &cells.lowerCorners;
    marks.selectedCell = cells.selection;
    marks.levelNames = &levelNames;
    marks.levelCellHighs = &cells.upperCorners;
    marks.difficultyLows = &difficulties.lowerCorners;
    marks.difficultyHighs = &difficulties.upperCorners;
    const RYMenuScreen& settings = menuScreens[RYMenuScreen::Settings];
    marks.settingsLows = &settings.lowerCorners;
    marks.settingsHighs = &settings.upperCorners;
    return marks;
}

void RYLevelScene::playRandomTrack() {
    ::playRandomTrack(musicTrack, music);
}

void RYLevelScene::observeKeyDown(int sym) {
    if (inputObserver) inputObserver->keyDown(frameNumber, sym);
}

void RYLevelScene::observeKeyUp(int sym) {
    if (inputObserver) inputObserver->keyUp(frameNumber, sym);
}

void RYLevelScene::observeQuit() {
    if (inputObserver) inputObserver->quit(frameNumber);
}
