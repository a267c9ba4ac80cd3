// Event dispatch; see QXInput.h.
#include "engine/runtime/QXInput.h"

#include <cstring>

// Takes waiting SDL events one by one into the event member and passes their fields to virtual
// handlers that do nothing here, so a derived class overrides just those it needs.
QXInput::QXInput() { std::memset(&event, 0, sizeof(event)); }

void QXInput::keyUp(int) {}
void QXInput::keyDown(int) {}
void QXInput::quit() {}
void QXInput::mouseButtonDown(int, int, int) {}
void QXInput::mouseButtonUp(int, int, int) {}

void QXInput::pollEvents() {
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_KEYDOWN:
            keyDown(event.key.keysym.sym);
            break;
        case SDL_KEYUP:
            keyUp(event.key.keysym.sym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            mouseButtonDown(event.button.x, event.button.y, event.button.button);
            break;
        case SDL_MOUSEBUTTONUP:
            mouseButtonUp(event.button.x, event.button.y, event.button.button);
            break;
        case SDL_QUIT:
            // The loop goes on after a quit, so events queued behind it are still dispatched in
            // this same call.
            quit();
            break;
        default:
            break;
        }
    }
}
