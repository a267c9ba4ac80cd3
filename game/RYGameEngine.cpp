// Game bootstrap: the window and GL context first (every later step may make
// GL objects), then the engine library, the asset tables in the order their
// users need them, and last the level scene, whose load uses all of them.
// The console lines are the game's start-up report, spelled as players and
// scripts have always seen them.
#include "game/RYGameEngine.h"
#include "game/RYDataCheck.h"

#include <cstdlib> // Required for: std::getenv
#include <iostream>

#include "engine/render/QXLibrary.h"
#include "engine/runtime/QXStartupStamps.h"
#include "game/assets/RYAssets.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/scene/RYLevelScene.h"
#include "game/script/RYLevelPack.h"

bool RYGameEngine::initialize(int argc, char** argv) {
    // First of all, so that a player who started the game from the wrong
    // directory reads why, even when the window cannot open; and before the
    // window, so that a game without its shaders or menus never opens one.
    if (!checkDataFiles(std::cout).canStart()) return false;
    if (!packFolder.empty() && !checkPack(packFolder, std::cout)) return false;
    startupStamp("data-check");
    if (!QXGameEngine::initialize(argc, argv)) return false;
    loadGameData(RYAssetLoading::StartScreenFirst);
    RYLevelScene* scene = new RYLevelScene(); // lives until the process ends
    scene->inputObserver = inputObserver;
    scene->packFolder = packFolder;
    // A player chooses the scale the 3D is drawn at with an environment
    // variable (README); the game picks it from the frame cost otherwise.
    scene->renderScale.setAutomatic();
    if (const char* choice = std::getenv("CELLBREAKER_RENDER_SCALE"))
        chooseRenderScale(*scene, "CELLBREAKER_RENDER_SCALE", choice);
    currentScene = scene;
    std::cout << "INITIALIZED FIRST SCENE" << std::endl;
    startupStamp("data");
    return true;
}

void RYGameEngine::chooseRenderScale(RYLevelScene& scene, const char* source,
                                     const std::string& choice) {
    if (!scene.renderScale.setFromText(choice))
        std::cout << source << ": \"" << choice
                  << "\" is neither auto nor a scale from 0.5 to 1; the scale stays automatic"
                  << std::endl;
}

bool RYGameEngine::checkPack(const std::string& folder, std::ostream& out) {
    RYLevelPack pack;
    std::vector<std::string> errors;
    const bool loaded = pack.load(folder, errors);
    for (const std::string& error : errors)
        out << error << std::endl;
    if (loaded && pack.size() == 0) out << folder << ": the pack lists no level" << std::endl;
    if (!loaded || pack.size() == 0) {
        out << "cannot play the level pack " << folder << std::endl;
        return false;
    }
    for (const std::string& missing : pack.missingLevels())
        out << folder << ": " << missing << std::endl;
    out << "LEVEL PACK " << folder << ": " << pack.size()
        << (pack.size() == 1 ? " level" : " levels") << std::endl;
    return true;
}

void RYGameEngine::loadGameData(RYAssetLoading loading) {
    initializeLibrary("QXLibrary");
    std::cout << "INITIALIZED QX" << std::endl;
    startupStamp("library");
    loadEnvironmentModels(loading);
    std::cout << "INITIALIZED ENV MODELS" << std::endl;
    startupStamp("models");
    loadReferenceData();
    std::cout << "INITIALIZED RY REFERENCE" << std::endl;
    loadCharacterData();
    std::cout << "INITIALIXED RY CHARACTER DATA" << std::endl;
    startupStamp("characters");
    loadTextureData(loading);
    std::cout << "INITIALIZED RY TEXTURE DATA" << std::endl;
    startupStamp("textures");
    createSoundMap();
    std::cout << "INITIALIZED RY SOUND" << std::endl;
    startupStamp("sounds");
    createParticleColourRamp();
    std::cout << "INITIALIZED RY PARTICLES" << std::endl;
    if (pendingAssets() == 0) startupStamp("assets-loaded");
}
