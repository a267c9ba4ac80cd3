// The scaled 3D target and its stretch to the window; see QXSceneTarget.h.
#include "engine/render/QXSceneTarget.h"

#include <cmath> // Required for: std::lround

#include "engine/render/QXLibrary.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXProgram.h"

// Call it before the pass's begin, which binds the target chosen here, and before this object's
// own begin and draw, which rely on selected and the window size.
void QXSceneTarget::select(QXOnScreenDefaultRender& pass, float scale) {
    windowWidth = pass.transformations.screenWidth;
    windowHeight = pass.transformations.screenHeight;
    // Rounded to the nearest pixel: 800 by 600 at 0.333 gives 266 by 200.
    const int width = static_cast<int>(std::lround(windowWidth * scale));
    const int height = static_cast<int>(std::lround(windowHeight * scale));
    selected = nullptr;
    // One smaller axis is enough to go offscreen. A scale that rounds an axis to 0 falls back to
    // the window.
    if (width > 0 && height > 0 && (width < windowWidth || height < windowHeight))
        selected = offscreenOfSize(width, height);
    if (selected == nullptr) {
        pass.setWindowTarget();
        // Clears the size left by an earlier offscreen frame, so the pass's begin uses the
        // camera's viewport again.
        pass.viewportWidth = 0;
        pass.viewportHeight = 0;
        return;
    }
    pass.frameBuffer = selected->frameBuffer;
    pass.drawBuffer = GL_COLOR_ATTACHMENT0_EXT;
    pass.viewportWidth = width;
    pass.viewportHeight = height;
}

QXSceneTarget::Offscreen* QXSceneTarget::offscreenOfSize(int width, int height) {
    for (const std::unique_ptr<Offscreen>& made : offscreens)
        if (made->color.width == width && made->color.height == height) return made.get();
    // The search above runs first, so sizes already made are still found when the list is full.
    if (offscreens.size() >= maxTargets) return nullptr;
    auto made = std::make_unique<Offscreen>();
    made->color.create(width, height, &sampling, nullptr, GL_RGBA, GL_RGBA, GL_TEXTURE_2D, 0, 0,
                       GL_UNSIGNED_BYTE);
    // EXT_framebuffer_object requires all attachments to have the same size, so depth repeats the
    // colour's.
    made->depth.create(width, height, GL_DEPTH_COMPONENT);
    made->frameBuffer.create();
    made->frameBuffer.attachTexture(made->color, 0);
    made->frameBuffer.attachDepth(made->depth);
    offscreens.push_back(std::move(made));
    // made is null after the move, so the pointer comes from the list. It stays valid as the list
    // grows, because the vector moves the unique_ptrs and not the targets.
    return offscreens.back().get();
}

void QXSceneTarget::begin() {
    if (selected == nullptr) return;
    setWindowTarget();
    frameBuffer.bind(drawBuffer);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_DEPTH_TEST);
    // The picture is opaque: blending it would only cost the rasteriser.
    glDisable(GL_BLEND);
    // Made current here because draw sets this program's texture input.
    if (QXProgram* program = qxLibrary.screenDebugDisplayProgram()) program->use();
}

void QXSceneTarget::draw() {
    if (selected == nullptr) return;
    const QXProgram* program = qxLibrary.screenDebugDisplayProgram();
    if (program == nullptr) return;
    // The quad spans the whole viewport set in begin, so a 400 by 300 picture in an 800 by 600
    // window covers two pixels per texel on each axis.
    drawQuad(&selected->color, program->vertexLocation, program->textureInputLocation);
}
