// Ammo pickups: set-up, the spinning drawing and give. A pickup never moves;
// it turns only because its render runs once per drawn frame. give caps each
// count at 999 and refuses a full one, so a pickup the player cannot use stays.
#include "game/objects/RYPickup.h"

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYShadowStandIn.h"

// Turns a placed object into a cell-sized obstacle that hands out ammo. init sets the box, flags
// and snapped position before the shared set-up runs, so that set-up sees final values. Afterwards
// each class's give passes one player count to fill, and its two drawing methods pass a model, or
// that model's shadow box, to renderModel.
void RYPickup::init(RYPhysicsWorld* physicsWorld, RYWorld* world) {
    const float half = RYBlock::cellSize / 2.0f;
    spin = 0.0f;
    orientation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f);
    boxMin = QXVec4(-half, -half, -half, 1.0f);
    boxMax = QXVec4(half, half, half, 1.0f);
    // Zero mobility makes the physics step skip integration and leaves the whole separation to the
    // object touching it, while collidable still gets the contact recorded.
    mobility = 0.0f;
    collidable = true;
    gravity = false;
    kind = RYObjectKind::Pickup;
    position.x = snapToCellCentre(position.x);
    position.y = snapToCellCentre(position.y);
    position.z = snapToCellCentre(position.z);
    RYGameObject::init(physicsWorld, world);
}

// Changes the caller's count in place: 990 becomes 1010, is cut to 999 and returns true; 999
// returns false untouched. A count of -30 becomes -10, then 0.
bool RYPickup::fill(int32_t& count) {
    if (count >= RYMainCharacter::maxAmmo) return false;
    count += ammoPerPickup; // count < 999 here, so this cannot overflow
    if (count > RYMainCharacter::maxAmmo) count = RYMainCharacter::maxAmmo;
    if (count < 0) count = 0;
    return true;
}

void RYPickup::renderModel(QXTransformations& transformations, QXProgram& program,
                           const QXOBJData* model) {
    // At 0.01 radians a call, a full turn takes about 628 calls.
    spin += spinStep;
    orientation = QXQuat(spin, 0.0f, 1.0f, 0.0f);
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    // Translating before rotating turns the model about its own centre; the reverse order would
    // swing it around the origin.
    stack.translate(position);
    stack.rotate(orientation);
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (model) model->draw(program);
    stack.pop();
}

bool NUDestroyAmmoPickup::give(RYMainCharacter& player) {
    return fill(player.destroyAmmo);
}

void NUDestroyAmmoPickup::render(QXTransformations& transformations, QXProgram& program) {
    renderModel(transformations, program, DestroyAmmoModel);
}

void NUDestroyAmmoPickup::renderShadowCaster(QXTransformations& transformations,
                                             QXProgram& program) {
    renderModel(transformations, program, shadowStandIn(DestroyAmmoModel));
}

bool NUGrayAmmoPickup::give(RYMainCharacter& player) {
    return fill(player.grayAmmo);
}

void NUGrayAmmoPickup::render(QXTransformations& transformations, QXProgram& program) {
    // The gray count's pickup shows the blue model, and its shadow box comes from that same model.
    renderModel(transformations, program, BlueAmmoModel);
}

void NUGrayAmmoPickup::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    renderModel(transformations, program, shadowStandIn(BlueAmmoModel));
}

bool NURedAmmoPickup::give(RYMainCharacter& player) {
    return fill(player.redAmmo);
}

void NURedAmmoPickup::render(QXTransformations& transformations, QXProgram& program) {
    renderModel(transformations, program, RedAmmoModel);
}

void NURedAmmoPickup::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    renderModel(transformations, program, shadowStandIn(RedAmmoModel));
}
