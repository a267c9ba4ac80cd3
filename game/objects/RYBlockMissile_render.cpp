// Drawing a missile: the head turning one way about the flight axis and the
// tail the other way, both from the shared missile models. Hidden for its
// first two passes, while it is still inside the figure that fired it.
#include "game/objects/RYBlockMissile.h"

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"

void RYBlockMissile::render(QXTransformations& transformations, QXProgram& program) {
    if (!alive || steps < firstDrawnStep) return;
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(position);
    stack.rotate(orientation);
    stack.rotate(QXQuat(spin, 0.0f, 0.0f, 1.0f));
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (MissileHeadModel) MissileHeadModel->draw(program);
    // Relative to the head: the tail ends up turned by -spin.
    stack.rotate(QXQuat(-2.0f * spin, 0.0f, 0.0f, 1.0f));
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (MissileTailModel) MissileTailModel->draw(program);
    stack.pop();
}
