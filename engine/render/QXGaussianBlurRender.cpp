// The in-place two-pass blur; see QXGaussianBlurRender.h.
#include "engine/render/QXGaussianBlurRender.h"

#include "engine/render/QXTextureParameters.h"

namespace {

// Runs pass with input read by nearest sampling, then gives input its own
// sampling back. Every tap of the blur falls on a texel centre (the output
// has the input's size), where nearest sampling reads what linear sampling
// reads; a software rasteriser filters float texels at several times the cost.
void withNearestInput(QXTextureProcessingRender& pass) {
    const QXTexture2D* input = pass.input;
    const bool switched = input != nullptr && input->id != 0 && input->parameters != nullptr &&
                          input->target == GL_TEXTURE_2D;
    // Unit 0, where the pass reads its input: no other unit's binding moves.
    glActiveTexture(GL_TEXTURE0);
    if (switched) {
        glBindTexture(GL_TEXTURE_2D, input->id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    pass.begin();
    pass.draw();
    pass.end();
    if (switched) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, input->id);
        input->parameters->apply();
    }
}

} // namespace

void QXGaussianBlurRender::draw() {
    withNearestInput(horizontal);
    withNearestInput(vertical);
}

void QXGaussianBlurRender::init(QXTexture2D& texture, float sigma) {
    intermediate.createLike(texture);
    horizontal.init(texture, intermediate, sigma);
    vertical.init(intermediate, texture, sigma);
}
