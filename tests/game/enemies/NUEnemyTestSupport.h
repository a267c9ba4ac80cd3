// Shared by the Anubis, Colossus and creeper tests: a small level as the
// scene builds it (the game's physics world: gravity 0.3 down, a 600-unit
// cube, floor at 0) with the real player character added first as object 0,
// the enemies made as the level script makes them, and the test figure
// (fixtures/NUFigure: every stance set the two skeleton enemies name, all of
// one priority, so each request waits in the queue where a test can see it).
// Floor cell (i, j) is world (30i + 15, y, 30j + 15).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/animation/QXStanceSetPlayer.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/NUAnubis.h"
#include "game/enemies/NUColossus.h"
#include "game/enemies/NUCreeper.h"
#include "game/level/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace nu_test {

inline float cellCentre(int32_t cell) {
    return 30.0f * static_cast<float>(cell) + 15.0f;
}

inline std::string figurePath(const std::string& relative) {
    std::string path = std::filesystem::relative(std::filesystem::path(CELLBREAKER_SOURCE_DIR) /
                                                     "tests/game/enemies/fixtures/NUFigure",
                                                 std::filesystem::current_path())
                           .generic_string();
    for (char& c : path)
        if (c == '/') c = '\\';
    return path + "\\" + relative;
}

// The test figure, read once per process without uploading its bone model.
struct FigureData {
    QXQXSSkeletonData skeleton;
    QXQXAChoreographyManagerData choreography;

    FigureData() {
        testing::internal::CaptureStdout();
        skeleton.parse(figurePath("Figure.ryc"));
        choreography.skeleton = &skeleton;
        choreography.read(figurePath("Choreography\\Figure.qxa"));
        testing::internal::GetCapturedStdout();
    }
};

inline FigureData& figureData() {
    static FigureData data;
    return data;
}

// Puts the test figure into the Anubis's and the Colossus's slots while it lives.
struct FigureSlots {
    QXQXSSkeletonData* savedFortress = FortressEnemySkeleton;
    QXQXAChoreographyManagerData* savedFortressChoreography = FortressEnemyChoreography;
    QXQXSSkeletonData* savedBoss = FinalBossSkeleton;
    QXQXAChoreographyManagerData* savedBossChoreography = FinalBossChoreography;

    FigureSlots() {
        FigureData& data = figureData();
        FortressEnemySkeleton = FinalBossSkeleton = &data.skeleton;
        FortressEnemyChoreography = FinalBossChoreography = &data.choreography;
    }
    ~FigureSlots() {
        FortressEnemySkeleton = savedFortress;
        FortressEnemyChoreography = savedFortressChoreography;
        FinalBossSkeleton = savedBoss;
        FinalBossChoreography = savedBossChoreography;
    }
};

// The set the figure was last asked for and has not started yet; -1 for none.
inline int32_t requestedSet(const QXSkeleton* skeleton) {
    return skeleton && skeleton->queuedPlayer ? skeleton->queuedPlayer->setIndex : -1;
}

// The set was asked for: it waits in the queue or already plays.
inline bool askedFor(const QXSkeleton* skeleton, int32_t handle) {
    return requestedSet(skeleton) == handle || (skeleton && skeleton->currentStanceSet() == handle);
}

// Makes the figure play a set now, with an empty queue.
inline void showSet(QXSkeleton* skeleton, int32_t handle) {
    ASSERT_NE(skeleton, nullptr);
    skeleton->currentPlayer = skeleton->playerList->player(handle);
    skeleton->queuedPlayer = nullptr;
}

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

    // An enemy as the level script makes it: at a point, added, set up with
    // the whole floor as its patrol area.
    template <typename Enemy> Enemy* enemy(float x, float y, float z) {
        Enemy* made = new Enemy;
        made->position = QXVec4(x, y, z, 1.0f);
        world.addObject(made);
        testing::internal::CaptureStdout(); // the creeper's model file reports its reading
        made->setUp(&physics, &world, &player, 1, 0, 0, 20, 20);
        testing::internal::GetCapturedStdout();
        return made;
    }

    // A block of colour (4 grey, 0 red, 1 blue) in floor cell (i, j) of a layer.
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

    void passes(int count) {
        for (int i = 0; i < count; ++i)
            world.runPass();
    }

    bool has(int32_t id) const { return world.findObject(id) != nullptr; }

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

} // namespace nu_test
