// The charging enemy: it wanders its patrol area until it sees the player,
// closes in along the grid, and once lined up within 120 winds up for 50
// passes, then rushes along one grid axis at where the player stood when
// the wind-up began. For 30 passes after the charge it is a ChargingZealot
// (it breaks red and blue blocks and hurts what it runs into), then stays
// passive until 150 passes after the charge. Three hits kill it; it drops
// destroy ammo and its body stays. Timers count passes, -1 when idle.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/QXVec4.h"
#include "engine/model/QXModelSubstitute.h"
#include "game/enemies/VOIntelligence.h"

struct QXSkeleton;

struct VOZealot : VOIntelligence {
    static constexpr float drawnSize =
        1.6f; // the figure drawn bigger than its box, to read from afar
    static constexpr float shadowSize = 1.5f; // its ground shadow, against the player's disc

    static constexpr int32_t windUpPasses = 50;
    static constexpr int32_t chargePasses = 30; // as a ChargingZealot
    static constexpr int32_t chargePause = 150; // passes without decisions after a charge
    static constexpr int32_t sightPause = 100;  // passes without decisions after the first sighting
    static constexpr float chargeImpulse = 90.0f; // x mobility 0.2: 18 per pass along one axis

    int32_t chargeTimer = 0;                     // passes left as a ChargingZealot
    int32_t prepTimer = -1;                      // passes left before the charge
    QXVec4 chargeTarget{0.0f, 0.0f, 0.0f, 1.0f}; // where the player stood as the wind-up began
    bool attackStarted = false;                  // the wind-up has begun
    std::unique_ptr<QXSkeleton> skeleton;        // owned; none without the character data
    int32_t activeCounter = 0;                   // passes toward the recurring active sound

    // Stance-set handles of the PrismaticEnemy choreography, looked up by
    // name at set-up (a name the choreography lacks gives set 0).
    int32_t standSet = 0;
    int32_t spawnSet = 0;
    int32_t spawnToStandSet = 0;
    int32_t attackSet = 0;
    int32_t flightAttackSet = 0;
    int32_t attackReturnSet = 0;
    int32_t deathSet = 0;
    int32_t deadSet = 0;
    int32_t painSet = 0;
    int32_t walkSet = 0;
    int32_t standToWalkSet = 0;
    int32_t walkToStandSet = 0;

    VOZealot();
    ~VOZealot() override;

    void update() override;
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderFigure(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;
    void setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
               int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
               int32_t upperY) override;
    void idle() override;
    void onSight() override;
    void search() override;
    void pursue() override;
    void attack() override; // starts the wind-up; holds the cell centre meanwhile
    void attack2() override {}
    void attack3() override {}
    void hurt(int32_t amount) override;
    void die() override;
    float wanderSpeed() override { return 0.3f; }
    float chaseSpeed() override { return 0.5f; }
    float sightRange() override { return 360.0f; }

    void charge(const QXVec4& target); // one strong push along the grid axis toward target
    void animateAttack();
    void animatePain();
    void animateWalk();

    // Requests a stance set by handle (the choreography's priorities decide);
    // nothing without a skeleton.
    void playStanceSet(int32_t handle);
    int32_t currentStanceSet() const; // -1 without a skeleton

private:
    // The skeleton drawn bigger about its feet, each bone's model replaced by
    // models' where that is given.
    void drawSkeleton(QXTransformations& transformations, QXProgram& program,
                      QXModelSubstitute models);
};
