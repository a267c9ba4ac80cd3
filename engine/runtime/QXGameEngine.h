// The engine: opens SDL, the 800 x 600 OpenGL window and GLEW, then drives the
// current scene in the fixed-period loop wait, render, input, update. The game
// overrides initialize to load its assets and install its first scene.
#pragma once

#include "engine/runtime/QXFrameTimer.h"

struct QXScene;

struct QXGameEngine {
    QXScene* currentScene = nullptr; // not owned: scenes live until the process ends
    QXFrameTimer frameTimer;
    long long framesRendered = 0; // by drawFrame; the first one is the start-up benchmark's mark

    virtual bool initialize(int argc, char** argv);
    virtual void shutdown();
    virtual ~QXGameEngine() = default;

    // Initialise, loop until a negative scene result, shut down. shutdown runs
    // on every path, also when initialisation or the first load failed.
    // False when the game could not start (initialisation or the first load
    // failed), so that main can exit with a failure status.
    bool run(int argc, char** argv);
    // The loop's two halves, for hosts that call the frame themselves (the
    // browser's main loop, which also does the waiting): start initialises
    // and loads the first scene; runFrame is one pass after the wait (render,
    // input, update, a possible switch of scene) and is false once the loop
    // is to end. The caller still owes shutdown.
    bool start(int argc, char** argv);
    bool runFrame();
    // runFrame's halves, for a host that draws once for several passes (the
    // browser catching up after a slow frame): drawFrame is the render, and
    // runPass the input, update and switch, false once the loop is to end.
    void drawFrame();
    bool runPass();
};
