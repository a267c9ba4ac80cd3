// The keys of the menu screens: Up and Down move the highlight over the
// items, Enter chooses, Escape resumes the level or quits on the top-level
// screens (main, pause, start). Every other key press is ignored; releases
// are handed to the level keys so that a key held when play stopped is let
// go there too.
#pragma once

#include <cstdint>

#include "engine/runtime/QXInput.h"

struct RYLevelScene;
struct RYMenuScreen;

struct WTMenuInput : QXInput {
    RYLevelScene* scene = nullptr;         // not owned
    RYMenuScreen* currentScreen = nullptr; // one of the scene's screens

    void keyUp(int sym) override;
    void keyDown(int sym) override;
    void quit() override; // the scene's result := -1

    // Makes screen current at item 0 with image on display and its band lit.
    void goToScreen(RYMenuScreen* screen, int32_t image);
    void moveUp();
    void moveDown();
    void escape();
    void choose(); // Enter on the selected item
    // Starts the level at the scene's currentLevel and leaves the menus; the
    // pause screen becomes current for the next Escape. Nothing happens when
    // there is no level to start (an empty level list).
    void startLevel();

private:
    void highlightSelection(); // the scene's band := the current screen's selected item
};
