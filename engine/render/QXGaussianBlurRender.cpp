// The in-place two-pass blur; see QXGaussianBlurRender.h.
#include "engine/render/QXGaussianBlurRender.h"

void QXGaussianBlurRender::draw() {
    horizontal.begin();
    horizontal.draw();
    horizontal.end();
    vertical.begin();
    vertical.draw();
    vertical.end();
}

void QXGaussianBlurRender::init(QXTexture2D& texture, float sigma) {
    intermediate.createLike(texture);
    horizontal.init(texture, intermediate, sigma);
    vertical.init(intermediate, texture, sigma);
}
