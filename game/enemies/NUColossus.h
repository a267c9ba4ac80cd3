// The Colossus, the boss: a 90-unit body with 50 health that sees the player
// anywhere within 1000 and runs straight at it, off the grid. Lined up, it
// attacks by distance: a laser beam walking forward and down from 50 above
// its centre (200..300), a swing (100..150) or a crushing blow (up to 100).
// Explosions do not hurt it. Timers count passes; a beam runs on its own
// clock, also after the Colossus is hurt or dies.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/QXVec4.h"
#include "game/enemies/VOIntelligence.h"

struct QXSkeleton;

struct NUColossus : VOIntelligence {
    static constexpr float shadowSize = 2.6f; // its ground shadow, against the player's disc

    enum AttackType : int32_t { NoAttack = 0, Laser = 1, Swing = 2, Melee = 3 };

    static constexpr int32_t startHealth = 50;
    static constexpr int32_t blowMoment = 10;   // the blow lands when attackTimer reads this
    static constexpr int32_t attackPause = 100; // passes without decisions after an attack
    static constexpr int32_t sightPause = 10;
    static constexpr float attackPush = 0.2f;
    static constexpr int32_t laserPasses = 80; // attackTimer of the laser and of the blow
    static constexpr int32_t swingPasses = 50;
    static constexpr int32_t meleePasses = 80;
    static constexpr int32_t beamSteps = 30;        // steps of one beam
    static constexpr int32_t beamWarmUp = -70;      // laserClock when a beam starts
    static constexpr int32_t beamStepPeriod = 5;    // a step when laserClock passes this
    static constexpr float beamStartHeight = 50.0f; // above the centre
    static constexpr int32_t beamBurst = 50;        // particles per step
    static constexpr float beamBurstSpeed = 5.0f;
    static constexpr float beamReachSquared = 5625.0f; // the player within 75 of a step is hit

    // Sound numbers.
    static constexpr int32_t sightSound = 158;
    static constexpr int32_t activeSound = 159;
    static constexpr int32_t attackStartSound = 160;
    static constexpr int32_t attackFireSound = 161;
    static constexpr int32_t laserFlySound = 162;
    static constexpr int32_t meleeSound = 163;
    static constexpr int32_t crushSound = 164;
    static constexpr int32_t swingSound = 165;
    static constexpr int32_t painSound = 166;
    static constexpr int32_t deathSound = 167;

    int32_t attackType = NoAttack;             // the attack under way
    int32_t laserClock = 0;                    // passes since the last beam step
    int32_t laserSteps = beamSteps;            // steps taken; the beam runs while below 30
    QXVec4 laserPoint{0.0f, 0.0f, 0.0f, 1.0f}; // the beam's current point
    QXVec4 laserStep{0.0f, 0.0f, 0.0f, 1.0f};  // the beam's move per step: 8 ahead, 5 down
    int32_t attackTimer = 0;                   // passes left in the attack; -1 when idle
    std::unique_ptr<QXSkeleton> skeleton;      // owned; none when the character data is missing
    int32_t activeCounter = 0;
    // Stance-set handles of the FinalBoss choreography.
    int32_t standSet = 0;
    int32_t attack1Set = 0;
    int32_t attack2Set = 0;
    int32_t attack3Set = 0;
    int32_t standToLaserSet = 0;
    int32_t laserSet = 0;
    int32_t laserToStandSet = 0;
    int32_t deathSet = 0;
    int32_t deadSet = 0;
    int32_t painSet = 0;
    int32_t walkSet = 0;
    int32_t standToWalkSet = 0;
    int32_t walkToStandSet = 0;

    NUColossus();
    ~NUColossus() override;

    void setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
               int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
               int32_t upperY) override;
    // The pending blow, the beam, the figure's playback, the AI loop, arena, base update.
    void update() override;
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderFigure(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;

    void idle() override;
    void onSight() override;
    void search() override;
    void pursue() override;  // straight at the player at any angle, no path search
    void attack() override;  // laser
    void attack2() override; // swing
    void attack3() override; // melee
    void hurt(int32_t amount) override;
    void die() override;
    float wanderSpeed() override { return 0.1f; }
    float chaseSpeed() override { return 0.15f; }
    float sightRange() override { return 1000.0f; }
    bool canSee() override { return true; }

    void animateWalk(); // the walk-stance test
    void playStanceSet(int32_t handle);
    int32_t currentStanceSet() const; // -1 without a figure

private:
    // The opening shared by the three attacks; the stance is requested only
    // when stanceSet is not negative.
    void beginAttack(int32_t type, int32_t startSound, int32_t stanceSet, int32_t passes);
    void landBlow(); // what attackTimer reading 10 does for the attack under way
    void stepBeam(); // one beam step: burst, chained explosion, the player hit and pushed
};
