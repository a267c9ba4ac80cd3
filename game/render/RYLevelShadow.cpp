// The level's shadow pass: the level content through the light's camera with
// the shadow program, which the light's begin has made current.
#include "game/render/RYLevelShadow.h"

#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXVertexBuffer.h"
#include "game/render/RYLevelRender.h"

void RYLevelShadow::draw() {
    QXProgram* program = qxLibrary.spotLightShadowMappingProgram();
    if (world == nullptr || program == nullptr || transformations == nullptr) return;
    const long long draws = QXVertexBuffer::drawCount;
    const long long triangles = QXVertexBuffer::triangleCount;
    drawLevelContent(*world, *transformations, *program, RYContentPass::Shadow, camera);
    drawCount += QXVertexBuffer::drawCount - draws;
    triangleCount += QXVertexBuffer::triangleCount - triangles;
}
