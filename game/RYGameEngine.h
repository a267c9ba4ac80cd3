// The game's engine: the base engine's window and GL start-up followed by the
// game's own bootstrap (engine library, asset tables, the level scene).
#pragma once

#include "engine/runtime/QXGameEngine.h"

struct RYGameEngine : QXGameEngine {
    bool initialize(int argc, char** argv) override;
};
