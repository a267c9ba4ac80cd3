// The Anubis: set-up, the per-pass update with its pending shot, its
// behaviours in the AI loop, the shot itself, pain and death. The shot is
// timed by shotTimer rather than by the attack, so a pain (which zeroes
// the timer) can cancel it, and a dead Anubis never fires; the attack's
// 100-pass delay keeps it to one shot per attack.
#include "game/enemies/NUAnubis.h"

#include "engine/animation/QXSkeleton.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/audio/RYSound.h"
#include "game/enemies/NUEnemyPieces.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlockMissile.h"
#include "game/objects/RYGroundShadow.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYPickup.h"
#include "game/objects/RYShadowStandIn.h"

namespace Pieces = NUEnemyPieces;

namespace {

// Where the missile appears, in the Anubis's own frame: just below its face
// and in front of its box, so it does not start inside the shooter.
const QXVec4 muzzle(0.0f, -5.0f, 20.0f, 1.0f);

} // namespace

NUAnubis::NUAnubis() = default;
NUAnubis::~NUAnubis() = default;

void NUAnubis::setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
                     int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
                     int32_t upperY) {
    setUpBody(15.0f, 15.0f, 15.0f, 1.0f, RYObjectKind::Anubis);
    shotTimer = 0;
    health = startHealth;

    setUpIntelligence(physicsWorld, world, player, reserved, lowerX, lowerY, upperX, upperY);

    attackRanges[0] = shotRange;
    activeCounter = 0;
    Pieces::setUpFigure(*this, FortressEnemySkeleton, FortressEnemyChoreography);
}

void NUAnubis::update() {
    if (shotTimer > 0) {
        face();
        // The fatal hit leaves the timer running (only a pain zeroes it),
        // but a body on the ground must not fire.
        if (shotTimer == shotMoment && !dead) shoot();
        shotTimer -= 1;
    } else if (shotTimer == 0) {
        shotTimer = -1;
    }
    if (skeleton) skeleton->update();
    finishUpdate();
}

void NUAnubis::render(QXTransformations& transformations, QXProgram& program) {
    renderFigure(transformations, program);
    drawGroundShadow(transformations, program, physicsWorld, position, 0.0f, shadowSize);
}

void NUAnubis::renderFigure(QXTransformations& transformations, QXProgram& program) {
    Pieces::drawFigure(*this, skeleton.get(), transformations, program, drawnSize);
}

void NUAnubis::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    Pieces::drawFigure(*this, skeleton.get(), transformations, program, drawnSize, shadowStandIn);
}

void NUAnubis::idle() {
    playStanceSet(standSet);
}

void NUAnubis::onSight() {
    Pieces::sighted(*this, sightSound, sightPause);
}

void NUAnubis::search() {
    searchOnFoot(activeCounter, activeSound);
    animateWalk();
}

void NUAnubis::pursue() {
    pursueOnFoot(activeCounter, activeSound);
    animateWalk();
}

void NUAnubis::attack() {
    Pieces::beginGridAttack(*this, skeleton.get(), attack1Set, attackPause, shotTimer, attackPasses,
                            attackPush);
}

void NUAnubis::shoot() {
    playSound(shotSound);
    if (!world) return;
    RYBlockMissile* missile = new RYBlockMissile;
    missile->colour = missileColour;
    missile->position = position + orientation.rotate(muzzle);
    missile->orientation = orientation;
    world->addObject(missile);
    missile->init(physicsWorld, world);
}

void NUAnubis::hurt(int32_t amount) {
    Pieces::hurtBody(*this, amount, skeleton.get(), painSound, painSet, shotTimer);
}

void NUAnubis::die() {
    if (!Pieces::dieOnce(*this, skeleton.get(), deathSound, deathSet)) return;
    if (!world) return;
    NURedAmmoPickup* pickup = new NURedAmmoPickup;
    pickup->position = position;
    world->addObject(pickup);
    pickup->init(physicsWorld, world);
}

void NUAnubis::animateWalk() {
    Pieces::walkFigure(*this);
}

void NUAnubis::playStanceSet(int32_t handle) {
    Pieces::playStanceSet(skeleton.get(), handle);
}

int32_t NUAnubis::currentStanceSet() const {
    return Pieces::currentStanceSet(skeleton.get());
}
