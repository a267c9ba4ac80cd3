// A missile's flight and ending. The physics step pushes a stopped missile
// back out of what it hit, so the position it ends at lies in the cell in
// front of the obstacle, on the side it came from: that is where its block
// goes. Rules that consume a missile remove it in the contact's own pass;
// otherwise the touched flag makes the next update end it here. A missile
// stopped by a body (an Anubis shot on the player) can end inside that
// body's cell; it then leaves no block, since a block there would hold the
// body inside solid ground.
#include "game/objects/RYBlockMissile.h"

#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYInteractionRules.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

constexpr int32_t destroyColour = 9;
constexpr int32_t redColour = 0;
constexpr int32_t enemyRedColour = 10;
// How deep a body must reach into a block's cell, on every axis, to be held
// by it. A body resting on or against the cell sinks into it by a fraction
// of a pass of gravity (0.3) before the physics step pushes it back; one
// reaching in by less than this is merely nudged out, as by any contact.
constexpr float holdDepth = 1.0f;

bool reachesIn(float lowA, float highA, float lowB, float highB) {
    return highA - lowB > holdDepth && highB - lowA > holdDepth;
}

// Whether a block centred at centre would hold a body: an object that walks
// under gravity (the player, an enemy, a pet). The physics step would
// throw such a body out of the block's nearest face, most of a cell in one
// pass, and between two blocks back again every pass after.
bool blockWouldHoldABody(const RYWorld& world, const QXVec4& centre) {
    constexpr float half = RYBlock::cellSize / 2.0f;
    for (const auto& entry : world.objects) {
        const RYGameObject* body = entry.second;
        if (!body || !body->gravity || !body->collidable || body->mobility <= 0.0f) continue;
        const QXVec4& at = body->physicsObject ? body->physicsObject->position : body->position;
        if (reachesIn(at.x + body->boxMin.x, at.x + body->boxMax.x, centre.x - half,
                      centre.x + half) &&
            reachesIn(at.y + body->boxMin.y, at.y + body->boxMax.y, centre.y - half,
                      centre.y + half) &&
            reachesIn(at.z + body->boxMin.z, at.z + body->boxMax.z, centre.z - half,
                      centre.z + half))
            return true;
    }
    return false;
}

} // namespace

int32_t missileKindForColour(int32_t colour) {
    if (colour == destroyColour) return RYObjectKind::DestroyMissile;
    if (colour == redColour || colour == enemyRedColour) return RYObjectKind::RedMissile;
    return RYObjectKind::BlockMissile;
}

void RYBlockMissile::init(RYPhysicsWorld* physicsWorld, RYWorld* world) {
    spin = 0.0f;
    alive = true;
    boxMin = QXVec4(-halfSize, -halfSize, -halfSize, 1.0f);
    boxMax = QXVec4(halfSize, halfSize, halfSize, 1.0f);
    mobility = speed;
    collidable = true;
    gravity = false;
    kind = missileKindForColour(colour);
    RYGameObject::init(physicsWorld, world);
    // Scaled by the mobility this is the flight speed; the physics world
    // damps only objects under gravity, so it is kept until a contact.
    applyImpulse(orientation.rotate(QXVec4(0.0f, 0.0f, 1.0f, 1.0f)));
    steps = 0;
}

void RYBlockMissile::update() {
    spin += spinStep;
    steps += 1;
    if (position.x < -outOfBounds || position.x > outOfBounds || position.z < -outOfBounds ||
        position.z > outOfBounds || position.y > outOfBounds)
        end();
    if (touched && alive) {
        // Each destroy missile registered in this missile's cell (a destroy
        // missile finds itself) takes the stopping point back by the physics
        // velocity once; the block, if any, is made where that leaves it.
        if (physicsObject && physicsWorld) {
            RYPhysicsGrid& grid = physicsWorld->grid;
            const RYPhysicsCellIndex cell = grid.cellIndex(physicsObject->position);
            if (grid.isValidIndex(cell.i, cell.j, cell.k)) {
                const RYPhysicsCell& objects = grid.cellAt(cell.i, cell.j, cell.k);
                for (int n = 0; n < objects.size(); ++n)
                    if (objects.elements[n]->properties->kind == RYObjectKind::DestroyMissile)
                        position -= physicsObject->velocity;
            }
        }
        const QXVec4 blockCentre(snapToCellCentre(position.x), snapToCellCentre(position.y),
                                 snapToCellCentre(position.z), 1.0f);
        if (position.y > lowestBuildHeight && steps >= firstBuildStep && colour != destroyColour &&
            world && !blockWouldHoldABody(*world, blockCentre)) {
            playSound(RYContactSound::BlockCreate);
            RYBlock* block = new RYBlock;
            block->position.assignPoint(position);
            world->addObject(block);
            block->setUp(physicsWorld, colour, world);
        }
        if (kind == RYObjectKind::BlockMissile)
            playSound(RYContactSound::BlueBlockHit);
        else if (kind == RYObjectKind::DestroyMissile)
            playSound(RYContactSound::DestroyHit);
        else if (kind == RYObjectKind::RedMissile)
            playSound(RYContactSound::RedBlockHit);
        end();
    }
    previousPosition.assignPoint(position);
    if (alive) RYGameObject::update();
}

void RYBlockMissile::end() {
    collidable = false;
    alive = false;
    if (world) world->queueRemoval(id);
}
