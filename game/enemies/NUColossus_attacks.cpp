// The Colossus's three attacks and what they do when they land: the laser
// (a beam of 30 steps, one every 6 passes after a 76-pass warm-up, each a
// burst and a chained explosion), the swing (an unchained explosion 4 cells
// wide on x and z) and the crushing blow (3 cells). Explosion radii are in
// whole cells around the Colossus's own cell, which is never reached.
#include "game/enemies/NUColossus.h"

#include "game/audio/RYSound.h"
#include "game/enemies/NUEnemyPieces.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYInteractionRules.h"
#include "game/objects/RYMainCharacter.h"

namespace {

const QXVec4 swingRadius(4.0f, 1.0f, 4.0f, 1.0f);
const QXVec4 crushRadius(3.0f, 1.0f, 3.0f, 1.0f);
const QXVec4 beamRadius(1.0f, 1.0f, 1.0f, 1.0f);
// One beam step in the Colossus's own frame: 8 ahead and 5 down.
const QXVec4 beamStepAhead(0.0f, -5.0f, 8.0f, 1.0f);

} // namespace

void NUColossus::beginAttack(int32_t type, int32_t startSound, int32_t stanceSet, int32_t passes) {
    attackType = type;
    playSound(startSound);
    NUEnemyPieces::beginGridAttack(*this, skeleton.get(), stanceSet, attackPause, attackTimer,
                                   passes, attackPush);
}

void NUColossus::attack() {
    beginAttack(Laser, attackStartSound, -1, laserPasses);
    // One beam at a time: a laser attack during a beam is sound and push only.
    if (laserSteps < beamSteps) return;
    playStanceSet(standToLaserSet);
    laserSteps = 0;
    laserClock = beamWarmUp;
    laserPoint = position + QXVec4(0.0f, beamStartHeight, 0.0f, 1.0f);
    laserStep = orientation.rotate(beamStepAhead);
}

void NUColossus::attack2() {
    beginAttack(Swing, swingSound, attack2Set, swingPasses);
}

void NUColossus::attack3() {
    beginAttack(Melee, meleeSound, attack1Set, meleePasses);
}

void NUColossus::landBlow() {
    switch (attackType) {
    case Laser:
        playSound(attackFireSound);
        break;
    case Swing:
        if (world) explode(*world, position, swingRadius, false, world->pendingExplosions);
        break;
    case Melee:
        playSound(crushSound);
        if (world) explode(*world, position, crushRadius, false, world->pendingExplosions);
        break;
    default:
        break;
    }
}

void NUColossus::stepBeam() {
    laserClock = 0;
    laserSteps += 1;
    laserPoint += laserStep;
    if (world) {
        world->spawnBurst(beamBurst, laserPoint, beamBurstSpeed);
        explode(*world, laserPoint, beamRadius, true, world->pendingExplosions);
    }
    playSound(laserFlySound);
    if (!player) return;
    if (lengthSquared(player->position - laserPoint) >= beamReachSquared) return;
    if (player->health > 0) player->takeHit();
    // The push comes also to a player already at 0: the beam throws the body.
    player->applyImpulse(QXVec4(laserStep.x, -laserStep.y, laserStep.z, 1.0f));
}
