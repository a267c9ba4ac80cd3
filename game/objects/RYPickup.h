// Ammo pickups: an immovable, spinning cube of one cell that refills one of
// the player's three missile counts when the player touches it (the pickup
// rule calls give, plays the sound and removes it). The three classes differ
// only in the count they fill and the model they show. Make the class, set
// position to any point of its cell, add it to the world, then init.
#pragma once

#include <cstdint>

#include "game/objects/RYGameObject.h"

struct QXOBJData;
struct RYMainCharacter;

struct RYPickup : RYGameObject {
    static constexpr int32_t ammoPerPickup = 20;
    static constexpr float spinStep = 0.01f; // radians per drawn frame

    float spin = 0.0f; // turn about the vertical axis, radians

    // Identity orientation, box of one cell, immovable, kind Pickup, snapped
    // to its cell's centre, then the shared set-up steps.
    void init(RYPhysicsWorld* physicsWorld, RYWorld* world) override;
    // Adds this pickup's ammo to the player; false (the pickup stays) when
    // the count is already full.
    virtual bool give(RYMainCharacter& player) = 0;

protected:
    // The shared drawing: one more spin step, then model at the pickup.
    void renderModel(QXTransformations& transformations, QXProgram& program,
                     const QXOBJData* model);
    // The shared give: count + 20 kept within 0..999; false when already 999 or more.
    static bool fill(int32_t& count);
};

struct NUDestroyAmmoPickup : RYPickup {
    bool give(RYMainCharacter& player) override; // destroyAmmo
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;
};

struct NUGrayAmmoPickup : RYPickup {
    bool give(RYMainCharacter& player) override; // grayAmmo
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;
};

struct NURedAmmoPickup : RYPickup {
    bool give(RYMainCharacter& player) override; // redAmmo
    void render(QXTransformations& transformations, QXProgram& program) override;
    void renderShadowCaster(QXTransformations& transformations, QXProgram& program) override;
};
