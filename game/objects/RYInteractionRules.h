// The game's answer to contacts: the rule for each pair of object kinds (the
// same in both orders of a record), the vertical-contact "supported" rule,
// explosions of red and blue blocks and the chain batch that spreads them one
// ring of cells every eleventh pass. Called from the world's per-frame pass
// (and by enemies' attacks, for explode); rules only queue removals.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/QXVec4.h"

struct RYGameObject;
struct RYWorld;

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
void applyContactRules(RYWorld& world, RYGameObject& a, RYGameObject& b, int32_t axis);
// Sets off the red and blue blocks (and hurts the characters) in the cells
// around centre's cell, radius whole cells per axis; the centre's own cell is
// never visited and a centre outside the grid does nothing. Chained blocks
// are appended to list; unchained ones are removed at the end of the pass.
void explode(RYWorld& world, const QXVec4& centre, const QXVec4& radius, bool chain,
             std::vector<int32_t>& list);
// One batch of the chain reaction: every pending block explodes (if still in
// the world), the blocks it reaches become the next batch.
void runExplosionBatch(RYWorld& world);
