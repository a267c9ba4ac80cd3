// The contact rule table and the explosions. Rules are looked up by the
// unordered pair of kinds: each row names its two kinds in a fixed order and
// is applied with the objects in that order, whichever comes first in the
// record. Rules only queue removals, so an object a rule removes is still
// there for the later records of the pass. The player, pickups and blocks
// are reached by class only to read their fields; which rule applies is
// decided by kind alone.
#include "game/objects/RYInteractionRules.h"

#include <cmath> // Required for: std::trunc

#include "game/audio/RYSound.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYGameObject.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYPickup.h"
#include "game/physics/RYPhysicsGrid.h"
#include "game/physics/RYPhysicsObject.h"

namespace {

using Kind = RYObjectKind;
namespace Sound = RYContactSound;

const QXVec4 neighbourRing(1.0f, 1.0f, 1.0f, 1.0f); // the 26 cells around a block
// Bursts: a block set off by a missile (and two missiles meeting), a block of
// a chain batch, a blob shot down.
constexpr int32_t setOffBurst = 60;
constexpr int32_t chainBurst = 10;
constexpr float blockBurstSpeed = 6.0f;
constexpr int32_t blobBurst = 30;
constexpr float blobBurstSpeed = 4.0f;

// What the rule of a record sees: the world, and the record's second object,
// which is where two meeting missiles explode.
struct Contact {
    RYContactWorld& world;
    RYGameObject& recordB;
};

using RuleAction = void (*)(Contact& contact, RYGameObject& first, RYGameObject& second);

struct Rule {
    int32_t first;  // kind of the object the action gets first
    int32_t second; // kind of the other
    bool sideOnly;  // does nothing at all for a vertical contact
    RuleAction action;
};

void removeObject(RYContactWorld& world, const RYGameObject& object) {
    world.queueRemoval(object.id);
}

bool isMissile(int32_t kind) {
    return kind == Kind::BlockMissile || kind == Kind::RedMissile;
}

// Only a player character has health and timers; an object of kind Player
// that is not one (a stand-in in a tool) takes no hits.
RYMainCharacter* asPlayer(RYGameObject& object) {
    return dynamic_cast<RYMainCharacter*>(&object);
}

void hitPlayerIfAlive(RYGameObject& object) {
    RYMainCharacter* player = asPlayer(object);
    if (player && player->health > 0) player->takeHit();
}

// --- missiles and blocks

void destroyBoth(Contact& contact, RYGameObject& missile, RYGameObject& block) {
    playSound(Sound::BlockDestroy);
    removeObject(contact.world, missile);
    removeObject(contact.world, block);
}

void destroyMissiles(Contact& contact, RYGameObject& destroyMissile, RYGameObject& blockMissile) {
    playSound(Sound::BlueBlockHit);
    playSound(Sound::DestroyHit);
    removeObject(contact.world, destroyMissile);
    removeObject(contact.world, blockMissile);
}

void spendDestroyMissile(Contact& contact, RYGameObject& missile, RYGameObject& /*block*/) {
    playSound(Sound::DestroyHit);
    removeObject(contact.world, missile);
}

void removeFirst(Contact& contact, RYGameObject& missile, RYGameObject& /*other*/) {
    removeObject(contact.world, missile);
}

void swallowGrayMissile(Contact& contact, RYGameObject& missile, RYGameObject& /*block*/) {
    playSound(Sound::BlueBlockHit);
    removeObject(contact.world, missile);
}

void swallowRedMissile(Contact& contact, RYGameObject& missile, RYGameObject& /*block*/) {
    playSound(Sound::RedBlockHit);
    removeObject(contact.world, missile);
}

// A missile against the block colour it sets off. A block already set off
// and waiting for its batch ignores missiles (they are not spent either).
void setOff(Contact& contact, RYGameObject& missile, RYGameObject& target, int32_t hitSound) {
    RYBlock* block = dynamic_cast<RYBlock*>(&target);
    if (!block || block->exploded) return;
    block->hitPoints -= 1;
    if (block->hitPoints > 0) {
        removeObject(contact.world, missile);
        return;
    }
    playSound(hitSound);
    playSound(Sound::BlockExplode);
    block->exploded = true;
    const QXVec4 at = block->position;
    explode(contact.world, at, neighbourRing, true, contact.world.pendingExplosions);
    removeObject(contact.world, *block);
    contact.world.spawnBurst(setOffBurst, at, blockBurstSpeed);
    contact.world.spawnBlast(at, block->kind);
    removeObject(contact.world, missile);
}

void setOffByGray(Contact& contact, RYGameObject& missile, RYGameObject& block) {
    setOff(contact, missile, block, Sound::BlueBlockHit);
}

void setOffByRed(Contact& contact, RYGameObject& missile, RYGameObject& block) {
    setOff(contact, missile, block, Sound::RedBlockHit);
}

void missilesMeet(Contact& contact, RYGameObject& redMissile, RYGameObject& grayMissile) {
    playSound(Sound::BlueBlockHit);
    playSound(Sound::RedBlockHit);
    playSound(Sound::BlockExplode);
    const QXVec4 at = contact.recordB.position;
    explode(contact.world, at, neighbourRing, true, contact.world.pendingExplosions);
    removeObject(contact.world, redMissile);
    removeObject(contact.world, grayMissile);
    contact.world.spawnBurst(setOffBurst, at, blockBurstSpeed);
    contact.world.spawnBlast(at, 0);
}

// --- enemies, blocks and missiles

void zealotHitsWall(Contact& /*contact*/, RYGameObject& /*zealot*/, RYGameObject& /*block*/) {
    playSound(Sound::ZealotHitWall);
}

void zealotBreaksBlock(Contact& contact, RYGameObject& /*zealot*/, RYGameObject& block) {
    playSound(Sound::ZealotHitBlock);
    playSound(Sound::BlockDestroy);
    removeObject(contact.world, block);
}

// The missile stays: it was touched, so its own next update ends it.
void blobShot(Contact& contact, RYGameObject& /*missile*/, RYGameObject& blob) {
    playSound(Sound::BlueBlockHit);
    playSound(Sound::BlobDeath);
    contact.world.spawnBurst(blobBurst, blob.position, blobBurstSpeed);
    removeObject(contact.world, blob);
}

void hurtSecond(Contact& /*contact*/, RYGameObject& /*missile*/, RYGameObject& enemy) {
    enemy.hurt(1);
}

void zealotHurtsSecond(Contact& /*contact*/, RYGameObject& /*zealot*/, RYGameObject& enemy) {
    playSound(Sound::ZealotHit);
    enemy.hurt(1);
}

void zealotsCollide(Contact& /*contact*/, RYGameObject& zealot, RYGameObject& other) {
    playSound(Sound::ZealotHit);
    zealot.hurt(1);
    other.hurt(1);
}

void creeperHit(Contact& contact, RYGameObject& attacker, RYGameObject& creeper) {
    if (attacker.kind == Kind::ChargingZealot) playSound(Sound::ZealotHit);
    creeper.takeHit();
    // A missile that finishes a creeper is spent; one that only stuns it
    // ends itself in its next update.
    if (creeper.healthLeft() <= 0 && isMissile(attacker.kind))
        removeObject(contact.world, attacker);
}

// --- the player

void playerShot(Contact& /*contact*/, RYGameObject& /*missile*/, RYGameObject& player) {
    hitPlayerIfAlive(player);
}

void blobBitesPlayer(Contact& /*contact*/, RYGameObject& /*blob*/, RYGameObject& player) {
    playSound(Sound::BlobMelee);
    hitPlayerIfAlive(player);
}

void zealotHitsPlayer(Contact& /*contact*/, RYGameObject& /*zealot*/, RYGameObject& object) {
    RYMainCharacter* player = asPlayer(object);
    if (!player) return;
    // Silent while the player is invulnerable, so a charge grinding along
    // the player does not repeat the hit sound every pass.
    if (player->invulnerableTimer == 0) playSound(Sound::ZealotHit);
    if (player->health > 0) player->takeHit();
}

void creeperAttacks(Contact& /*contact*/, RYGameObject& creeper, RYGameObject& /*player*/) {
    creeper.attack();
}

void pickupTaken(Contact& contact, RYGameObject& object, RYGameObject& playerObject) {
    RYPickup* pickup = dynamic_cast<RYPickup*>(&object);
    RYMainCharacter* player = asPlayer(playerObject);
    // Kind Pickup is also the unused purple block, which has nothing to give.
    if (!pickup || !player) return;
    if (!pickup->give(*player)) return;
    playSound(Sound::ItemUp);
    removeObject(contact.world, *pickup);
}

void goalTouched(Contact& /*contact*/, RYGameObject& /*goal*/, RYGameObject& object) {
    playSound(Sound::Exit);
    if (RYMainCharacter* player = asPlayer(object)) player->goalReached = true;
}

const Rule rules[] = {
    {Kind::DestroyMissile, Kind::BlueBlock, false, destroyBoth},
    {Kind::DestroyMissile, Kind::RedBlock, false, destroyBoth},
    {Kind::DestroyMissile, Kind::BlockMissile, false, destroyMissiles},
    {Kind::DestroyMissile, Kind::InertBlock, true, spendDestroyMissile},
    {Kind::DestroyMissile, Kind::BlackBlock, false, spendDestroyMissile},
    {Kind::DestroyMissile, Kind::Pickup, false, removeFirst},
    {Kind::BlockMissile, Kind::BlackBlock, false, swallowGrayMissile},
    {Kind::RedMissile, Kind::BlackBlock, false, swallowRedMissile},
    {Kind::BlockMissile, Kind::RedBlock, false, setOffByGray},
    {Kind::RedMissile, Kind::BlueBlock, false, setOffByRed},
    {Kind::RedMissile, Kind::BlockMissile, false, missilesMeet},
    {Kind::BlockMissile, Kind::GoalBlock, false, removeFirst},
    {Kind::RedMissile, Kind::GoalBlock, false, removeFirst},

    {Kind::ChargingZealot, Kind::InertBlock, true, zealotHitsWall},
    {Kind::ChargingZealot, Kind::GreenBlock, true, zealotHitsWall},
    {Kind::ChargingZealot, Kind::YellowBlock, true, zealotHitsWall},
    {Kind::ChargingZealot, Kind::BlackBlock, true, zealotHitsWall},
    {Kind::ChargingZealot, Kind::RedBlock, true, zealotBreaksBlock},
    {Kind::ChargingZealot, Kind::BlueBlock, true, zealotBreaksBlock},
    {Kind::BlockMissile, Kind::Blob, false, blobShot},
    {Kind::BlockMissile, Kind::Zealot, true, hurtSecond},
    {Kind::BlockMissile, Kind::ChargingZealot, true, hurtSecond},
    {Kind::RedMissile, Kind::Zealot, true, hurtSecond},
    {Kind::RedMissile, Kind::ChargingZealot, true, hurtSecond},
    {Kind::BlockMissile, Kind::Anubis, true, hurtSecond},
    {Kind::RedMissile, Kind::Anubis, true, hurtSecond},
    {Kind::BlockMissile, Kind::Colossus, true, hurtSecond},
    {Kind::RedMissile, Kind::Colossus, true, hurtSecond},
    {Kind::BlockMissile, Kind::Creeper, true, creeperHit},
    {Kind::RedMissile, Kind::Creeper, true, creeperHit},
    {Kind::ChargingZealot, Kind::Creeper, true, creeperHit},
    {Kind::ChargingZealot, Kind::Anubis, true, zealotHurtsSecond},
    {Kind::ChargingZealot, Kind::Colossus, true, zealotHurtsSecond},
    {Kind::ChargingZealot, Kind::Zealot, true, zealotHurtsSecond},
    {Kind::ChargingZealot, Kind::ChargingZealot, true, zealotsCollide},

    {Kind::RedMissile, Kind::Player, true, playerShot},
    {Kind::Blob, Kind::Player, false, blobBitesPlayer},
    {Kind::ChargingZealot, Kind::Player, true, zealotHitsPlayer},
    {Kind::Creeper, Kind::Player, false, creeperAttacks},
    {Kind::Pickup, Kind::Player, false, pickupTaken},
    {Kind::GoalBlock, Kind::Player, false, goalTouched},
};

// At most one row matches an unordered pair of kinds.
void applyPairRule(Contact& contact, RYGameObject& a, RYGameObject& b, bool vertical) {
    for (const Rule& rule : rules) {
        RYGameObject* first = nullptr;
        RYGameObject* second = nullptr;
        if (a.kind == rule.first && b.kind == rule.second) {
            first = &a;
            second = &b;
        } else if (b.kind == rule.first && a.kind == rule.second) {
            first = &b;
            second = &a;
        } else {
            continue;
        }
        if (rule.sideOnly && vertical) return;
        rule.action(contact, *first, *second);
        return;
    }
}

float physicsHeight(const RYGameObject& object) {
    return object.physicsObject ? object.physicsObject->position.y : object.position.y;
}

// A whole number of cells up to the grid's own extent (farther cells are
// outside the grid anyway); -1, an empty range, for a negative or NaN radius.
int wholeCells(float radius, int gridCells) {
    if (!(radius >= 0.0f)) return -1;
    if (radius > static_cast<float>(gridCells)) return gridCells;
    return static_cast<int>(std::trunc(radius));
}

void explodeObject(RYContactWorld& world, RYGameObject& object, bool chain,
                   std::vector<int32_t>& list) {
    switch (object.kind) {
    case Kind::Player:
        hitPlayerIfAlive(object);
        break;
    case Kind::Zealot:
    case Kind::ChargingZealot:
    case Kind::Anubis:
        object.hurt(1);
        break;
    case Kind::RedBlock:
    case Kind::BlueBlock: {
        RYBlock* block = dynamic_cast<RYBlock*>(&object);
        if (!block || block->exploded) break;
        block->hitPoints -= 1;
        if (block->hitPoints > 0) break;
        // Marked at once, so a second explosion reaching it in the same
        // batch counts it only once.
        block->exploded = true;
        if (chain) {
            playSound(RYContactSound::BlockExplode);
            list.push_back(block->id);
        } else {
            playSound(RYContactSound::BlockDestroy);
            world.queueRemoval(block->id);
        }
        break;
    }
    default:
        break; // the Colossus, creepers, other blocks, missiles, pickups, basic enemies
    }
}

} // namespace

