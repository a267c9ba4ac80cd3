// The keys of a level in play: arrows move (shift or control held: turn
// only), Space jumps, Enter/z, c and x fire gray, red and destroy missiles,
// a and d turn the camera by quarter turns, s and w raise and lower it,
// Escape pauses, + = - 0 9 m n set volumes and music, F5 F6 F12 change or
// restart the level, h plays the level's solution as a demonstration. Key
// symbols are SDL 1.2 SDLKey values.
#pragma once

#include "engine/runtime/QXInput.h"

struct RYCamera;
struct RYLevelScene;
struct RYMovementInput;

struct RYLevelInput : QXInput {
    RYLevelScene* scene = nullptr;       // not owned
    RYMovementInput* movement = nullptr; // the scene's movement record

    void keyUp(int sym) override;
    void keyDown(int sym) override;
    void quit() override; // the scene's result := -1

    // A press and a release without telling the observer: the menus use the
    // release to let go of keys pressed during play, a demonstration both to
    // play its keys (the observer hears only what the player pressed).
    void pressKey(int sym);
    void releaseKey(int sym);
};

// The camera's keys, shared with the level editor: a and d turn it a quarter
// turn, s and w raise and lower it while held. False for any other key.
bool pressCameraKey(RYCamera& camera, int sym);
bool releaseCameraKey(RYCamera& camera, int sym);
