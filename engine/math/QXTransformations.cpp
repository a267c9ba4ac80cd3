// Camera, projection and matrix uploads of one render pass. Uploads go to
// whichever program is current; locations come from bindMatrixLocations.
#include "engine/math/QXTransformations.h"

#include <GL/glew.h> // Required for: glViewport

// A default QXMat4 holds all zeros, and a product with it would send every point to the origin.
// Starting from the identity means an upload made before the camera is set still passes points
// through unchanged. matrixStack does the same in its own constructor.
QXTransformations::QXTransformations() {
    projectionMatrix.setIdentity();
    viewProjectionMatrix.setIdentity();
    view.viewMatrix.setIdentity();
    view.inverseViewMatrix.setIdentity();
    modelViewMatrix.setIdentity();
    modelViewProjectionMatrix.setIdentity();
    changeOfViewProjectionMatrix.setIdentity();
}

void QXTransformations::setPerspective(float fovy, int width, int height, float near, float far) {
    // Both sizes become floats before the division: 1280 by 720 gives about 1.78, where integer
    // division would give 1.
    projectionMatrix.setPerspective(fovy, static_cast<float>(width) / static_cast<float>(height),
                                    near, far);
    screenWidth = width;
    screenHeight = height;
}

void QXTransformations::setView(float positionX, float positionY, float positionZ, float targetX,
                                float targetY, float targetZ, float upX, float upY, float upZ) {
    view.position = QXVec4(positionX, positionY, positionZ, 1.0f);
    view.target = QXVec4(targetX, targetY, targetZ, 1.0f);
    view.up = QXVec4(upX, upY, upZ, 1.0f);
}

// Both overloads only store the camera. The matrices keep their old values until
// updateViewProjection() runs, which also replaces view.up by its orthonormal form.
void QXTransformations::setView(const QXTuple<4, float>& position, const QXTuple<4, float>& target,
                                const QXTuple<4, float>& up) {
    view.position.assignPoint(position);
    view.target.assignPoint(target);
    view.up.assignPoint(up);
}

void QXTransformations::updateViewProjection() {
    view.update();
    // Needs the viewMatrix that view.update() has just rebuilt. The second argument stands on the
    // left, so points meet the view first, then the projection.
    viewProjectionMatrix = QXMat4(view.viewMatrix, projectionMatrix);
}

void QXTransformations::applyViewport() const {
    glViewport(0, 0, screenWidth, screenHeight);
}

void QXTransformations::uploadModelView() {
    modelViewMatrix = QXMat4(matrixStack.top(), view.viewMatrix);
    modelViewMatrix.uploadUniform(modelViewMatrixLocation);
}

void QXTransformations::uploadModelViewProjection() {
    // Reads the stored product, so after a change of camera or projection updateViewProjection()
    // must run before this.
    modelViewProjectionMatrix = QXMat4(matrixStack.top(), viewProjectionMatrix);
    modelViewProjectionMatrix.uploadUniform(modelViewProjectionMatrixLocation);
}

void QXTransformations::uploadChangeOfViewProjection(const QXView& cameraView) {
    // The camera's eye space goes to world space first, then through this record's own view and
    // projection. Both views must have been updated beforehand.
    changeOfViewProjectionMatrix = QXMat4(cameraView.inverseViewMatrix, viewProjectionMatrix);
    changeOfViewProjectionMatrix.uploadUniform(changeOfViewProjectionMatrixLocation);
}
