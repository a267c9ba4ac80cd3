// Shared by the enemy tests: a small level as the scene builds it (physics
// world of the game: gravity 0.3 down, damping, a 600-unit cube, floor at 0)
// with the real player character, no figure loaded, added first as object
// 0; helpers to put blocks, enemies and the player in cells, to count the
// sounds the game asked for and to read a test figure of fixtures/. Cell
// (i, j) on the floor is world (30i + 15, y, 30j + 15).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"
#include "tests/game/enemies/EnemyFigurePath.h"

namespace enemy_test {

inline float cellCentre(int32_t cell) {
    return 30.0f * static_cast<float>(cell) + 15.0f;
}

// A test figure's data, its bone model uploaded only when asked (a GL
// context must then be current); the readers' reports are kept out of the
// test output.
struct FigureData {
    QXQXSSkeletonData skeleton;
    QXQXAChoreographyManagerData choreography;

    FigureData(const std::string& figure, const std::string& skeletonFile,
               const std::string& choreographyFile, bool upload = false) {
        testing::internal::CaptureStdout();
        if (upload)
            skeleton.read(figurePath(figure, skeletonFile));
        else
            skeleton.parse(figurePath(figure, skeletonFile));
        choreography.skeleton = &skeleton;
        choreography.read(figurePath(figure, choreographyFile));
        testing::internal::GetCapturedStdout();
    }
};

struct EnemyLevel {
    RYPhysicsWorld physics;
    RYMainCharacter player;
    RYWorld world;

    explicit EnemyLevel(const QXVec4& playerAt = QXVec4(300.0f, 15.0f, 300.0f, 1.0f)) {
        physics.configure(QXVec4(0.0f, -0.3f, 0.0f, 1.0f), QXVec4(0.0f, 0.0f, 0.0f, 1.0f),
                          QXVec4(600.0f, 600.0f, 600.0f, 1.0f));
        world.setUp(&physics, &player);
        player.position = playerAt;
        world.addObject(&player);
        player.init(&physics, &world);
        clearRequestedSounds();
    }

    // A grey (or coloured) block in floor cell (i, j) of layer (0 is the floor layer).
    RYBlock* block(int32_t i, int32_t j, int32_t layer = 0, int32_t colour = 4) {
        RYBlock* made = new RYBlock;
        made->position = QXVec4(30.0f * i, 30.0f * layer, 30.0f * j, 1.0f);
        world.addObject(made);
        made->setUp(&physics, colour, &world);
        return made;
    }

    // Moves an object's body (both positions) and stops it.
    static void place(RYGameObject& object, float x, float y, float z) {
        object.position = QXVec4(x, y, z, 1.0f);
        if (object.physicsObject) {
            object.physicsObject->position = object.position;
            object.physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
        }
    }
    void placePlayer(float x, float y, float z) { place(player, x, y, z); }

    // An AI enemy as the level script makes it: at a point, added, set up
    // with the whole floor as its patrol area.
    template <typename Enemy> Enemy* enemy(float x, float y, float z) {
        Enemy* made = new Enemy;
        made->position = QXVec4(x, y, z, 1.0f);
        world.addObject(made);
        testing::internal::CaptureStdout(); // model and figure readers report their reading
        made->setUp(&physics, &world, &player, 1, 0, 0, 20, 20);
        testing::internal::GetCapturedStdout();
        return made;
    }

    bool has(int32_t id) const { return world.findObject(id) != nullptr; }

    void passes(int count) {
        for (int i = 0; i < count; ++i)
            world.runPass();
    }

    int objectsOfKind(int32_t kind) const {
        int count = 0;
        for (const auto& entry : world.objects)
            if (entry.second->kind == kind) ++count;
        return count;
    }
};

inline int soundCount(int32_t number) {
    const auto& sounds = requestedSounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), number));
}

} // namespace enemy_test
