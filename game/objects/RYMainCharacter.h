// The player's figure: a 28 x 30 x 28 box (centre at position, feet 15 below)
// that walks, jumps, fires missiles, takes hits and dies. It reads no input:
// the level input calls fire and jump, the scene pushes it, turns it and calls
// brake/animateMove/animateStop, the world's pass calls update and the
// contact rules call takeHit and set goalReached. Timers count passes (16 ms).
#pragma once

#include <cstdint>
#include <memory>

#include "game/objects/RYGameCharacter.h"

struct QXSkeleton;

struct RYMainCharacter : RYGameCharacter {
    static constexpr int32_t startHealth = 4;
    static constexpr int32_t maxAmmo = 999;
    static constexpr int32_t invulnerablePasses = 60; // after each hit
    static constexpr int32_t deathPasses = 150;       // from the fatal hit to deathFinished
    // Missile colours of fire(), as the level input passes them.
    static constexpr int32_t grayColour = 1;
    static constexpr int32_t redColour = 0;
    static constexpr int32_t destroyColour = 9;

    // Which column of the stance transitions the playing set falls in.
    enum class StanceGroup { Standing, Walking, Airborne, None };

    std::unique_ptr<QXSkeleton> skeleton; // owned; none when the character data is missing
    bool wasSupported = false;            // supported as seen at the previous update
    bool deathFinished = false;           // the death delay has run out; the scene restarts
    bool goalReached = false;             // set by the goal rule; the scene finishes the level
    bool dying = false;                   // the fatal hit happened (death given once)
    int32_t health = startHealth;         // the player acts only while it is above 0
    int32_t deathTimer = -1;              // passes until deathFinished; -1 when not counting
    int32_t invulnerableTimer = 0;        // passes during which takeHit is ignored
    int32_t grayAmmo = 0;                 // each count kept within 0..maxAmmo
    int32_t redAmmo = 0;
    int32_t destroyAmmo = 0;

    // Stance-set handles of the main character's choreography, looked up by
    // name at init (a name the choreography lacks gives set 0).
    int32_t standSet = 0;
    int32_t attack1Set = 0;
    int32_t attack2Set = 0;
    int32_t attackFlight1Set = 0;
    int32_t attackFlight2Set = 0;
    int32_t attackRun1Set = 0;
    int32_t attackRun2Set = 0;
    int32_t deathSet = 0;
    int32_t deadStandSet = 0;
    int32_t deathWalkSet = 0;
    int32_t deadWalkSet = 0;
    int32_t deathFlightSet = 0;
    int32_t deathFallSet = 0;
    int32_t landDeathSet = 0;
    int32_t deadLandSet = 0;
    int32_t jumpSet = 0;
    int32_t flightSet = 0;
    int32_t landSet = 0;
    int32_t painSet = 0;
    int32_t painFlightSet = 0;
    int32_t painWalkSet = 0;
    int32_t walkSet = 0;
    int32_t standToWalkSet = 0;
    int32_t walkToStandSet = 0;
    int32_t crankDatSet = 0;
    int32_t standToFlightSet = 0;

    float shadowClock = 0.0f; // radians the shadow has turned; one step per drawn frame

    RYMainCharacter();
    ~RYMainCharacter() override;

    // Box, flags, kind Player, the state above reset, a new skeleton of the
    // MainCharacter slots with its handles, then the shared set-up steps.
    void init(RYPhysicsWorld* physicsWorld, RYWorld* world) override;
    // Timers, arena, landing/leaving-ground stances, base update, the
    // orientation renormalised, one step of the skeleton.
    void update() override;
    // The figure at position and orientation, then its turning shadow on the
    // highest block below it (or on the floor).
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderFigure(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;

    void takeHit() override;   // one hit unless invulnerable; the fatal one starts dying
    void fire(int32_t colour); // grayColour, redColour or destroyColour; other values do nothing
    void jump();               // an impulse only when supported or low; sound and stance always
    void brake();              // at a near standstill, draws the player to its cell's centre
    void animateMove();        // the scene: a movement key is held, on the ground
    void animateStop();        // the scene: no movement key, on the ground; also landing
    void animateAttack();      // the stance transitions of the player itself
    void animatePain();
    void animateDeath();
    void animateJump();
    void animateLeaveGround();

    // Requests a stance set by handle from the skeleton (the choreography's
    // priorities decide); nothing without a skeleton.
    void playStanceSet(int32_t handle);
    int32_t currentStanceSet() const; // -1 without a skeleton
    StanceGroup currentGroup() const;
    // Where the shadow lies: 2 above the top of the highest block-like object
    // in the player's column at or below its layer, or 2 above the floor.
    float shadowHeight() const;
};
