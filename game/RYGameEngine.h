// The game's engine: the base engine's window and GL start-up followed by the
// game's own bootstrap (engine library, asset tables, the level scene), each
// step reported on the console once it has finished.
#pragma once

#include "engine/runtime/QXGameEngine.h"
#include "game/assets/RYAssets.h"

#include <ostream>
#include <string>

struct RYLevelScene;
struct RYLevelSceneInputObserver;

struct RYGameEngine : QXGameEngine {
    // Handed to the level scene when initialize creates it (the replay
    // recorder); not owned, null for an ordinary game.
    RYLevelSceneInputObserver* inputObserver = nullptr;
    // "--pack DIR": the level pack the scene plays instead of the campaign
    // (RYLevelPack.h); empty for the campaign.
    std::string packFolder;

    bool initialize(int argc, char** argv) override;

    // The player's choice of render scale, from source (named on the console
    // with a choice it cannot take, which leaves the scale as it was).
    static void chooseRenderScale(RYLevelScene& scene, const char* source,
                                  const std::string& choice);

    // Whether the pack in folder can be played: false, with its faults on
    // out, when its list cannot be read, reaches outside it or names no
    // level. Level files it lacks are named too but do not stop it (each
    // plays as an empty level, as in the campaign).
    static bool checkPack(const std::string& folder, std::ostream& out);

    // Steps 2 to 8 of the bootstrap: the engine library, then the asset
    // tables in their order. Needs the GL context; call it once per process.
    // The game itself starts with StartScreenFirst (RYAssets.h), and its
    // scene fills the rest while the start screen shows.
    static void loadGameData(RYAssetLoading loading = RYAssetLoading::Everything);
};
