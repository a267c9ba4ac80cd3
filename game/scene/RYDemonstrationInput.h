// The keys while a demonstration plays. A movement, jump or fire key takes
// the level over where it stands: the demonstration ends, nothing restarts,
// and the key does what it does in play. h ends it and restarts the level;
// a and d are ignored (the demonstration walks relative to its camera);
// every other key acts as in play (F12, F5 and F6 restart or change the
// level, which ends the demonstration; Escape pauses it with the level).
#pragma once

#include "engine/runtime/QXInput.h"

struct RYLevelScene;

struct RYDemonstrationInput : QXInput {
    RYLevelScene* scene = nullptr; // not owned

    void keyDown(int sym) override;
    void keyUp(int sym) override; // the view-height keys let go; play keys are the demonstration's
    void quit() override;         // the scene's result := -1
};
