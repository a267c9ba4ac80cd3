// Drawing a basic enemy: its variant's block model at its position and
// orientation, by the drawing protocol of every model (push, translate,
// rotate, upload, draw, pop). A model slot not loaded yet draws nothing.
#include "game/enemies/RYEnemy.h"

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"
#include "game/objects/RYGroundShadow.h"
#include "game/objects/RYShadowStandIn.h"

namespace {

constexpr float shadowSize = 1.7f;
// Beyond this distance from the eye a blob is drawn with fewer facets: the
// camera keeps the player about 390 away, so the blobs beside and before the
// player keep every facet and those beyond it, a few dozen pixels wide, do
// not need them.
constexpr float blobFarDistance = 450.0f;

} // namespace

QXOBJData* RYEnemy::model() const {
    switch (variant) {
    case shooter:
        return RedBlockModel;
    case elevator:
        return YellowBlockModel;
    case blob:
        // A Blob.obj that is missing or empty still leaves a slot, with no
        // vertices: the purple block stands in, or the blob would be invisible.
        return BlobModel != nullptr && BlobModel->dataSet.vertexCount > 0 ? BlobModel
                                                                          : PurpleBlockModel;
    default:
        return GreenBlockModel;
    }
}

void RYEnemy::render(QXTransformations& transformations, QXProgram& program) {
    renderFigure(transformations, program);
    // An elevator is a platform, not a creature: it casts no disc. The
    // others are a cell wide, so their disc is drawn wider than the player's
    // to reach out from under them.
    if (variant != elevator)
        drawGroundShadow(transformations, program, physicsWorld, position, 0.0f, shadowSize);
}

void RYEnemy::renderFigure(QXTransformations& transformations, QXProgram& program) {
    const QXOBJData* shown = model();
    if (shown == BlobModel && BlobFarModel != nullptr) {
        const QXVec4 away = position - transformations.view.position;
        if (away.x * away.x + away.y * away.y + away.z * away.z > blobFarDistance * blobFarDistance)
            shown = BlobFarModel;
    }
    drawModel(transformations, program, shown);
}

void RYEnemy::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    drawModel(transformations, program, shadowStandIn(model()));
}

void RYEnemy::drawModel(QXTransformations& transformations, QXProgram& program,
                        const QXOBJData* shown) {
    transformations.matrixStack.push();
    transformations.matrixStack.translate(position);
    transformations.matrixStack.rotate(orientation);
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (shown) shown->draw(program);
    transformations.matrixStack.pop();
}
