// The game's one scene: the menus, the level list and the level being played,
// the world with its physics, the player, the camera, the lights, the render
// passes and the two input handlers. While inMenu a menu screen is shown and
// the level is frozen; otherwise the level runs and the camera follows the
// player. Everything here is created once (construction and load) and kept
// for the whole run; levels change by clearing and refilling the same world.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/QXVec4.h"
#include "engine/render/QXSceneTarget.h"
#include "engine/runtime/QXRenderScaleController.h"
#include "engine/runtime/QXScene.h"
#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/render/RYLevelRender.h"
#include "game/render/RYLevelShadow.h"
#include "game/render/RYMenuMarks.h"
#include "game/render/RYStatusRender.h"
#include "game/replay/RYDemonstration.h"
#include "game/scene/RYCamera.h"
#include "game/scene/RYDemonstrationInput.h"
#include "game/scene/RYLevelInput.h"
#include "game/scene/RYMenuScreen.h"
#include "game/scene/RYMovementInput.h"
#include "game/scene/WTMenuInput.h"

struct RYLevelSceneInputObserver;

struct RYLevelScene : QXScene {
    static constexpr int32_t menuScreenCount = RYMenuScreen::ScreenCount;
    static constexpr int32_t startMenuImage = 10;
    static constexpr int32_t pauseMenuImage = 6;
    static constexpr int32_t fullHealth = 4; // a level (re)starts with it

    int32_t result = 0;         // update's answer: 0 stay, -1 end the program
    int32_t musicTrack = -1;    // playlist index of the music playing; -1 before the first
    Mix_Music* music = nullptr; // that track's handle (RYSound.h frees it on the next track)
    std::vector<std::string> levelFiles; // level file paths in playing order
    std::vector<std::string>
        levelNames;              // each level's "Level" line as last read; the level select's
    int32_t currentLevel = 0;    // index into levelFiles of the level being played
    int32_t highestLevel = 0;    // the furthest nextLevel has reached; the level select's limit
    int32_t difficulty = 0;      // 0..3 from the difficulty screen; no rule reads it yet
    RYLevelRender levelRender;   // the lit level pass
    RYStatusRender statusRender; // the HUD, or the menu screen while inMenu
    RYPhysicsWorld physicsWorld; // the world's physics; the world does not own it
    RYWorld world;               // the level's objects
    RYMainCharacter player;      // also in the world's table, which never deletes it
    RYMovementInput movement;
    RYCamera camera;
    RYMenuScreen menuScreens[menuScreenCount];
    bool inMenu = true;
    WTMenuInput menuInput;
    bool levelStarted = false;                    // a menu choice has started a level at least once
    int32_t menuImage = startMenuImage;           // the menu image shown while inMenu
    QXVec4 highlightHigh{0.0f, 0.0f, 0.0f, 1.0f}; // upper right of the band over the selection
    QXVec4 highlightLow{0.0f, 0.0f, 0.0f, 1.0f};  // lower left
    RYLevelInput levelInput;
    RYLevelShadow levelShadows[4]; // the spot lights' shadow passes, one per light
    // The scale levelRender draws at: fixed at 1 (straight to the window)
    // unless the game or a tool asks for another or for automatic, which
    // render feeds with the cost of every frame in play.
    QXRenderScaleController renderScale;
    QXSceneTarget sceneTarget; // levelRender's target below scale 1, stretched over the window

    // Where load reads the level list; tests and tools may point it elsewhere
    // before load.
    std::string levelListPath = "Data/Level List.txt";
    // A level pack to play instead (RYLevelPack.h): its folder, set before
    // load, or empty for the list above. Its levels and solutions then stand
    // for the list's; the game's own data stays where it is.
    std::string packFolder;
    std::vector<std::string> solutionFiles; // the solution replay of each of levelFiles
    int32_t frameNumber = 0;                // updates completed, in menus and in play
    bool levelFrameDrawn = false; // a frame of play has been drawn (for the start-up stamps)
    int32_t goalCount = 0; // how often a goal has been reached (goalReached is cleared at once)
    RYLevelSceneInputObserver* inputObserver = nullptr; // told every key event; not owned
    RYDemonstration demonstration;           // the level's solution while it plays (h in a level)
    RYDemonstrationInput demonstrationInput; // the keys while it plays

    RYLevelScene();
    ~RYLevelScene() override;
    RYLevelScene(const RYLevelScene&) = delete;
    RYLevelScene& operator=(const RYLevelScene&) = delete;

    bool load() override;   // builds everything, in seventeen steps; always true
    int update() override;  // one frame of logic; returns result
    void render() override; // clear, level pass unless inMenu, HUD pass, swap
    // What the menu image's run-time marks show now (RYMenuMarks.h).
    RYMenuState menuMarks(int32_t image) const;

    // (Re)starts the level at currentLevel: full health, no ammo, an empty
    // world refilled by the level's script, the camera reset. An index
    // outside levelFiles leaves the level empty but for the player.
    void loadCurrentLevel();
    // Keeps the name the level file reader has just read for currentLevel.
    void rememberLevelName();
    // The next level of the list (the last one restarts itself).
    void nextLevel();
    // What the player sees and hears when a goal is reached, before the next
    // level starts: the fanfare, the banner, after the last level the ending.
    void celebrateGoal();
    // One frame of a demonstration: its keys of this frame to the level keys.
    void playDemonstrationFrame();
    void resetCamera();
    void playRandomTrack();
    // h in a level: restarts it and plays its solution (RYDemonstration.h)
    // from the level's start, with the play generator seeded as the solution
    // was; a level without a solution prints why and stays as it is.
    void startDemonstration();
    // h again, the goal, a death or the demonstration's end: the keys it
    // held are let go and the level restarts for the player. Any restart or
    // change of level (F5, F6, F12, the pause menu) ends it too.
    void endDemonstration();
    // A movement, jump or fire key during a demonstration: it ends and the
    // level runs on as it stands, the player's from now on.
    void takeOverDemonstration();
    // Whether the level is held still behind the ending (after the last
    // level's goal, until a key).
    bool endingHeld() const { return statusRender.feedback.endingShown(); }
    void updateMovement();
    void updateCamera();
    // The level pass's view and light 0 from the camera, at the player.
    void placeView();

    // Tells the observer, if any, about a key event of this frame.
    void observeKeyDown(int sym);
    void observeKeyUp(int sym);
    void observeQuit();

    // Ends a demonstration where it stands and lets go of the keys it held
    // (the two above and loadCurrentLevel build on it).
    void stopDemonstration();
};
