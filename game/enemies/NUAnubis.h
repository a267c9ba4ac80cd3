// The Anubis, the shooter: walks the grid toward the player and, lined up
// within 150 units, holds its cell and fires one red missile along the grid
// axis on the 51st update after the attack began. Four hits kill it; it
// drops a red-ammo pickup and its body stays. Timers count passes; the
// level script makes it at a cell centre, adds it to the world, then setUp.
#pragma once

#include <cstdint>
#include <memory>

#include "game/enemies/VOIntelligence.h"

struct QXSkeleton;

struct NUAnubis : VOIntelligence {
    static constexpr float drawnSize =
        1.4f; // the figure drawn bigger than its box, to read from afar
    static constexpr float shadowSize = 1.3f; // its ground shadow, against the player's disc

    static constexpr int32_t startHealth = 4;
    static constexpr float shotRange = 150.0f;
    static constexpr int32_t attackPasses = 60;  // shotTimer at the attack
    static constexpr int32_t shotMoment = 10;    // the shot leaves when shotTimer reads this
    static constexpr int32_t attackPause = 100;  // passes without decisions after an attack
    static constexpr int32_t sightPause = 10;    // after the first sighting
    static constexpr float attackPush = 0.2f;    // toward the player, as the shot is aimed
    static constexpr int32_t missileColour = 10; // makes a RedMissile

    // Sound numbers.
    static constexpr int32_t sightSound = 130;
    static constexpr int32_t activeSound = 131;
    static constexpr int32_t shotSound = 132;
    static constexpr int32_t painSound = 133;
    static constexpr int32_t deathSound = 134;

    int32_t shotTimer = 0;                // passes left in the attack; -1 when idle
    std::unique_ptr<QXSkeleton> skeleton; // owned; none when the character data is missing
    int32_t activeCounter = 0;            // searches and pursuits since the last active sound
    // Stance-set handles of the FortressEnemy choreography.
    int32_t standSet = 0;
    int32_t attack1Set = 0;
    int32_t attack2Set = 0;
    int32_t deathSet = 0;
    int32_t deadSet = 0;
    int32_t painSet = 0;
    int32_t walkSet = 0;
    int32_t standToWalkSet = 0;
    int32_t walkToStandSet = 0;

    NUAnubis();
    ~NUAnubis() override;

    void setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
               int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
               int32_t upperY) override;
    // The pending shot, the figure's playback, the AI loop, arena, base update.
    void update() override;
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderFigure(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;

    void idle() override;
    void onSight() override;
    void search() override;
    void pursue() override;
    void attack() override; // aims along the grid axis; the shot follows 50 updates later
    void attack2() override {}
    void attack3() override {}
    void hurt(int32_t amount) override;
    void die() override; // once: death stance, and a red-ammo pickup where it fell
    float wanderSpeed() override { return 0.1f; }
    float chaseSpeed() override { return 0.15f; }
    float sightRange() override { return 250.0f; }

    void shoot();       // a red missile from just in front of its face
    void animateWalk(); // the walk-stance test
    void playStanceSet(int32_t handle);
    int32_t currentStanceSet() const; // -1 without a figure
};
