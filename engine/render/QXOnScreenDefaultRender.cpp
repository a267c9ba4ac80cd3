// The lit on-screen pass; see QXOnScreenDefaultRender.h.
#include "engine/render/QXOnScreenDefaultRender.h"

#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"

void QXOnScreenDefaultRender::begin() {
    // The clear in the base begin comes before the viewport is set, which is harmless: glClear
    // ignores the viewport and clears the whole target.
    QXRender::begin();
    if (viewportWidth > 0 && viewportHeight > 0)
        glViewport(0, 0, viewportWidth, viewportHeight);
    else
        transformations.applyViewport();
}

void QXOnScreenDefaultRender::init() {
    setWindowTarget();
}

void QXOnScreenDefaultRender::prepare(QXProgram& program, QXScene& scene) {
    // The program has to be current first, because glUniform calls write to the program in use.
    program.use();
    scene.bindLights(program, transformations);
    transformations.bindMatrixLocations(program);
}
