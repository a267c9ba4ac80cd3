// Spot lights: set-up of the shadow map, its pass and blur, and the upload
// of a light to a lit program. See QXSpotLight.h.
#include "engine/render/QXSpotLight.h"

#include "engine/render/QXGLProfile.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXSpotShadowRender.h"

void QXSpotLight::setUp(int index, QXSpotShadowRender* shadowRender, float sigma, int width,
                        int height) {
    // Stored before the null check, so that bind can still send is_on 0 to the right entry for a
    // light without a shadow pass.
    this->index = index;
    this->shadowRender = shadowRender;
    if (shadowRender == nullptr) return;
    const QXShadowMapFormat& storage = shadowMapFormat();
    // The map must exist before the two init calls below: the shadow pass attaches it and sizes
    // its depth buffer from it, and the blur is set up on it.
    shadowMap.create(
        width, height,
        storage.linear ? &qxLibrary.clampParameters : &qxLibrary.clampNearestParameters, nullptr,
        storage.internalFormat, storage.format, GL_TEXTURE_2D, 0, 0, storage.type);
    shadowRender->init(transformations, shadowMap);
    blur.init(shadowMap, sigma);
    // setPerspective reads this size for its aspect, so it has to run after setUp; a 1024 by 512
    // map gives 2.
    transformations.screenWidth = width;
    transformations.screenHeight = height;
    if (QXProgram* program = qxLibrary.spotLightShadowMappingProgram())
        transformations.bindMatrixLocations(*program);
}

void QXSpotLight::setView(float positionX, float positionY, float positionZ, float targetX,
                          float targetY, float targetZ, float upX, float upY, float upZ) {
    transformations.setView(positionX, positionY, positionZ, targetX, targetY, targetZ, upX, upY,
                            upZ);
    transformations.updateViewProjection();
    position = QXVec4(positionX, positionY, positionZ, 1.0f);
}

void QXSpotLight::setPerspective(float fovy, float near, float far) {
    transformations.setPerspective(fovy, transformations.screenWidth, transformations.screenHeight,
                                   near, far);
    transformations.updateViewProjection();
}

// glUniform calls write to the current program, so program must already be in use here.
void QXSpotLight::bind(QXProgram& program, const QXTransformations& cameraTransformations) {
    // Keeps the default index of -1, or one past the array, from reading outside
    // program.spotLights.
    if (index < 0 || index >= QXProgram::spotLightCount) return;
    const QXSpotLightLocations& locations = program.spotLights[index];
    // The other uniforms keep their previous values; only the switch is cleared.
    if (shadowRender == nullptr || !isOn) {
        glUniform1i(locations.isOn, 0);
        return;
    }
    diffuseColor.uploadUniform(locations.diffuseColor);
    specularColor.uploadUniform(locations.specularColor);
    // Index 2, for example, takes texture unit 4 + 2 = 6.
    shadowMap.bind(locations.shadowMap, firstShadowMapUnit + index);
    transformations.bindSpotLightLocation(program, index);
    transformations.uploadChangeOfViewProjection(cameraTransformations.view);
    // The position's w is 1, so the view's translation applies as well as its rotation.
    const QXVec4 eye = cameraTransformations.view.viewMatrix.transform(position);
    eye.uploadUniform(locations.eyeSpaceLightPosition);
    glUniform1i(locations.isOn, 1);
}

void QXSpotLight::renderShadowMap() {
    if (shadowRender == nullptr || !isOn) return;
    shadowRender->begin();
    shadowRender->draw();
    shadowRender->end();
    // Packed distances are digits, not moments: blurred, they would mean nothing.
    if (shadowMapFormat().isFloat) blur.draw();
}
