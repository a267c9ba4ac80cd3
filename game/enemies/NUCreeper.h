// The creeper, the rolling bomb: one rigid model that rolls toward the
// player, ignoring obstacles in its path search and hopping when stuck.
// Lined up within 40 units, or on touching the player, it lunges once and
// blows itself up two passes later (red and blue blocks in the 26 cells
// around it go, a player there is hit); a second hit sets it off at once.
// Unlike the other enemies it then leaves the world. Angles are radians
// (one whole radian per pass, wrapping at +-360); timers count passes.
#pragma once

#include <cstdint>

#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"
#include "game/enemies/VOIntelligence.h"

struct QXOBJData;

struct NUCreeper : VOIntelligence {
    static constexpr int32_t startHealth = 2;
    static constexpr float lungeRange = 40.0f;
    static constexpr int32_t fuseLength = 2;  // passes from the lunge to the blast
    static constexpr int32_t painPasses = 20; // stunned spin after a hit
    static constexpr int32_t sightPause = 10;
    static constexpr float lungePush = 0.3f;     // toward the player
    static constexpr float angleWrap = 360.0f;   // the turn angles start again here
    static constexpr float stuckDistance = 2.0f; // progress on x and z that resets the stuck count
    static constexpr int32_t stuckSteps = 5;     // from the sixth step without progress it hops
    static constexpr float hopStep = 5.0f;       // the upward part of a stuck step
    static constexpr int32_t blastBurst = 60;
    static constexpr float blastBurstSpeed = 6.0f;

    // Sound numbers.
    static constexpr int32_t sightSound = 135;
    static constexpr int32_t activeSound = 136;
    static constexpr int32_t painSound = 137;
    static constexpr int32_t suicideSound = 138;
    static constexpr int32_t deathSound = 139;
    static constexpr int32_t blastSound = 145; // "BlockExplode"

    // The drawn body. Every creeper shows the same file, so one copy is read
    // at the first set-up and kept for the process (a copy per creeper would
    // leave a GL buffer behind at every level restart); not owned.
    QXOBJData* model = nullptr;
    bool rolling = false;      // rolls along its heading
    bool stunned = false;      // spins in place: after a hit, the lunge and the blast
    bool lunged = false;       // a creeper lunges once
    float headingAngle = 0.0f; // yaw of the drawn body
    float rollAngle = 0.0f;    // roll of the drawn body
    QXQuat displayOrientation{0.0f, 0.0f, 0.0f, 1.0f}; // drawn while rolling or stunned
    int32_t fuse = 0;      // passes until the blast after the lunge; 0 when not lit
    int32_t painTimer = 0; // passes of stun left after a hit
    QXVec4 lastPosition{0.0f, 0.0f, 0.0f, 1.0f}; // where the current stuck count began
    int32_t stuckCounter = 0;                    // path steps in a row without 2 units of progress
    int32_t activeCounter = 0;

    void setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
               int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
               int32_t upperY) override;
    // Body turn, the fuse, the AI loop, arena, base update.
    void update() override;
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderFigure(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;
    // The grid search with no cell blocked; an upward part when stuck.
    QXVec4 pathStep(const QXVec4& target) override;

    void idle() override {}
    void onSight() override;
    void search() override;
    void pursue() override;
    void attack() override; // the lunge, also on any contact with the player
    void attack2() override {}
    void attack3() override {}
    void hurt(int32_t /*amount*/) override {} // hits come through takeHit
    void die() override { dead = true; }
    float wanderSpeed() override { return 0.1f; }
    float chaseSpeed() override { return 0.2f; }
    float sightRange() override { return 250.0f; }

    void takeHit() override; // a missile or a charging Zealot from the side
    void selfExplode();      // the blast, once, and the creeper's removal

    // The model every creeper draws, read on first use (without uploading:
    // the first draw does that, when a GL context is sure to be current).
    static QXOBJData* sharedModel();
    // shown rolled as the ball is: its model or a stand-in.
    void drawBall(QXTransformations& transformations, QXProgram& program, const QXOBJData* shown);
};
