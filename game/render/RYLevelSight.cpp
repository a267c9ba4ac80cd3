// The sky and the silhouettes; see RYLevelSight.h. Both save nothing of the
// GL state but what they change, and put back the pass's own settings (depth
// test on, depth writes on, depth function GL_LESS, blending off).
#include "game/render/RYLevelSight.h"

#include <GL/glew.h>

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "game/level/RYMood.h"
#include "game/objects/RYGameObject.h"
#include "game/render/RYLevelPrograms.h"

void drawSky(const RYMood& mood, QXTransformations& transformations) {
    QXProgram* program = skyProgram();
    const QXOBJData* cube = qxLibrary.cubeBackgroundModel;
    if (program == nullptr || program->vertexLocation < 0 || cube == nullptr) return;
    program->use();
    transformations.bindMatrixLocations(*program);
    // The sky program reads its three colours from the material slots.
    QXOBJMaterialProperty sky;
    sky.ambientColor = mood.zenith;
    sky.diffuseColor = mood.horizon;
    sky.specularColor = mood.depths;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(transformations.view.position);
    transformations.uploadModelViewProjection();
    cube->drawWithMaterial(*program, sky);
    stack.pop();
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void drawSilhouette(RYGameObject& figure, QXTransformations& transformations, const QXVec4& tint) {
    QXProgram* program = silhouetteProgram();
    if (program == nullptr || program->vertexLocation < 0) return;
    program->use();
    transformations.bindMatrixLocations(*program);
    if (program->colorInputLocation >= 0)
        glUniform4f(program->colorInputLocation, tint.x, tint.y, tint.z, tint.w);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    figure.renderFigure(transformations, *program);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}
