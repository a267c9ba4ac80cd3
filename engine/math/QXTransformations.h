// What one render pass carries to draw with: camera, projection, the model
// matrix stack and the uniform locations the matrices go to. A location of -1
// (the state until a program is bound) makes every upload a no-op, so an
// unbound record draws nothing wrong. Drawing protocol: push, translate,
// rotate, uploadModelView, uploadModelViewProjection, draw, pop.
#pragma once

#include "engine/math/QXMat4.h"
#include "engine/math/QXMat4Stack.h"
#include "engine/math/QXTuple.h"
#include "engine/math/QXView.h"

struct QXTransformations {
    int modelViewMatrixLocation = -1;
    int modelViewProjectionMatrixLocation = -1;
    int changeOfViewProjectionMatrixLocation = -1; // a spot light's camera-eye -> light-clip matrix
    int screenWidth = 0;                           // pixels, set by setPerspective
    int screenHeight = 0;
    QXView view;
    QXMat4 projectionMatrix;
    QXMat4 viewProjectionMatrix; // projectionMatrix * view.viewMatrix
    QXMat4Stack matrixStack;
    QXMat4 modelViewMatrix;              // last uploaded
    QXMat4 modelViewProjectionMatrix;    // last uploaded
    QXMat4 changeOfViewProjectionMatrix; // last uploaded

    QXTransformations();

    void setPerspective(float fovy, int width, int height, float near, float far);
    void setView(float positionX, float positionY, float positionZ, float targetX, float targetY,
                 float targetZ, float upX, float upY, float upZ);
    void setView(const QXTuple<4, float>& position, const QXTuple<4, float>& target,
                 const QXTuple<4, float>& up); // x, y, z taken, w set to 1
    void updateViewProjection();               // view.update(), then viewProjectionMatrix
    void applyViewport() const;                // glViewport(0, 0, screenWidth, screenHeight)

    // The program's binding record (QXProgram) is read for its locations only;
    // taking it as a template parameter keeps the math layer free of the
    // render headers.
    template <class Program> void bindMatrixLocations(const Program& program) {
        modelViewMatrixLocation = program.modelViewMatrixLocation;
        modelViewProjectionMatrixLocation = program.modelViewProjectionMatrixLocation;
    }
    template <class Program> void bindSpotLightLocation(const Program& program, int light) {
        changeOfViewProjectionMatrixLocation =
            program.spotLights[light].changeOfViewProjectionMatrix;
    }

    void uploadModelView();           // view.viewMatrix * top
    void uploadModelViewProjection(); // viewProjectionMatrix * top
    // viewProjectionMatrix * cameraView.inverseViewMatrix: used on a spot
    // light's record with the camera's view, it takes the camera's eye-space
    // points to the light's clip space.
    void uploadChangeOfViewProjection(const QXView& cameraView);
};
