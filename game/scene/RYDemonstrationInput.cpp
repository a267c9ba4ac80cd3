// The keys during a demonstration; see RYDemonstrationInput.h. Every event
// is told to the observer, so a recording holds the key that ended it.
#include "game/scene/RYDemonstrationInput.h"

#include <SDL.h>

#include "game/scene/RYLevelScene.h"

void RYDemonstrationInput::keyDown(int sym) {
    scene->observeKeyDown(sym);
    scene->endDemonstration();
    if (sym != SDLK_h) scene->levelInput.pressKey(sym);
}

void RYDemonstrationInput::keyUp(int sym) {
    scene->observeKeyUp(sym);
    scene->levelInput.releaseKey(sym);
}

void RYDemonstrationInput::quit() {
    scene->observeQuit();
    scene->result = -1;
}
