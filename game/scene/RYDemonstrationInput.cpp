// The keys during a demonstration; see RYDemonstrationInput.h. Every event
// is told to the observer, so a recording holds the key that ended it.
#include "game/scene/RYDemonstrationInput.h"

#include <SDL.h>

#include "game/scene/RYLevelScene.h"

namespace {

// The keys a player plays with: they take the level over where it stands.
bool takesOver(int sym) {
    switch (sym) {
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_RIGHT:
    case SDLK_LEFT:
    case SDLK_RSHIFT:
    case SDLK_LSHIFT:
    case SDLK_RCTRL:
    case SDLK_LCTRL:
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_z:
    case SDLK_c:
    case SDLK_x:
        return true;
    default:
        return false;
    }
}

} // namespace

void RYDemonstrationInput::keyDown(int sym) {
    scene->observeKeyDown(sym);
    if (takesOver(sym)) {
        scene->takeOverDemonstration();
        scene->levelInput.pressKey(sym);
        return;
    }
    switch (sym) {
    case SDLK_h:
        scene->endDemonstration();
        break;
    case SDLK_a:
    case SDLK_d:
        // The demonstration walks relative to its own camera: a turn would
        // lead it astray. Taking over first lets the player turn.
        break;
    default:
        // Pause, volumes, music, the view's height and the level keys (a
        // restart or another level ends the demonstration) as in play.
        scene->levelInput.pressKey(sym);
        break;
    }
}

void RYDemonstrationInput::keyUp(int sym) {
    scene->observeKeyUp(sym);
    // Such a key was pressed before the demonstration began (a press during
    // it would have ended it) and was let go when it began: its release must
    // not let go of the same key held by the demonstration.
    if (takesOver(sym)) return;
    scene->levelInput.releaseKey(sym);
}

void RYDemonstrationInput::quit() {
    scene->observeQuit();
    scene->result = -1;
}
