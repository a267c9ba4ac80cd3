// The level scene's load: menus, input handlers, level list, physics and
// world, audio and music, the player and level 0, camera, the four spot
// lights and the two passes, in that order (later steps use earlier ones).
#include "game/scene/RYLevelScene.h"

#include <ctime> // Required for: time
#include <iostream>

#include "engine/runtime/QXStartupStamps.h"
#include "game/assets/RYAssets.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/script/RYLevelFileReader.h"
#include "game/script/RYLevelPack.h"
#include "game/script/RYLevelReader.h"

namespace {

constexpr float gravityPerStep = -0.3f;
constexpr float arenaSize = 600.0f; // 20 cells of 30 on each side
// The effects start this many steps below the mixer's full volume (at 38).
constexpr int effectsStartSteps = 9;
const QXVec4 playerStart(300.0f, 40.0f, 300.0f, 1.0f);

// Spot lights: colours, where each stands around the arena, and its lens.
constexpr int shadowMapSize = 256;
constexpr float shadowBlurSigma = 1.0f;
constexpr float spotFieldOfView = 2.8274333f; // 0.9 pi: nearly a half space
constexpr float spotNear = 1.0f;
constexpr float spotFar = 1000.0f;
const float spotPositions[4][3] = {
    {600.0f, 100.0f, 0.0f}, {0.0f, 100.0f, 0.0f}, {600.0f, 100.0f, 600.0f}, {0.0f, 100.0f, 600.0f}};

// The level pass's lens.
constexpr float levelFieldOfView = 0.785398163f; // pi / 4
constexpr int windowWidth = 800;
constexpr int windowHeight = 600;
constexpr float levelNear = 1.0f;
constexpr float levelFar = 10000.0f;

} // namespace

bool RYLevelScene::load() {
    // 1, 2: the menus, showing the start screen.
    buildMenuScreens(menuScreens, this);
    menuInput.scene = this;
    menuInput.currentScreen = &menuScreens[RYMenuScreen::Start];
    menuImage = startMenuImage;
    highlightLow = menuInput.currentScreen->lowerCorner(0);
    highlightHigh = menuInput.currentScreen->upperCorner(0);

    // 3: the level keys are current until the first update hands over.
    levelInput.scene = this;
    levelInput.movement = &movement;
    demonstrationInput.scene = this;
    input = &levelInput;

    // 4
    inMenu = true;
    levelStarted = false;
    currentLevel = 0;
    highestLevel = 0;

    // 5: the level list, or a pack's, with where each level's solution is.
    if (!packFolder.empty()) {
        RYLevelPack pack;
        std::vector<std::string> errors;
        pack.load(packFolder, errors);
        for (const std::string& error : errors)
            std::cout << error << std::endl;
        for (size_t i = 0; i < pack.size(); ++i) {
            levelFiles.push_back(pack.levelPath(i));
            solutionFiles.push_back(pack.solutionPath(i));
        }
    } else {
        RYLevelReader levelReader;
        levelReader.readQuietly(levelListPath);
        for (const std::string& file : levelReader.levelFiles) {
            levelFiles.push_back(file);
            solutionFiles.push_back(RYDemonstration::solutionFileOf(file));
        }
    }
    startupStamp("level-list");

    // 6, 7: physics (the world object itself exists with the scene).
    physicsWorld.configure(QXVec4(0.0f, gravityPerStep, 0.0f, 1.0f), QXVec4(0.0f, 0.0f, 0.0f, 1.0f),
                           QXVec4(arenaSize, arenaSize, arenaSize, 1.0f));
    // A help image the start-up has not loaded yet is loaded when it is shown.
    world.showHelpImage = [this](QXTexture2D* texture) {
        loadImageOf(texture);
        statusRender.showHelpImage(texture);
    };

    // 8, 9: audio, the first track and the effects' start volume.
    openAudio();
    musicTrack = -1;
    // A person playing gets a new game each second; a replay seeds play anew
    // right after this load.
    const uint32_t now = static_cast<uint32_t>(time(nullptr));
    world.seedPlay(now);
    world.seedLooks(now);
    playRandomTrack();
    for (int i = 0; i < effectsStartSteps; ++i)
        effectsDown();
    startupStamp("audio");

    // 10, 11: the player, first object of the world.
    player.position = playerStart;
    world.setUp(&physicsWorld, &player);
    world.addObject(&player);
    player.init(&physicsWorld, &world);

    // 12: the first level, behind the start screen.
    if (currentLevel < static_cast<int32_t>(levelFiles.size())) {
        world.levelFileReader->readQuietly(levelFiles[currentLevel]);
        rememberLevelName();
    }
    if (player.physicsObject) player.physicsObject->position.assignPoint(player.position);
    startupStamp("first-level");

    // 13
    camera.drift = 0.0f;
    camera.offset = QXVec4(0.0f, 300.0f, -250.0f, 1.0f);
    updateCamera();

    // 14: the lights; only light 0, which update keeps at the camera, is on.
    lightAmbientColor = QXVec4(0.5f, 0.5f, 0.5f, 1.0f);
    for (int i = 0; i < 4; ++i) {
        QXSpotLight& light = spotLights[i];
        light.setUp(i, &levelShadows[i], shadowBlurSigma, shadowMapSize, shadowMapSize);
        light.diffuseColor = QXVec4(0.5f, 0.5f, 0.5f, 1.0f);
        light.specularColor = QXVec4(0.5f, 0.5f, 0.5f, 1.0f);
        light.setView(spotPositions[i][0], spotPositions[i][1], spotPositions[i][2], 300.0f, 0.0f,
                      300.0f, 0.0f, 0.0f, 1.0f);
        light.setPerspective(spotFieldOfView, spotNear, spotFar);
        light.isOn = i == 0;
    }

    // 15: the level pass, looking at the player as update will.
    QXTransformations& view = levelRender.transformations;
    view.setPerspective(levelFieldOfView, windowWidth, windowHeight, levelNear, levelFar);
    const QXVec4 eye = player.position + camera.eyeOffset;
    const QXVec4 target = player.position + QXVec4(0.0f, 5.0f, 0.0f, 1.0f);
    view.setView(eye, target, QXVec4(0.0f, 1.0f, 0.0f, 1.0f));
    view.updateViewProjection();
    levelRender.init();

    // 16: the HUD pass.
    statusRender.init();
    startupStamp("scene");
    return true;
}
