// The keys while a demonstration plays: any key the player presses ends it
// and restarts the level for them; the key then does what it does in play
// (so a held arrow walks on, Escape pauses), except h, which only ends it.
#pragma once

#include "engine/runtime/QXInput.h"

struct RYLevelScene;

struct RYDemonstrationInput : QXInput {
    RYLevelScene* scene = nullptr; // not owned

    void keyDown(int sym) override;
    void keyUp(int sym) override; // a release in play's sense: held keys let go
    void quit() override;         // the scene's result := -1
};
