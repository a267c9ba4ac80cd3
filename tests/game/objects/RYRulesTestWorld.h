// Shared by the missile, pickup and contact-rule tests: a level world set up
// as the game sets it up (physics box 0..600, gravity 0.3 down, cells of
// 30), with the real player parked in a far corner, makers for every object
// the rules know, and stand-ins for the enemy classes that count what the
// rules do to them. Sounds are watched through the sound code's record of
// requested numbers; no audio device is opened.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "game/assets/RYAssets.h"
#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYBlockMissile.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYParticlePool.h"
#include "game/objects/RYPickup.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace rules_test {

// An enemy as the rules see it: a kind and the operations they call.
struct TestCharacter : RYGameObject {
    int32_t hurtTotal = 0; // sum of the hurt amounts
    int32_t takeHits = 0;
    int32_t attacks = 0;
    int32_t health = 1;

    void hurt(int32_t amount) override { hurtTotal += amount; }
    void takeHit() override {
        ++takeHits;
        --health;
    }
    void attack() override { ++attacks; }
    int32_t healthLeft() const override { return health; }
};

// Facing +x: the missile's local +z turned a quarter about y.
inline QXQuat facingPlusX() {
    return QXQuat(1.5707964f, 0.0f, 1.0f, 0.0f);
}

struct RulesWorld {
    RYPhysicsWorld physics;
    RYMainCharacter player;
    RYWorld world;

    RulesWorld() {
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.setUp(&physics, &player);
        player.position = QXVec4(555, 15, 555, 1);
        world.addObject(&player);
        player.init(&physics, &world);
        createParticleColourRamp();
        clearRequestedSounds();
    }

    // Back to a fresh level: objects but the player gone, the player as
    // after its set-up, no particles, lists, records or sounds.
    void reset() {
        world.clearLevel();
        world.explosionCounter = 0;
        world.removals.clear();
        physics.collisions.clear();
        for (RYParticleEmitter& emitter : world.particlePool->emitters)
            emitter.active = false;
        player.health = RYMainCharacter::startHealth;
        player.invulnerableTimer = 0;
        player.dying = false;
        player.deathTimer = -1;
        player.goalReached = false;
        player.grayAmmo = player.redAmmo = player.destroyAmmo = 0;
        player.supported = player.touched = false;
        player.position = QXVec4(555, 15, 555, 1);
        player.physicsObject->position = player.position;
        player.physicsObject->velocity = QXVec4(0, 0, 0, 1);
        clearRequestedSounds();
    }

    RYBlock* block(const QXVec4& at, int32_t colour) {
        RYBlock* block = new RYBlock;
        block->position = at;
        world.addObject(block);
        block->setUp(&physics, colour, &world);
        return block;
    }
    // The block centred in cell (i, j, k).
    RYBlock* blockInCell(int i, int j, int k, int32_t colour) {
        return block(QXVec4(i * 30.0f + 15, j * 30.0f + 15, k * 30.0f + 15, 1), colour);
    }

    RYBlockMissile* missile(int32_t colour, const QXVec4& at, const QXQuat& facing) {
        RYBlockMissile* missile = new RYBlockMissile;
        missile->colour = colour;
        missile->position = at;
        missile->orientation = facing;
        world.addObject(missile);
        missile->init(&physics, &world);
        return missile;
    }

    template <class Pickup> Pickup* pickup(const QXVec4& at) {
        Pickup* pickup = new Pickup;
        pickup->position = at;
        world.addObject(pickup);
        pickup->init(&physics, &world);
        return pickup;
    }

    TestCharacter* character(int32_t kind, const QXVec4& at, int32_t health = 1) {
        TestCharacter* character = new TestCharacter;
        character->kind = kind;
        character->health = health;
        character->boxMin = QXVec4(-14, -15, -14, 1);
        character->boxMax = QXVec4(14, 15, 14, 1);
        character->collidable = true;
        character->position = at;
        world.addObject(character);
        character->init(&physics, &world);
        return character;
    }

    // By id: a removed object's memory may hold a new object by now.
    bool present(int32_t id) const { return world.findObject(id) != nullptr; }

    void passes(int count) {
        for (int n = 0; n < count; ++n)
            world.runPass();
    }

    int32_t count(int32_t sound) const {
        int32_t n = 0;
        for (int32_t played : requestedSounds())
            if (played == sound) ++n;
        return n;
    }

    // The objects of kind in the table, in id order.
    std::vector<RYGameObject*> ofKind(int32_t kind) const {
        std::vector<RYGameObject*> found;
        for (const auto& entry : world.objects)
            if (entry.second->kind == kind) found.push_back(entry.second);
        return found;
    }
};

} // namespace rules_test
