// A debugging pass: shows a texture over the whole target through the
// library's screen debug display program, blended, without depth testing,
// in a viewport of the texture's size.
#pragma once

#include "engine/render/QXRender.h"

struct QXFullScreenTextureRender : QXRender {
    const QXTexture2D* texture = nullptr; // not owned
    int vertexLocation = -1;
    int textureInputLocation = -1;

    void begin() override;
    void draw() override;
    virtual void init(const QXTexture2D& texture); // the window as target
};
