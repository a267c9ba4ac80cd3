// The game state hash; see RYGameStateHash.h.
#include "game/tools/replay/RYGameStateHash.h"

#include <cstring>

#include "game/physics/RYPhysicsObject.h"
#include "game/scene/RYLevelScene.h"

namespace {

struct Fnv1a {
    uint64_t value = 14695981039346656037ull;

    void bytes(const void* data, size_t count) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < count; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    void add(int32_t v) { bytes(&v, sizeof v); }
    void add(uint64_t v) { bytes(&v, sizeof v); }
    void add(float v) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        bytes(&bits, sizeof bits);
    }
    void add(const QXVec4& v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
};

} // namespace

uint64_t gameStateHash(const RYLevelScene& scene) {
    Fnv1a hash;
    hash.add(scene.currentLevel);
    hash.add(scene.player.health);
    hash.add(scene.player.grayAmmo);
    hash.add(scene.player.redAmmo);
    hash.add(scene.player.destroyAmmo);
    // A draw of play more or less shows in the very next hash, long before
    // the patrol it moved reaches a different cell.
    hash.add(scene.world.playRandom.state);
    for (const auto& entry : scene.world.objects) {
        const RYGameObject* object = entry.second;
        hash.add(entry.first);
        if (object == nullptr) continue;
        hash.add(object->kind);
        hash.add(object->position);
        // An object without a physics record has no velocity of its own.
        if (object->physicsObject) hash.add(object->physicsObject->velocity);
    }
    return hash.value;
}
