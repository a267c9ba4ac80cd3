// Drawing a basic enemy: its variant's block model at its position and
// orientation, by the drawing protocol of every model (push, translate,
// rotate, upload, draw, pop). A model slot not loaded yet draws nothing.
#include "game/enemies/RYEnemy.h"

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"

QXOBJData* RYEnemy::model() const {
    switch (variant) {
    case shooter:
        return RedBlockModel;
    case elevator:
        return YellowBlockModel;
    case blob:
        return PurpleBlockModel;
    default:
        return GreenBlockModel;
    }
}

void RYEnemy::render(QXTransformations& transformations, QXProgram& program) {
    QXOBJData* shown = model();
    transformations.matrixStack.push();
    transformations.matrixStack.translate(position);
    transformations.matrixStack.rotate(orientation);
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (shown) shown->draw(program);
    transformations.matrixStack.pop();
}
