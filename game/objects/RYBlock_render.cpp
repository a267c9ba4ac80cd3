// Drawing a block: the shared model of its colour at its position and
// orientation, by the drawing protocol of every model (push, translate,
// rotate, upload, draw, pop). A model slot not loaded yet draws nothing.
#include "game/objects/RYBlock.h"

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"

void RYBlock::render(QXTransformations& transformations, QXProgram& program) {
    QXOBJData* model = *blockModelSlot(colour);
    transformations.matrixStack.push();
    transformations.matrixStack.translate(position);
    transformations.matrixStack.rotate(orientation);
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (model) model->draw(program);
    transformations.matrixStack.pop();
}
