// The shared operations of every game object. number is taken from the id
// the world gave the object (one counter for both), so the contact rules,
// which find objects by number, find them in any world of the process.
#include "game/objects/RYGameObject.h"

#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

void RYGameObject::init(RYPhysicsWorld* physicsWorld, RYWorld* world) {
    registerWith(physicsWorld, world);
}

void RYGameObject::registerWith(RYPhysicsWorld* physicsWorld, RYWorld* world) {
    this->world = world;
    this->physicsWorld = physicsWorld;
    // Every maker adds the object to the world just before its set-up, so the
    // id is the number the game's shared counter would give at this point.
    number = id;
    supported = false;
    touched = false;
    physicsObject = physicsWorld ? physicsWorld->registerObject(position, this) : nullptr;
}

void RYGameObject::update() {
    // The bottom of the box at or below the floor level (0), judged from the
    // position of the previous pass.
    supported = position.y + boxMin.y < 0.01f;
    touched = false;
    if (physicsObject) position.assignPoint(physicsObject->position);
}

void RYGameObject::keepInArena() {
    if (!physicsObject) return;
    QXVec4& p = physicsObject->position;
    if (p.x < arenaLow) p.x = arenaLow;
    if (p.z < arenaLow) p.z = arenaLow;
    if (p.x > arenaHigh) p.x = arenaHigh;
    if (p.z > arenaHigh) p.z = arenaHigh;
    if (p.y > arenaHigh) p.y = arenaHigh;
}

void RYGameObject::render(QXTransformations& /*transformations*/, QXProgram& /*program*/) {}

void RYGameObject::renderFigure(QXTransformations& /*transformations*/, QXProgram& /*program*/) {}

void RYGameObject::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    render(transformations, program);
}

void RYGameObject::applyImpulse(const QXVec4& impulse) {
    if (!physicsObject) return;
    QXVec4& v = physicsObject->velocity;
    v.x += impulse.x * mobility;
    v.y += impulse.y * mobility;
    v.z += impulse.z * mobility;
}

void RYGameObject::hurt(int32_t /*amount*/) {}

void RYGameObject::takeHit() {}

void RYGameObject::attack() {}

int32_t RYGameObject::healthLeft() const {
    return 1;
}