void applyContactRules(RYContactWorld& world, RYGameObject& a, RYGameObject& b, int32_t axis) {
    const bool vertical = axis == 1;
    Contact contact{world, b};
    applyPairRule(contact, a, b, vertical);
    if (!vertical) return;
    // The upper object of a vertical contact rests on the other; B wins a tie.
    (physicsHeight(a) > physicsHeight(b) ? a : b).supported = true;
}

void explode(RYContactWorld& world, const QXVec4& centre, const QXVec4& radius, bool chain,
             std::vector<int32_t>& list) {
    if (!world.contactGrid()) return;
    RYPhysicsGrid& grid = *world.contactGrid();
    const RYPhysicsCellIndex c = grid.cellIndex(centre);
    if (!grid.isValidIndex(c.i, c.j, c.k)) return;
    const int rx = wholeCells(radius.x, grid.nx);
    const int ry = wholeCells(radius.y, grid.ny);
    const int rz = wholeCells(radius.z, grid.nz);
    if (rx < 0 || ry < 0 || rz < 0) return;
    for (int dx = -rx; dx <= rx; ++dx) {
        for (int dy = -ry; dy <= ry; ++dy) {
            for (int dz = -rz; dz <= rz; ++dz) {
                if (dx == 0 && dy == 0 && dz == 0) continue;
                if (!grid.isValidIndex(c.i + dx, c.j + dy, c.k + dz)) continue;
                const RYPhysicsCell& cell = grid.cellAt(c.i + dx, c.j + dy, c.k + dz);
                for (int n = 0; n < cell.size(); ++n) {
                    // By number through the table: the cell holds physics
                    // records, the rules act on the game objects.
                    RYGameObject* object = world.findObject(cell.elements[n]->properties->number);
                    if (object) explodeObject(world, *object, chain, list);
                }
            }
        }
    }
}

void runExplosionBatch(RYContactWorld& world) {
    // Taken out first, so nothing the batch does can change the list it walks.
    std::vector<int32_t> batch;
    batch.swap(world.pendingExplosions);
    for (int32_t id : batch) {
        RYGameObject* block = world.findObject(id);
        if (!block) continue; // already removed by another rule
        const QXVec4 at = block->position;
        explode(world, at, neighbourRing, true, world.nextExplosions);
        world.queueRemoval(id);
        world.spawnBurst(chainBurst, at, blockBurstSpeed);
        world.spawnBlast(at, block->kind);
    }
    world.pendingExplosions.swap(world.nextExplosions);
    world.nextExplosions.clear();
}
