// Textures against real OpenGL: images of every layout SDL_image produces
// arrive with the right format and pixels (row 0 = the image's top row),
// palettized and grey images included; a missing image leaves the texture
// empty; createLike makes an empty twin.
#include "engine/render/QXTexture2D.h"

#include <GL/glew.h>
#include <gtest/gtest.h>
#include <vector>

#include "engine/render/QXTextureParameters.h"
#include "tests/engine/render/RenderTestSupport.h"

using cellbreaker::test::renderFixture;

namespace {

// Reads back as RGBA whatever the texture stores; GL fills in alpha 255 for an RGB texture, so one
// form of expected bytes serves every case.
std::vector<unsigned char> texturePixelsRGBA(const QXTexture2D& texture) {
    std::vector<unsigned char> pixels(static_cast<size_t>(texture.width * texture.height * 4));
    glBindTexture(GL_TEXTURE_2D, texture.id);
    // The buffer has no room for row padding. With an alignment of 8, a row of three texels would
    // grow from 12 to 16 bytes and overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST(QXTexture2DGL, LoadsEveryImageLayoutInGLByteOrder) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    // Textures keep a pointer to their sampling set, as the checks below confirm, so it is
    // declared outside the loop and outlives them all.
    const QXTextureParameters repeat;
    // The format column is what the upload should choose, while rgba is what comes back. The first
    // texel's alpha of 128 shows that transparency survives, and a grey level of 128 returns as
    // 128, 128, 128, 255.
    const struct {
        const char* file;
        GLenum format;
        int width, height;
        std::vector<unsigned char> rgba; // rows top first
    } cases[] = {
        {"rgba_2x2.png",
         GL_RGBA,
         2,
         2,
         {255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}},
        // Rows of 9 bytes, padded to 12 in the surface.
        {"rgb_3x2.png", GL_RGB, 3, 2, {255, 0,  0,  255, 0,  255, 0,  255, 0,  0,  255, 255,
                                       10,  20, 30, 255, 40, 50,  60, 255, 70, 80, 90,  255}},
        // 8-bit surfaces with a palette or grey levels: converted before upload.
        {"palette_3x3.png", GL_RGB, 3, 3, {200, 10,  10,  255, 10,  200, 10,  255, 10,
                                           10,  200, 255, 10,  200, 10,  255, 10,  10,
                                           200, 255, 200, 10,  10,  255, 10,  10,  200,
                                           255, 200, 10,  10,  255, 10,  200, 10,  255}},
        {"gray_3x1.png", GL_RGB, 3, 1, {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        QXTexture2D texture;
        texture.loadImage(renderFixture(c.file), &repeat);
        // Stops the test here, because with id 0 the read-back would address GL's default texture.
        ASSERT_NE(texture.id, 0u) << c.file;
        EXPECT_EQ(texture.format, c.format) << c.file;
        EXPECT_EQ(texture.internalFormat, c.format) << c.file;
        EXPECT_EQ(texture.width, c.width) << c.file;
        EXPECT_EQ(texture.height, c.height) << c.file;
        EXPECT_EQ(texture.target, static_cast<GLenum>(GL_TEXTURE_2D)) << c.file;
        EXPECT_EQ(texture.type, static_cast<GLenum>(GL_UNSIGNED_BYTE)) << c.file;
        EXPECT_EQ(texture.parameters, &repeat) << c.file;
        EXPECT_EQ(texturePixelsRGBA(texture), c.rgba) << c.file;
    }
}

TEST(QXTexture2DGL, MissingImageIsReportedAndLeavesTheTextureEmpty) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    const QXTextureParameters repeat;
    QXTexture2D texture;
    // The failure is reported on standard output. Capturing ends before the first check, so that
    // the test's own messages are not swallowed.
    testing::internal::CaptureStdout();
    texture.loadImage("Data\\No Such Folder\\missing.png", &repeat);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("Data\\No Such Folder\\missing.png"), std::string::npos) << output;
    // A failed load must leave neither a GL texture nor a size behind, so that id 0 keeps meaning
    // "empty".
    EXPECT_EQ(texture.id, 0u);
    EXPECT_EQ(texture.width, 0);
}

TEST(QXTexture2DGL, CreateAppliesTheSamplingSetAndCreateLikeCopiesTheKind) {
    ASSERT_TRUE(cellbreaker::test::openTestWindow());
    QXTextureParameters clamp;
    // GL's own default is GL_REPEAT, so reading GL_CLAMP back from the twin proves that the set
    // was applied.
    clamp.wrapS = clamp.wrapT = GL_CLAMP;
    QXTexture2D shadowMap;
    // Null pixels reserve storage with undefined contents, which is why only sizes, formats and
    // sampling are checked, not texels.
    shadowMap.create(512, 512, &clamp, nullptr, GL_RG32F, GL_RG, GL_TEXTURE_2D, 0, 0,
                     GL_UNSIGNED_BYTE);
    QXTexture2D twin;
    twin.createLike(shadowMap);
    ASSERT_NE(twin.id, 0u);
    // The twin needs its own GL texture; with a shared id, rendering into one would overwrite the
    // other.
    EXPECT_NE(twin.id, shadowMap.id);
    EXPECT_EQ(twin.parameters, &clamp);
    EXPECT_EQ(twin.internalFormat, static_cast<GLenum>(GL_RG32F));
    EXPECT_EQ(twin.format, static_cast<GLenum>(GL_RG));

    glBindTexture(GL_TEXTURE_2D, twin.id);
    // The fields above show only what the object remembers; these values come from GL itself. None
    // of the expected values is 0, so a query that writes nothing fails.
    GLint width = 0, height = 0, internal = 0, wrapS = 0, wrapT = 0, minFilter = 0, magFilter = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internal);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(width, 512);
    EXPECT_EQ(height, 512);
    EXPECT_EQ(internal, GL_RG32F);
    EXPECT_EQ(wrapS, GL_CLAMP);
    EXPECT_EQ(wrapT, GL_CLAMP);
    // GL starts a texture with a mipmapped minifying filter, under which one with only level 0 is
    // incomplete and cannot be sampled properly. GL_LINEAR needs no further levels.
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
}

} // namespace
