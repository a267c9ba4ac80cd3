// The texture atlas and the screen batch drawn for real: an atlas holds each
// source texel for texel (the right way up, with empty texels around it),
// skips missing sources, finds each one's inked part, leaves the caller's GL
// state as it was and goes stale when a source is reloaded; a batch draws all
// its rectangles in one call, each showing its own region.
#include <GL/glew.h>
#include <gtest/gtest.h>
#include <vector>

#include "engine/render/QXOnScreenRender.h"
#include "engine/render/QXScreenBatch.h"
#include "engine/render/QXScreenImage.h"
#include "engine/render/QXTextureAtlas.h"
#include "tests/engine/render/RenderTestSupport.h"

using cellbreaker::test::Pixel;
using cellbreaker::test::readPixel;
using cellbreaker::test::startLibrary;

namespace {

// A texture of w x h texels whose every texel differs (alpha included).
std::vector<unsigned char> patternPixels(int w, int h, int seed) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(seed + 37 * i);
    return pixels;
}

QXTexture2D makeTexture(int w, int h, const std::vector<unsigned char>& pixels) {
    QXTexture2D texture;
    texture.create(w, h, &qxLibrary.repeatParameters, pixels.data(), GL_RGBA, GL_RGBA,
                   GL_TEXTURE_2D, 0, 0, GL_UNSIGNED_BYTE);
    return texture;
}

std::vector<unsigned char> readAtlas(const QXTextureAtlas& atlas) {
    std::vector<unsigned char> texels(static_cast<size_t>(atlas.texture.width) *
                                      atlas.texture.height * 4);
    glBindTexture(GL_TEXTURE_2D, atlas.texture.id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

} // namespace

TEST(QXTextureAtlasGL, HoldsEverySourceTexelForTexelAndSkipsMissingOnes) {
    ASSERT_FALSE(startLibrary().empty());
    const int sizes[2][2] = {{3, 2}, {5, 4}};
    const std::vector<unsigned char> a = patternPixels(3, 2, 1), b = patternPixels(5, 4, 90);
    QXTexture2D first = makeTexture(3, 2, a), second = makeTexture(5, 4, b);
    QXTexture2D empty; // never created: id 0
    const std::vector<const QXTexture2D*> sources = {&first, nullptr, &second, &empty};

    // The caller's state, which the copy must give back.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glViewport(3, 4, 500, 400);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glEnable(GL_BLEND);
    glUseProgram(0);

    QXTextureAtlas atlas;
    ASSERT_TRUE(atlas.build(sources, *qxLibrary.screenRenderProgram()));
    ASSERT_TRUE(atlas.ready());
    GLint viewport[4], frameBuffer = -1, program = -1;
    GLfloat clear[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &frameBuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(viewport[0], 3);
    EXPECT_EQ(viewport[3], 400);
    EXPECT_EQ(frameBuffer, 0);
    EXPECT_EQ(program, 0);
    EXPECT_FLOAT_EQ(clear[2], 0.75f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));

    ASSERT_EQ(atlas.regions.size(), 4u);
    EXPECT_FALSE(atlas.regions[1].present);
    EXPECT_FALSE(atlas.regions[3].present);
    const std::vector<unsigned char> texels = readAtlas(atlas);
    const int width = atlas.texture.width;
    auto texel = [&](int x, int y) { return &texels[static_cast<size_t>((y * width + x) * 4)]; };
    const std::vector<unsigned char>* pixels[] = {&a, nullptr, &b};
    for (int source : {0, 2}) {
        const QXTextureAtlas::Region& region = atlas.regions[source];
        ASSERT_TRUE(region.present);
        const int w = sizes[source / 2][0], h = sizes[source / 2][1];
        const int x0 = static_cast<int>(region.s0 * width + 0.5f);
        const int y0 = static_cast<int>(region.t0 * atlas.texture.height + 0.5f);
        EXPECT_EQ(static_cast<int>(region.s1 * width + 0.5f) - x0, w);
        EXPECT_EQ(static_cast<int>(region.t1 * atlas.texture.height + 0.5f) - y0, h);
        // Row 0 of the source (its top) is the region's row at t0.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    ASSERT_EQ(texel(x0 + x, y0 + y)[c], (*pixels[source])[(y * w + x) * 4 + c])
                        << "source " << source << " texel " << x << "," << y;
        // Sampling at the region's edge must blend with nothing but clear texels.
        for (int y = y0 - 1; y <= y0 + h; ++y) {
            EXPECT_EQ(texel(x0 - 1, y)[3], 0);
            EXPECT_EQ(texel(x0 + w, y)[3], 0);
        }
        for (int x = x0 - 1; x <= x0 + w; ++x) {
            EXPECT_EQ(texel(x, y0 - 1)[3], 0);
            EXPECT_EQ(texel(x, y0 + h)[3], 0);
        }
    }

    EXPECT_TRUE(atlas.builtFrom(sources));
    // A reload gives the slot a new texture: the atlas no longer shows it.
    QXTexture2D reloaded = makeTexture(3, 2, a);
    EXPECT_FALSE(atlas.builtFrom({&reloaded, nullptr, &second, &empty}));
    EXPECT_FALSE(atlas.builtFrom({&first, nullptr, &second}));
}

TEST(QXTextureAtlasGL, SourcesTooWideForTheAtlasLeaveItEmpty) {
    ASSERT_FALSE(startLibrary().empty());
    const std::vector<unsigned char> pixels(2000 * 1 * 4, 255);
    QXTexture2D wide = makeTexture(2000, 1, pixels);
    QXTextureAtlas atlas;
    EXPECT_FALSE(atlas.build({&wide}, *qxLibrary.screenRenderProgram()));
    EXPECT_FALSE(atlas.ready());
    EXPECT_FALSE(atlas.build({}, *qxLibrary.screenRenderProgram()));
}

TEST(QXScreenBatchGL, DrawsEveryRectangleInOneCallFromItsRegion) {
    ASSERT_FALSE(startLibrary().empty());
    const std::vector<unsigned char> red = {255, 0, 0, 255, 255, 0, 0, 255,
                                            255, 0, 0, 255, 255, 0, 0, 255};
    const std::vector<unsigned char> green = {0, 255, 0, 255, 0, 255, 0, 255,
                                              0, 255, 0, 255, 0, 255, 0, 255};
    QXTexture2D redTexture = makeTexture(2, 2, red), greenTexture = makeTexture(2, 2, green);
    QXTextureAtlas atlas;
    ASSERT_TRUE(atlas.build({&redTexture, &greenTexture}, *qxLibrary.screenRenderProgram()));

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glDrawBuffer(GL_BACK);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    QXOnScreenRender overlay;
    overlay.init();
    overlay.begin();
    QXScreenBatch batch;
    batch.reset(&atlas.texture, QXVec4(1.0f, 1.0f, 1.0f, 1.0f));
    for (int k = 0; k < 2; ++k) {
        const QXTextureAtlas::Region& r = atlas.regions[k];
        const float left = k == 0 ? -0.8f : 0.2f;
        batch.add(left, -0.5f, left + 0.6f, 0.5f, r.s0, r.t0, r.s1, r.t1);
    }
    const long long before = QXScreenImage::drawCount;
    batch.draw(*qxLibrary.screenRenderProgram());
    EXPECT_EQ(QXScreenImage::drawCount - before, 1);
    // Half the tint's alpha: the batch fades as one.
    batch.reset(&atlas.texture, QXVec4(1.0f, 1.0f, 1.0f, 0.5f));
    batch.add(-0.1f, -0.1f, 0.1f, 0.1f, atlas.regions[0].s0, atlas.regions[0].t0,
              atlas.regions[0].s1, atlas.regions[0].t1);
    batch.draw(*qxLibrary.screenRenderProgram());
    overlay.end();

    const Pixel left = readPixel(160, 300), right = readPixel(600, 300);
    const Pixel between = readPixel(360, 200), faded = readPixel(400, 300);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g + left.b, 0);
    EXPECT_EQ(right.g, 255);
    EXPECT_EQ(right.r + right.b, 0);
    EXPECT_EQ(between.b, 255);
    EXPECT_EQ(between.r + between.g, 0);
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_NEAR(faded.b, 127, 2);

    // Nothing added or no texture: no draw at all.
    batch.reset(nullptr, batch.tint);
    batch.add(-1.0f, -1.0f, 1.0f, 1.0f);
    QXScreenBatch none;
    none.reset(&atlas.texture, batch.tint);
    const long long later = QXScreenImage::drawCount;
    overlay.begin();
    batch.draw(*qxLibrary.screenRenderProgram());
    none.draw(*qxLibrary.screenRenderProgram());
    overlay.end();
    EXPECT_EQ(QXScreenImage::drawCount, later);
    EXPECT_EQ(readPixel(360, 200).b, 255);
}

