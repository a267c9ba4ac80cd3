// The game's answer to contacts: the rule for each pair of object kinds, the
// vertical-contact "supported" rule, explosions of red and blue blocks and the
// chain batch that spreads them. Called from the world's per-frame pass only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/QXVec4.h"

struct RYGameObject;
struct RYWorld;

// One collision record, after the pass has found A and B and set their
// touched flags: the pair's rule, then supported for the upper object of a
// vertical contact (axis 1).
void applyContactRules(RYWorld& world, RYGameObject& a, RYGameObject& b, int32_t axis);
// Sets off the red and blue blocks (and hurts the characters) in the cells
// around centre's cell, radius whole cells per axis; the centre's own cell is
// never visited. Chained blocks are appended to list, unchained ones removed.
void explode(RYWorld& world, const QXVec4& centre, const QXVec4& radius, bool chain,
             std::vector<int32_t>& list);
// One batch of the chain reaction: every pending block explodes, the blocks
// it reaches become the next batch.
void runExplosionBatch(RYWorld& world);
