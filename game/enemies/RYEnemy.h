// The simple block-shaped characters: the pet, the shooter, the yellow
// elevator and the blob, one class steered by distance tests against the
// player every pass (no path finding, no animation). Each is a 30-unit cube
// drawn with a block model. Distances are world units, compared squared;
// counters are passes. Made by the level script: position (and for an
// elevator startPosition and topLevel) written, added to the world, setUp.
#pragma once

#include <cstdint>

#include "engine/math/QXVec4.h"
#include "game/objects/RYGameObject.h"

struct QXOBJData;
struct RYMainCharacter;

struct RYEnemy : RYGameObject {
    enum Variant : int32_t { basic = 0, shooter = 1, elevator = 2, blob = 3 };

    static constexpr int32_t firstFireDelay = 200; // passes after set-up before the first shot
    static constexpr int32_t firePeriod = 20;      // passes between shots
    static constexpr int32_t liftPasses = 40;      // waiting with the player on top
    static constexpr int32_t greetingHops = 4;
    static constexpr int32_t waitLimit = 100000; // the wait counters stop here

    RYMainCharacter* player = nullptr;            // not owned: the player it reacts to
    int32_t variant = basic;                      // a Variant; other values act and look like basic
    int32_t fireCooldown = firstFireDelay;        // shooter: passes until it may fire
    QXVec4 startPosition{0.0f, 0.0f, 0.0f, 1.0f}; // elevator: its x and z are held here
    // Pet and blob lift sequence: -5 or less idle; 40..1 waiting; 0 lift on
    // the next supported pass; -1..-4 lifting.
    int32_t liftCounter = -5;
    int32_t liftWait = 0;  // passes since the last lift push or greeting hop
    int32_t climbWait = 0; // passes since the last climbing jump or greeting hop
    int32_t hopWait = 0;   // passes since the last greeting hop or climbing jump
    bool greeted = false;  // greeted the player; cleared when the player is far away
    int32_t hopsLeft = -5; // greeting hops still to do
    int32_t topLevel = 0;  // elevator: grid height at which it stops rising

    // Does the base init's work itself, with the cube body and the variant's
    // kind and mobility; the virtual init is never called for an enemy.
    void setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
               int32_t variant);
    void update() override;
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderFigure(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;

    // At a near standstill, a gentle pull to the centre of its cell (no
    // test of the ground below, unlike the player's).
    void brake();
    void fire(); // shooter: a gray missile from just in front of its face

private:
    void updateShooter(const QXVec4& d);
    void updateElevator(const QXVec4& d);
    void updatePet(const QXVec4& d);
    QXOBJData* model() const;
    // shown at the enemy's position and orientation: its model or a stand-in.
    void drawModel(QXTransformations& transformations, QXProgram& program, const QXOBJData* shown);
};
