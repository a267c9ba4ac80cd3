// The level world's bookkeeping and its per-frame pass. The pass order is
// fixed: physics step, updates in id order, contact rules, explosion batch
// every eleventh pass, removals, particles, help triggers. Objects leave the
// table only in the removal step, so every collision record of a pass names
// objects that are still there.
#include "game/level/RYWorld.h"

#include <algorithm> // Required for: std::sort, std::unique

#include "game/objects/RYBlastEffects.h"
#include "game/objects/RYGameObject.h"
#include "game/objects/RYInteractionRules.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYParticlePool.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/script/RYLevelFileReader.h"

namespace {

// A chain explosion spreads one ring of cells per batch; a batch runs on the
// pass that finds the counter at this value, so every eleventh pass.
constexpr int32_t explosionBatchPeriod = 10;
// A help sign celebrates being found with a small burst.
constexpr int32_t helpBurstCount = 50;
constexpr float helpBurstSpeed = 5.0f;
constexpr uint64_t playStream = 0;
constexpr uint64_t looksStream = 1;

} // namespace

RYWorld::RYWorld()
    : particlePool(new RYParticlePool(looksRandom)), blasts(new RYBlastEffects(looksRandom)) {}

void RYWorld::seedPlay(uint32_t seed) {
    playRandom.seed(seed, playStream);
}

void RYWorld::seedLooks(uint32_t seed) {
    looksRandom.seed(seed, looksStream);
}

RYWorld::~RYWorld() {
    for (auto& entry : objects)
        if (entry.second != playerObject) delete entry.second;
}

void RYWorld::setUp(RYPhysicsWorld* physicsWorld, RYMainCharacter* player) {
    setUpWithPlayer(physicsWorld, player, player);
}

void RYWorld::setUpWithPlayer(RYPhysicsWorld* physicsWorld, RYMainCharacter* player,
                              RYGameObject* playerObject) {
    gridSize[0] = 20;
    gridSize[1] = 5;
    gridSize[2] = 20;
    this->physicsWorld = physicsWorld;
    this->player = player;
    this->playerObject = playerObject;
    levelFileReader.reset(new RYLevelFileReader);
    levelFileReader->world = this;
}

void RYWorld::addObject(RYGameObject* object) {
    object->id = nextId;
    objects[nextId] = object;
    ++nextId;
}

void RYWorld::queueRemoval(int32_t id) {
    removals.push_back(id);
}

RYGameObject* RYWorld::findObject(int32_t id) const {
    auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

void RYWorld::runPass() {
    if (physicsWorld) physicsWorld->step();
    // An object made during an update (a missile leaving a block) has the
    // highest id so far, so it is updated later in this same loop.
    for (auto& entry : objects)
        entry.second->update();
    handleCollisions();
    if (explosionCounter < explosionBatchPeriod) {
        ++explosionCounter;
    } else {
        runExplosionBatch(*this);
        explosionCounter = 0;
    }
    if (physicsWorld) physicsWorld->collisions.clear();
    carryOutRemovals();
    particlePool->update();
    blasts->update(physicsWorld);
    fireHelpTriggers();
}

void RYWorld::handleCollisions() {
    if (!physicsWorld) return;
    const auto& collisions = physicsWorld->collisions;
    const int records = collisions.size();
    for (int n = 0; n < records; ++n) {
        const RYPhysicsCollision& record = collisions.elements[n];
        RYGameObject* a = findObject(record.numberA);
        RYGameObject* b = findObject(record.numberB);
        // Cannot happen within one pass; a stray record is skipped, not followed.
        if (!a || !b) continue;
        a->touched = true;
        b->touched = true;
        applyContactRules(*this, *a, *b, record.axis);
    }
}

void RYWorld::carryOutRemovals() {
    std::sort(removals.begin(), removals.end());
    removals.erase(std::unique(removals.begin(), removals.end()), removals.end());
    for (int32_t id : removals) {
        auto found = objects.find(id);
        if (found == objects.end()) continue;
        RYGameObject* object = found->second;
        // The player lives for the whole game and belongs to the scene.
        if (object == playerObject) continue;
        if (physicsWorld) physicsWorld->unregisterObject(object->physicsObject);
        object->physicsObject = nullptr;
        objects.erase(found);
        delete object;
    }
    removals.clear();
}

void RYWorld::fireHelpTriggers() {
    if (!playerObject) return;
    const QXVec4& at = playerObject->position;
    for (RYHelpTrigger& trigger : helpTriggers) {
        if (!trigger.active) continue;
        const float dx = at.x - trigger.position.x;
        const float dy = at.y - trigger.position.y;
        const float dz = at.z - trigger.position.z;
        if (dx * dx + dy * dy + dz * dz >= trigger.radius * trigger.radius) continue;
        if (showHelpImage) showHelpImage(trigger.texture);
        trigger.active = false;
        spawnBurst(helpBurstCount, trigger.position, helpBurstSpeed);
    }
}

void RYWorld::spawnBurst(int32_t count, const QXVec4& position, float speed) {
    particlePool->spawnBurst(count, position, speed);
}

void RYWorld::spawnBlast(const QXVec4& position, int32_t kind) {
    blasts->spawn(position, kind);
}

RYPhysicsGrid* RYWorld::contactGrid() {
    return physicsWorld ? &physicsWorld->grid : nullptr;
}

void RYWorld::clearLevel() {
    for (auto& entry : objects)
        if (entry.second != playerObject) removals.push_back(entry.first);
    // Every record leaves the grid at once: taken out one by one, each
    // removal would scan every used cell, a cost that grows with the square
    // of the level's objects. The next step bins what is left anew.
    if (physicsWorld != nullptr) physicsWorld->grid.clearCells();
    carryOutRemovals();
    helpTriggers.clear();
    pendingExplosions.clear();
    nextExplosions.clear();
    blasts->clear();
    mood = 0;
    cameraTurns = 0;
}
