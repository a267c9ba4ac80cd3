// A spot light's shadow pass; see QXSpotShadowRender.h.
#include "engine/render/QXSpotShadowRender.h"

#include "engine/math/QXTransformations.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXTexture2D.h"

void QXSpotShadowRender::begin() {
    QXRender::begin();
    // Made current after the base begin; when the library returns null, whatever program was
    // current stays in use.
    if (QXProgram* program = qxLibrary.spotLightShadowMappingProgram()) program->use();
    if (transformations != nullptr) transformations->applyViewport();
}

// shadowMap must already be created, as its size is read here. Only the address of transformations
// is kept, so it must outlive this pass.
void QXSpotShadowRender::init(QXTransformations& transformations, QXTexture2D& shadowMap) {
    setOffscreenTarget();
    this->transformations = &transformations;
    frameBuffer.attachTexture(shadowMap, 0);
    depthBuffer.create(shadowMap.width, shadowMap.height, GL_DEPTH_COMPONENT);
    frameBuffer.attachDepth(depthBuffer);
}
