// Shared by the Anubis, Colossus and creeper tests: the enemy tests' level
// (tests/game/enemies/EnemyTestSupport.h) and the test figure
// (fixtures/NUFigure: every stance set the two skeleton enemies name, all of
// one priority, so each request waits in the queue where a test can see it).
// Floor cell (i, j) is world (30i + 15, y, 30j + 15).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/animation/QXStanceSetPlayer.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/NUAnubis.h"
#include "game/enemies/NUColossus.h"
#include "game/enemies/NUCreeper.h"
#include "tests/game/enemies/EnemyTestSupport.h"

namespace nu_test {

using enemy_test::cellCentre;
using enemy_test::EnemyLevel;
using enemy_test::soundCount;

// The test figure, read once per process.
inline enemy_test::FigureData& figureData() {
    static enemy_test::FigureData data("NUFigure", "Figure.ryc", "Choreography\\Figure.qxa");
    return data;
}

// Puts the test figure into the Anubis's and the Colossus's slots while it lives.
struct FigureSlots {
    QXQXSSkeletonData* savedFortress = FortressEnemySkeleton;
    QXQXAChoreographyManagerData* savedFortressChoreography = FortressEnemyChoreography;
    QXQXSSkeletonData* savedBoss = FinalBossSkeleton;
    QXQXAChoreographyManagerData* savedBossChoreography = FinalBossChoreography;

    FigureSlots() {
        enemy_test::FigureData& data = figureData();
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

} // namespace nu_test
