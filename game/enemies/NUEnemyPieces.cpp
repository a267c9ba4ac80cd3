// The pieces of behaviour the Anubis, the Colossus and the creeper share.
// Directions are on the floor plane (y dropped) and unit length; stance
// requests go through the figure's priorities (the choreography's data), so
// a request may start, wait or be dropped.
#include "game/enemies/NUEnemyPieces.h"

#include <algorithm> // Required for: std::clamp
#include <cmath>     // Required for: std::sqrt
#include <cstdint>   // Required for: INT32_MIN, INT32_MAX

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/math/QXTransformations.h"
#include "game/audio/RYSound.h"
#include "game/enemies/VOIntelligence.h"
#include "game/objects/RYGroundShadow.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsObject.h"

namespace NUEnemyPieces {

namespace {

constexpr float feetBelowCentre = 15.0f; // a body centred in its layer stands on its bottom

} // namespace

void pushTowardPlayer(VOIntelligence& enemy, float factor) {
    if (!enemy.player) return;
    const float dx = enemy.player->position.x - enemy.position.x;
    const float dz = enemy.player->position.z - enemy.position.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    // Scaling a zero (or NaN) offset to length 1 would put NaN into the
    // velocity, and from there into the position.
    if (!(length > 0.0f)) return;
    enemy.applyImpulse(QXVec4(dx / length * factor, 0.0f, dz / length * factor, 1.0f));
}

std::unique_ptr<QXSkeleton> makeFigure(const QXQXSSkeletonData* skeletonData,
                                       QXQXAChoreographyManagerData* choreography) {
    if (!skeletonData || !choreography) return nullptr;
    return skeletonData->createSkeleton(*choreography);
}

int32_t stanceSetHandle(const QXQXAChoreographyManagerData* choreography, const char* name) {
    return choreography ? choreography->stanceSetIndex(name) : 0;
}

void playStanceSet(QXSkeleton* skeleton, int32_t handle) {
    if (skeleton) skeleton->requestStanceSet(handle);
}

int32_t currentStanceSet(const QXSkeleton* skeleton) {
    return skeleton ? skeleton->currentStanceSet() : -1;
}

void walkStance(QXSkeleton* skeleton, std::initializer_list<int32_t> from, int32_t standToWalk) {
    const int32_t current = currentStanceSet(skeleton);
    if (current < 0) return;
    for (int32_t handle : from) {
        if (handle != current) continue;
        playStanceSet(skeleton, standToWalk);
        return;
    }
}

void sighted(VOIntelligence& enemy, int32_t sightSound, int32_t pause) {
    playSound(sightSound);
    enemy.delay = pause;
    enemy.face();
}

void beginGridAttack(VOIntelligence& enemy, QXSkeleton* skeleton, int32_t stanceSet, int32_t pause,
                     int32_t& attackTimer, int32_t passes, float push) {
    if (enemy.player)
        enemy.heading = VOIntelligence::dominantAxis(enemy.player->position - enemy.position);
    enemy.face();
    enemy.centreInCell();
    if (stanceSet >= 0) playStanceSet(skeleton, stanceSet);
    enemy.delay = pause;
    enemy.attacking = false;
    attackTimer = passes;
    pushTowardPlayer(enemy, push);
}

void drawFigure(const RYGameObject& body, QXSkeleton* skeleton, QXTransformations& transformations,
                QXProgram& program, float size, QXModelSubstitute models) {
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(body.position);
    if (size != 1.0f) {
        stack.translate(QXVec4(0.0f, -feetBelowCentre, 0.0f, 1.0f));
        scaleTop(transformations, size);
        stack.translate(QXVec4(0.0f, feetBelowCentre, 0.0f, 1.0f));
    }
    stack.rotate(body.orientation);
    if (skeleton) skeleton->draw(transformations, program, models);
    stack.pop();
}

bool dieOnce(VOIntelligence& enemy, QXSkeleton* skeleton, int32_t deathSound, int32_t deathSet) {
    if (enemy.dead) return false;
    playSound(deathSound);
    enemy.dead = true;
    enemy.aiState = VOAiState::Dead;
    playStanceSet(skeleton, deathSet);
    enemy.collidable = false;
    enemy.gravity = false;
    if (enemy.physicsObject) enemy.physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    return true;
}

void hurtBody(VOIntelligence& enemy, int32_t amount, QXSkeleton* skeleton, int32_t painSound,
              int32_t painSet, int32_t& attackTimer) {
    // Held at the int limit: a body keeps being hit after death (explosions,
    // missiles on the same pass), and the count must not wrap to positive.
    const int64_t left = static_cast<int64_t>(enemy.health) - amount;
    enemy.health = static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
    if (enemy.health <= 0) {
        enemy.die();
        return;
    }
    playSound(painSound);
    playStanceSet(skeleton, painSet);
    attackTimer = 0;
}

} // namespace NUEnemyPieces
