// What the passes put on the screen, read back from the window's back
// buffer or from the textures they render into: a red cube in ambient
// light, a spot light switched on and off, a shadow cast once the shadow
// pass and blur have run, a screen image blended over the frame, and the
// Gaussian blur's spread of a single texel.
#include <GL/glew.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXFullScreenTextureRender.h"
#include "engine/render/QXGaussian.h"
#include "engine/render/QXGaussianBlurRender.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXOnScreenRender.h"
#include "engine/render/QXScreenImage.h"
#include "engine/render/QXSpotShadowRender.h"
#include "engine/runtime/QXScene.h"
#include "tests/engine/render/RenderTestSupport.h"

using cellbreaker::test::drawModelAt;
using cellbreaker::test::Pixel;
using cellbreaker::test::projectToWindow;
using cellbreaker::test::readPixel;
using cellbreaker::test::readTexture;
using cellbreaker::test::renderFixture;
using cellbreaker::test::ScreenPoint;
using cellbreaker::test::startLibrary;

namespace {

const float quarterPi = 0.785398163f;

// A model placed at a position, as the game's objects draw themselves.
struct Placed {
    const QXOBJData* model;
    float x, y, z;
};

// The game's shadow pass in miniature: draws the scene's models with the
// shadow program through the light's camera.
struct ModelShadowRender : QXSpotShadowRender {
    std::vector<Placed> models;
    void draw() override {
        for (const Placed& p : models)
            drawModelAt(*transformations, *p.model, *qxLibrary.spotLightShadowMappingProgram(), p.x,
                        p.y, p.z);
    }
};

// The game's level pass in miniature.
struct ModelRender : QXOnScreenDefaultRender {
    QXScene* scene = nullptr;
    QXProgram* program = nullptr; // the full default program when null
    std::vector<Placed> models;
    void draw() override {
        QXProgram& program =
            this->program != nullptr ? *this->program : *qxLibrary.defaultRenderProgram();
        prepare(program, *scene);
        for (const Placed& p : models)
            drawModelAt(transformations, *p.model, program, p.x, p.y, p.z);
    }
};

// A scene whose four lights are set up dark, so each uploads is_on 0 and no
// light state lingers in the program from an earlier test.
struct LitScene : QXScene {
    LitScene(float ambient) {
        lightAmbientColor = QXVec4(ambient, ambient, ambient, 1.0f);
        for (int i = 0; i < 4; ++i)
            spotLights[i].setUp(i, nullptr, 1.0f, 512, 512);
    }
};

const QXOBJData& model(const char* name) {
    static std::vector<std::pair<std::string, QXOBJData*>> models;
    for (const auto& entry : models)
        if (entry.first == name) return *entry.second;
    QXOBJData* data = new QXOBJData;
    testing::internal::CaptureStdout();
    data->read(renderFixture(name));
    testing::internal::GetCapturedStdout();
    models.emplace_back(name, data);
    return *data;
}

void renderFrame(ModelRender& pass) {
    pass.begin();
    pass.draw();
    pass.end();
}

ModelRender cameraPass(QXScene& scene, float eyeX, float eyeY, float eyeZ) {
    ModelRender pass;
    pass.init();
    pass.scene = &scene;
    pass.transformations.setPerspective(quarterPi, 800, 600, 1.0f, 100.0f);
    pass.transformations.setView(eyeX, eyeY, eyeZ, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    pass.transformations.updateViewProjection();
    return pass;
}

TEST(QXRenderGL, RedCubeInAmbientLightIsRedOnBlack) {
    ASSERT_FALSE(startLibrary().empty());
    LitScene scene(1.0f);
    ModelRender pass = cameraPass(scene, 0.0f, 0.0f, 4.0f);
    pass.models = {{&model("red_cube.obj"), 0.0f, 0.0f, 0.0f}};
    glEnable(GL_BLEND); // as the overlay pass of the frame before leaves it
    renderFrame(pass);
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "the pass draws opaque";
    const Pixel centre = readPixel(400, 300);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(centre.b, 0);
    for (const auto& corner :
         {std::pair{0, 0}, std::pair{799, 0}, std::pair{0, 599}, std::pair{799, 599}}) {
        const Pixel p = readPixel(corner.first, corner.second);
        EXPECT_EQ(p.r + p.g + p.b, 0) << corner.first << ", " << corner.second;
    }
}

TEST(QXRenderGL, SpotLightThatIsOnLightsTheFaceItPointsAt) {
    ASSERT_FALSE(startLibrary().empty());
    LitScene scene(0.2f);
    ModelShadowRender shadow;
    shadow.models = {{&model("red_cube.obj"), 0.0f, 0.0f, 0.0f}};
    QXSpotLight& light = scene.spotLights[0];
    light.setUp(0, &shadow, 1.0f, 256, 256);
    light.diffuseColor = QXVec4(0.8f, 0.8f, 0.8f, 1.0f);
    light.setView(0.0f, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
    light.setPerspective(1.2f, 1.0f, 50.0f);
    ModelRender pass = cameraPass(scene, 0.0f, 0.0f, 4.0f);
    pass.models = shadow.models;

    int red[2];
    for (int on = 0; on < 2; ++on) {
        light.isOn = on == 1;
        light.renderShadowMap();
        renderFrame(pass);
        red[on] = readPixel(400, 300).r;
    }
    EXPECT_NEAR(red[0], 51, 1); // ambient 0.2 on the red material
    EXPECT_GT(red[1], red[0] + 100) << "lit " << red[1] << ", unlit " << red[0];
}

TEST(QXRenderGL, ObjectBetweenLightAndFloorShadowsTheFloor) {
    ASSERT_FALSE(startLibrary().empty());
    LitScene scene(0.1f);
    ModelShadowRender shadow;
    shadow.models = {{&model("floor.obj"), 0.0f, 0.0f, 0.0f},
                     {&model("red_cube.obj"), 0.0f, 2.0f, 0.0f}};
    QXSpotLight& light = scene.spotLights[1]; // any entry works, not only the game's light 0
    light.setUp(1, &shadow, 1.0f, 512, 512);
    light.isOn = true;
    light.diffuseColor = QXVec4(0.9f, 0.9f, 0.9f, 1.0f);
    light.setView(0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f);
    light.setPerspective(1.5f, 1.0f, 50.0f);
    ModelRender pass = cameraPass(scene, 0.0f, 7.0f, 10.0f);
    pass.models = shadow.models;

    // The cube's shadow falls around the origin; (3, 0, 0) is open floor.
    const ScreenPoint shadowed = projectToWindow(pass.transformations, 0.0f, 0.0f, 0.0f);
    const ScreenPoint open = projectToWindow(pass.transformations, 3.0f, 0.0f, 0.0f);
    light.renderShadowMap();
    renderFrame(pass);
    const Pixel inShadow = readPixel(shadowed.x, shadowed.y);
    const Pixel inLight = readPixel(open.x, open.y);
    EXPECT_EQ(inShadow.r, inShadow.b); // floor, not the red cube
    EXPECT_NEAR(inShadow.g, 26, 3) << "ambient 0.1 only";
    EXPECT_GT(inLight.g, 150);

    // Without the cube in the shadow pass the same floor point is lit.
    shadow.models.pop_back();
    light.renderShadowMap();
    renderFrame(pass);
    EXPECT_GT(readPixel(shadowed.x, shadowed.y).g, 150);
}

// The programs built for fewer lights draw exactly what the full program
// draws while only their lights are on, and one built without a light that
// is on simply leaves that light out.
TEST(QXRenderGL, ProgramBuiltForTheLightsThatAreOnDrawsLikeTheFullProgram) {
    ASSERT_FALSE(startLibrary().empty());
    LitScene scene(0.1f);
    ModelShadowRender shadow;
    shadow.models = {{&model("floor.obj"), 0.0f, 0.0f, 0.0f},
                     {&model("red_cube.obj"), 0.0f, 2.0f, 0.0f}};
    QXSpotLight& light = scene.spotLights[2];
    light.setUp(2, &shadow, 1.0f, 256, 256);
    light.isOn = true;
    light.diffuseColor = QXVec4(0.9f, 0.9f, 0.9f, 1.0f);
    light.specularColor = QXVec4(0.5f, 0.5f, 0.5f, 1.0f);
    light.setView(2.0f, 10.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f);
    light.setPerspective(1.5f, 1.0f, 50.0f);
    ModelRender pass = cameraPass(scene, 0.0f, 7.0f, 10.0f);
    pass.models = shadow.models;
    light.renderShadowMap();

    auto frame = [&](QXProgram* program) {
        pass.program = program;
        renderFrame(pass);
        return cellbreaker::test::readWindowRGB();
    };
    const std::vector<unsigned char> full = frame(nullptr);
    long litSum = 0;
    for (unsigned char c : full)
        litSum += c;
    ASSERT_GT(litSum, 0);
    for (unsigned entries : {1u << 2, (1u << 2) | 1u, 0xFFu & ~(1u << 1)}) {
        ASSERT_NE(qxLibrary.defaultRenderProgramFor(entries), qxLibrary.defaultRenderProgram());
        EXPECT_EQ(frame(qxLibrary.defaultRenderProgramFor(entries)), full) << "entries " << entries;
    }
    // Built without entry 2, the light that is on does not reach the floor.
    const std::vector<unsigned char> unlit = frame(qxLibrary.defaultRenderProgramFor(1u));
    long unlitSum = 0;
    for (unsigned char c : unlit)
        unlitSum += c;
    EXPECT_LT(unlitSum, litSum / 2);
}

TEST(QXRenderGL, ScreenImageBlendsOverTheFrameUpright) {
    ASSERT_FALSE(startLibrary().empty());
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glDrawBuffer(GL_BACK);
    glViewport(0, 0, 800, 600);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Row 0 is the image's top row: half-transparent red over opaque green.
    const unsigned char pixels[] = {255, 0, 0, 128, 255, 0, 0, 128, 0, 255, 0, 255, 0, 255, 0, 255};
    QXTexture2D texture;
    texture.create(2, 2, &qxLibrary.clampParameters, pixels, GL_RGBA, GL_RGBA, GL_TEXTURE_2D, 0, 0,
                   GL_UNSIGNED_BYTE);
    QXOnScreenRender overlay;
    overlay.init();
    QXScreenImage image;
    image.setCorners(QXVec4(-0.5f, -0.5f, 0.0f, 1.0f), QXVec4(0.5f, 0.5f, 0.0f, 1.0f));
    image.setImage(&texture, QXVec4(1.0f, 1.0f, 1.0f, 1.0f));
    overlay.begin();
    image.draw(*qxLibrary.screenRenderProgram());
    overlay.end();
    // The quad spans pixels 200..600 by 150..450; the texel rows centre at y 375 and 225.
    const Pixel top = readPixel(400, 375);
    const Pixel bottom = readPixel(400, 225);
    const Pixel outside = readPixel(100, 300);
    EXPECT_NEAR(top.r, 128, 2);
    EXPECT_EQ(top.g, 0);
    EXPECT_NEAR(top.b, 127, 2);
    EXPECT_NEAR(bottom.r, 0, 2);
    EXPECT_NEAR(bottom.g, 255, 2);
    EXPECT_NEAR(bottom.b, 0, 2);
    EXPECT_EQ(outside.b, 255);
    EXPECT_EQ(outside.r + outside.g, 0);

    // A fading overlay writes its tint's alpha directly: half of the green shows.
    image.tint.w = 0.5f;
    overlay.begin();
    image.draw(*qxLibrary.screenRenderProgram());
    overlay.end();
    const Pixel faded = readPixel(400, 225);
    EXPECT_NEAR(faded.g, 255, 2); // green over green
    EXPECT_NEAR(readPixel(400, 375).r, 128 + 32, 3);
}

TEST(QXRenderGL, FullScreenTextureShowsTheTextureInItsOwnViewport) {
    ASSERT_FALSE(startLibrary().empty());
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glDrawBuffer(GL_BACK);
    glViewport(0, 0, 800, 600);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<unsigned char> pixels(8 * 8 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 200;
        pixels[i + 3] = 255;
    }
    QXTexture2D texture;
    texture.create(8, 8, &qxLibrary.clampParameters, pixels.data(), GL_RGBA, GL_RGBA, GL_TEXTURE_2D,
                   0, 0, GL_UNSIGNED_BYTE);
    QXFullScreenTextureRender display;
    display.init(texture);
    display.begin();
    display.draw();
    display.end();
    EXPECT_EQ(readPixel(4, 4).r, 200);
    EXPECT_EQ(readPixel(20, 20).r, 0);
}

// The blur of a float texture, run in place as the shadow maps are.
std::vector<float> blurred(const std::vector<float>& rg, int size, QXTexture2D& intermediate) {
    QXTexture2D texture;
    texture.create(size, size, &qxLibrary.clampParameters, rg.data(), GL_RG32F, GL_RG,
                   GL_TEXTURE_2D, 0, 0, GL_FLOAT);
    QXGaussianBlurRender blur;
    blur.init(texture, 1.0f);
    blur.draw();
    intermediate = blur.intermediate;
    return readTexture(texture.id, GL_RG, size * size, 2);
}

TEST(QXRenderGL, GaussianBlurSpreadsASingleTexelByTheWeights) {
    ASSERT_FALSE(startLibrary().empty());
    const int size = 16, cx = 7, cy = 9;
    std::vector<float> rg(size * size * 2, 0.0f);
    rg[(cy * size + cx) * 2] = 1.0f;
    rg[(cy * size + cx) * 2 + 1] = 1.0f;
    QXTexture2D intermediate;
    const std::vector<float> result = blurred(rg, size, intermediate);
    const std::vector<float> horizontal = readTexture(intermediate.id, GL_RG, size * size, 2);
    float w[4];
    gaussianWeights(1.0f, w);
    auto weight = [&](int d) { return std::abs(d) <= 3 ? w[std::abs(d)] : 0.0f; };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const size_t at = static_cast<size_t>(y * size + x) * 2;
            const float expected = weight(x - cx) * weight(y - cy);
            EXPECT_NEAR(result[at], expected, 1e-4f) << x << ", " << y;
            EXPECT_NEAR(result[at + 1], expected, 1e-4f) << x << ", " << y;
            const float expectedHorizontal = y == cy ? weight(x - cx) : 0.0f;
            EXPECT_NEAR(horizontal[at], expectedHorizontal, 1e-4f) << x << ", " << y;
        }
    }
    // The passes read with nearest sampling; the textures keep their own linear one.
    GLint minFilter = 0, magFilter = 0;
    glBindTexture(GL_TEXTURE_2D, intermediate.id);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
}

TEST(QXRenderGL, GaussianBlurKeepsAnEvenImageEvenUpToItsEdges) {
    ASSERT_FALSE(startLibrary().empty());
    const int size = 8;
    const std::vector<float> rg(size * size * 2, 3.0f);
    QXTexture2D intermediate;
    const std::vector<float> result = blurred(rg, size, intermediate);
    for (size_t i = 0; i < result.size(); ++i)
        EXPECT_NEAR(result[i], 3.0f, 1e-4f) << "texel " << i / 2;
}

} // namespace
