// The game's answer to contacts: the rule for each pair of object kinds (the
// same in both orders of a record), the vertical-contact "supported" rule,
// explosions of red and blue blocks and the chain batch that spreads them one
// ring of cells every eleventh pass. Called from the world's per-frame pass
// (and by enemies' attacks, for explode); rules only queue removals. They
// reach the level only through RYContactWorld, so they never see the world.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/QXVec4.h"

struct RYGameObject;
struct RYPhysicsGrid;

// The level as the rules see it: the few operations they call, and the two
// lists of the chain reaction, which live with the level so that clearing it
// drops a chain in flight. The world (game/level/RYWorld.h) implements it.
struct RYContactWorld {
    std::vector<int32_t> pendingExplosions; // block ids of the next explosion batch
    std::vector<int32_t> nextExplosions;    // block ids the running batch reaches

    virtual RYGameObject* findObject(int32_t id) const = 0; // null when no object has that id
    // The object stays in the level, and in the pass, until the pass ends.
    virtual void queueRemoval(int32_t id) = 0;
    virtual void spawnBurst(int32_t count, const QXVec4& position, float speed) = 0;
    // The flash and the chips of a blast at position, for a block of kind
    // (0 for two missiles meeting): only what is drawn, so a world that
    // draws nothing may leave it out.
    virtual void spawnBlast(const QXVec4& /*position*/, int32_t /*kind*/) {}
    // The broad phase whose cells explosions search; null while the level
    // has no physics (an explosion then reaches nothing).
    virtual RYPhysicsGrid* contactGrid() = 0;

protected:
    ~RYContactWorld() = default; // never deleted through this base
};

// The sound effects of contacts, by their number in the sound table.
namespace RYContactSound {
constexpr int32_t ZealotHit = 125;
constexpr int32_t ZealotHitBlock = 126;
constexpr int32_t ZealotHitWall = 127;
constexpr int32_t BlueBlockHit = 140;
constexpr int32_t RedBlockHit = 141;
constexpr int32_t DestroyHit = 142;
constexpr int32_t BlockCreate = 143;
constexpr int32_t BlockDestroy = 144;
constexpr int32_t BlockExplode = 145;
constexpr int32_t ItemUp = 146;
constexpr int32_t BlobMelee = 155;
constexpr int32_t BlobDeath = 156;
constexpr int32_t Exit = 157;
} // namespace RYContactSound

// One collision record, after the pass has found A and B and set their
// touched flags: the pair's rule, then supported for the upper object of a
// vertical contact (axis 1). B is the record's second object.
void applyContactRules(RYContactWorld& world, RYGameObject& a, RYGameObject& b, int32_t axis);
// Sets off the red and blue blocks (and hurts the characters) in the cells
// around centre's cell, radius whole cells per axis; the centre's own cell is
// never visited and a centre outside the grid does nothing. Chained blocks
// are appended to list; unchained ones are removed at the end of the pass.
void explode(RYContactWorld& world, const QXVec4& centre, const QXVec4& radius, bool chain,
             std::vector<int32_t>& list);
// One batch of the chain reaction: every pending block explodes (if still in
// the world), the blocks it reaches become the next batch.
void runExplosionBatch(RYContactWorld& world);
