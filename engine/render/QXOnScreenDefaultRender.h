// The lit 3D pass into the window: a cleared frame with depth testing,
// through the pass's own camera. A derived pass calls prepare with the
// program it draws with, then draws its models into transformations.
#pragma once

#include "engine/math/QXTransformations.h"
#include "engine/render/QXRender.h"

struct QXProgram;
struct QXScene;

struct QXOnScreenDefaultRender : QXRender {
    QXTransformations transformations; // the camera of the pass
    // The viewport when the pass draws into a smaller target than the
    // camera's screen (QXSceneTarget); 0: the camera's screen size.
    int viewportWidth = 0;
    int viewportHeight = 0;

    void begin() override; // clear, depth test, the camera's (or the set) viewport
    virtual void init();   // the window as target
    // Makes program current, binds the scene's ambient colour and spot lights
    // to it and points the matrix uploads at its locations.
    virtual void prepare(QXProgram& program, QXScene& scene);
};
