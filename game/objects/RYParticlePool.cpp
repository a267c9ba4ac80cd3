// The particle pool's operations. Until the particles land a burst shows
// nothing and the update has nothing to move.
#include "game/objects/RYParticlePool.h"

void RYParticlePool::spawnBurst(int32_t /*count*/, const QXVec4& /*position*/, float /*speed*/) {}

void RYParticlePool::update() {}
