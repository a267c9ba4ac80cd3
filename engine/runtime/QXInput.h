// Turns the SDL event queue into virtual calls. The game's input classes
// override the operations they care about; every other event is dropped.
// Key symbols are SDL 1.2 SDLKey values; mouse coordinates are window pixels.
#pragma once

#include <SDL.h>

struct QXInput {
    SDL_Event event; // filled by pollEvents for the event being dispatched

    QXInput();
    virtual void keyUp(int sym);
    virtual void keyDown(int sym);
    virtual void quit();
    virtual void mouseButtonDown(int x, int y, int button);
    virtual void mouseButtonUp(int x, int y, int button);
    virtual ~QXInput() = default;

    // Drains the queue, dispatching key, mouse-button and quit events.
    // Mouse motion, activation, resize and the rest reach no handler.
    void pollEvents();
};
