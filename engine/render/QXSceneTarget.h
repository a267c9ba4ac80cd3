// Where the lit 3D pass draws: the window itself at scale 1, otherwise an
// offscreen colour and depth target of the scaled size, which present then
// stretches over the whole window, linearly filtered, for the overlays to be
// drawn on at full resolution. A target is made the first time its size is
// asked for and kept, as every GL object is; only a few sizes are ever made
// (the automatic scale's steps, or one fixed scale), and past maxTargets a
// new size draws to the window instead.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/QXRender.h"
#include "engine/render/QXRenderBuffer.h"
#include "engine/render/QXTexture2D.h"
#include "engine/render/QXTextureParameters.h"

struct QXOnScreenDefaultRender;

struct QXSceneTarget : QXRender {
    static constexpr size_t maxTargets = 8;

    struct Offscreen {
        QXFrameBuffer frameBuffer;
        QXTexture2D color; // linear, clamped to its edges, no mipmaps (WebGL 1 allows no more)
        QXRenderBuffer depth;
    };
    std::vector<std::unique_ptr<Offscreen>> offscreens; // one per size made; kept until exit
    const Offscreen* selected = nullptr;                // what the pass draws to; null: the window
    int windowWidth = 0;                                // pixels, the pass's camera's screen size
    int windowHeight = 0;
    // GL_CLAMP would blend the border colour into the picture's outer half texel.
    QXTextureParameters sampling{GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_LINEAR, GL_LINEAR};

    // Points pass (its frame buffer, draw buffer and viewport) at the target
    // for scale (per axis, of its camera's screen size): at 1 or more the
    // window, exactly as the pass draws without a scale.
    void select(QXOnScreenDefaultRender& pass, float scale);
    // The window, the whole of it, depth testing and blending off, the
    // library's texture display program current; nothing when the pass drew
    // to the window itself.
    void begin() override;
    // Stretches the selected picture over the window; nothing when the pass
    // drew to the window itself.
    void draw() override;
    void end() override {} // the overlays follow at once

private:
    Offscreen* offscreenOfSize(int width, int height);
};
