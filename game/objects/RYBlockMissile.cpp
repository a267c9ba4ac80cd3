// A missile's flight and ending. The physics step pushes a stopped missile
// back out of what it hit, so the position it ends at lies in the cell in
// front of the obstacle, on the side it came from: that is where its block
// goes. Rules that consume a missile remove it in the contact's own pass;
// otherwise the touched flag makes the next update end it here.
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
        if (position.y > lowestBuildHeight && steps >= firstBuildStep && colour != destroyColour &&
            world) {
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