TEST(QXTextureAtlasGL, InkedPartIsTheTexelsWithAlphaAndOneTexelAround) {
    ASSERT_FALSE(startLibrary().empty());
    // 8 x 6, clear but for texels x 3..4, y 2..3 (y 0 the top row); then the
    // same with ink at the very edges, and one with no ink at all.
    std::vector<unsigned char> middle(8 * 6 * 4, 0), edges(8 * 6 * 4, 0), clear(8 * 6 * 4, 0);
    for (int y = 2; y <= 3; ++y)
        for (int x = 3; x <= 4; ++x)
            middle[(y * 8 + x) * 4 + 3] = 1;
    edges[3] = 255;                    // top left
    edges[((5 * 8) + 7) * 4 + 3] = 40; // bottom right
    QXTexture2D a = makeTexture(8, 6, middle), b = makeTexture(8, 6, edges),
                c = makeTexture(8, 6, clear);
    QXTextureAtlas atlas;
    ASSERT_TRUE(atlas.build({&a, &b, &c}, *qxLibrary.screenRenderProgram()));
    const QXTextureAtlas::Region& inMiddle = atlas.regions[0];
    EXPECT_FLOAT_EQ(inMiddle.inkLeft, 2.0f / 8.0f);
    EXPECT_FLOAT_EQ(inMiddle.inkRight, 6.0f / 8.0f);
    EXPECT_FLOAT_EQ(inMiddle.inkTop, 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(inMiddle.inkBottom, 5.0f / 6.0f);
    const QXTextureAtlas::Region& atEdges = atlas.regions[1];
    EXPECT_FLOAT_EQ(atEdges.inkLeft, 0.0f);
    EXPECT_FLOAT_EQ(atEdges.inkRight, 1.0f);
    EXPECT_FLOAT_EQ(atEdges.inkTop, 0.0f);
    EXPECT_FLOAT_EQ(atEdges.inkBottom, 1.0f);
    EXPECT_TRUE(atlas.regions[2].present);
    EXPECT_GE(atlas.regions[2].inkLeft, atlas.regions[2].inkRight);
}
