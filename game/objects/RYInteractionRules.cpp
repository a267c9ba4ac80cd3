// Contact rules and explosions: the stages of the world's pass that give
// contacts their game meaning. Until the rule table lands here only the
// supported rule of vertical contacts applies; explosions set nothing off.
#include "game/objects/RYInteractionRules.h"

#include "game/objects/RYGameObject.h"
#include "game/physics/RYPhysicsObject.h"

void applyContactRules(RYWorld& /*world*/, RYGameObject& a, RYGameObject& b, int32_t axis) {
    if (axis != 1) return;
    // The upper object of a vertical contact rests on the other; B wins a tie.
    const float ya = a.physicsObject ? a.physicsObject->position.y : a.position.y;
    const float yb = b.physicsObject ? b.physicsObject->position.y : b.position.y;
    (ya > yb ? a : b).supported = true;
}

void explode(RYWorld& /*world*/, const QXVec4& /*centre*/, const QXVec4& /*radius*/, bool /*chain*/,
             std::vector<int32_t>& /*list*/) {}

void runExplosionBatch(RYWorld& /*world*/) {}
