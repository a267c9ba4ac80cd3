// The game's engine: the base engine's window and GL start-up followed by the
// game's own bootstrap (engine library, asset tables, the level scene), each
// step reported on the console once it has finished.
#pragma once

#include "engine/runtime/QXGameEngine.h"
#include "game/assets/RYAssets.h"

#include <string>

struct RYLevelScene;
struct RYLevelSceneInputObserver;

struct RYGameEngine : QXGameEngine {
    // Handed to the level scene when initialize creates it (the replay
    // recorder); not owned, null for an ordinary game.
    RYLevelSceneInputObserver* inputObserver = nullptr;

    bool initialize(int argc, char** argv) override;

    // The player's choice of render scale, from source (named on the console
    // with a choice it cannot take, which leaves the scale as it was).
    static void chooseRenderScale(RYLevelScene& scene, const char* source,
                                  const std::string& choice);

    // Steps 2 to 8 of the bootstrap: the engine library, then the asset
    // tables in their order. Needs the GL context; call it once per process.
    // The game itself starts with StartScreenFirst (RYAssets.h), and its
    // scene fills the rest while the start screen shows.
    static void loadGameData(RYAssetLoading loading = RYAssetLoading::Everything);
};
