// The level content drawn for real: the batched floor looks like the 20 x 20
// tiles drawn one by one (as the floor was specified) while costing one draw,
// follows the world's grid size, the help symbols show only while their
// trigger is active, blocks out of a pass's view cost no draw, and a block's
// plain shadow-pass box still shadows the floor beside it.
#include "game/level/RYLevelRender.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXSpotShadowRender.h"
#include "engine/render/QXVertexBuffer.h"
#include "engine/runtime/QXScene.h"
#include "game/assets/RYAssets.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/physics/RYPhysicsWorld.h"
#include "tests/support/TestWindow.h"

namespace {

bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        loadEnvironmentModels();
        testing::internal::GetCapturedStdout();
        if (DefaultBlockModel == nullptr) {
            DefaultBlockModel = new QXOBJData;
            DefaultBlockModel->read("Data\\Block\\Models\\DefaultBlock.obj");
        }
        started = DefaultTileModel != nullptr && HelpSymbolModel != nullptr;
    }
    return started;
}

struct LevelFixture : testing::Test {
    QXOnScreenDefaultRender pass;
    QXScene scene;
    RYWorld world;

    void SetUp() override {
        ASSERT_TRUE(startOnce());
        pass.init();
        pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);
        pass.transformations.setView(300, 500, -200, 300, 0, 300, 0, 1, 0);
        pass.transformations.updateViewProjection();
        scene.lightAmbientColor = QXVec4(1, 1, 1, 1);
    }
    QXProgram& begin() {
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        pass.begin();
        pass.prepare(program, scene);
        return program;
    }
    std::vector<unsigned char> read() {
        std::vector<unsigned char> pixels(800 * 600 * 3);
        glFinish();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
};

long difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    long total = 0;
    for (size_t i = 0; i < a.size(); ++i)
        total += std::abs(a[i] - b[i]);
    return total;
}
long lit(const std::vector<unsigned char>& a) {
    long total = 0;
    for (unsigned char c : a)
        total += c;
    return total;
}

TEST_F(LevelFixture, BatchedFloorLooksLikeTheTilesOneByOneInOneDraw) {
    QXProgram& program = begin();
    const long long before = QXVertexBuffer::drawCount;
    drawLevelContent(world, pass.transformations, program);
    EXPECT_EQ(QXVertexBuffer::drawCount - before,
              static_cast<long long>(DefaultTileModel->dataSet.blocks.size()))
        << "the whole floor in one draw per tile material";
    const std::vector<unsigned char> batched = read();
    EXPECT_GT(lit(batched), 0);

    begin();
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z) {
            pass.transformations.matrixStack.push();
            pass.transformations.matrixStack.translate(QXVec4(30.0f * x, 0, 30.0f * z, 1));
            pass.transformations.uploadModelView();
            pass.transformations.uploadModelViewProjection();
            DefaultTileModel->draw(program);
            pass.transformations.matrixStack.pop();
        }
    const std::vector<unsigned char> tiles = read();
    // Rounding of world-space against translated vertices may move an edge pixel.
    EXPECT_LT(difference(batched, tiles), lit(tiles) / 200) << "the same floor";
    EXPECT_EQ(pass.transformations.matrixStack.topIndex, 0);

    // A smaller grid draws a smaller floor: the batch follows the grid size.
    world.gridSize[0] = 5;
    begin();
    drawLevelContent(world, pass.transformations, program);
    EXPECT_LT(lit(read()), lit(tiles) / 2);
    world.gridSize[0] = 20;
}

TEST_F(LevelFixture, HelpSymbolsTurnAndShowOnlyWhileActive) {
    world.gridSize[0] = 0; // no floor: only the symbol can light a pixel
    QXProgram& program = begin();
    drawLevelContent(world, pass.transformations, program);
    EXPECT_EQ(lit(read()), 0) << "no trigger, no symbol";

    RYHelpTrigger trigger;
    trigger.position = QXVec4(300, 30, 300, 1);
    trigger.radius = 20;
    world.helpTriggers.push_back(trigger);
    const float spin = helpSymbolSpinAngle;
    begin();
    drawLevelContent(world, pass.transformations, program);
    EXPECT_GT(lit(read()), 0) << "an active trigger shows its symbol";
    EXPECT_FLOAT_EQ(helpSymbolSpinAngle, spin + 0.01f);

    world.helpTriggers[0].active = false;
    begin();
    drawLevelContent(world, pass.transformations, program);
    EXPECT_EQ(lit(read()), 0) << "a reached trigger is no longer drawn";
}

// A light's shadow pass over the level content, as the level's own.
struct ContentShadow : QXSpotShadowRender {
    RYWorld* world = nullptr;
    void draw() override {
        drawLevelContent(*world, *transformations, *qxLibrary.spotLightShadowMappingProgram(),
                         RYContentPass::Shadow);
    }
};

struct BlockLevel : LevelFixture {
    RYPhysicsWorld physics;

    void SetUp() override {
        LevelFixture::SetUp();
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.physicsWorld = &physics;
    }
    void block(float x, float y, float z) {
        RYBlock* b = new RYBlock;
        b->position = QXVec4(x, y, z, 1);
        world.addObject(b);
        b->setUp(&physics, 99, &world); // an unknown colour: the grey model
    }
    // The window pixel of a world point, read from pixels.
    int green(const std::vector<unsigned char>& pixels, float x, float y, float z) {
        const QXVec4 clip = pass.transformations.viewProjectionMatrix.transform(QXVec4(x, y, z, 1));
        const int px = static_cast<int>((clip.x / clip.w + 1.0f) * 400.0f);
        const int py = static_cast<int>((clip.y / clip.w + 1.0f) * 300.0f);
        return pixels[(static_cast<size_t>(py) * 800 + static_cast<size_t>(px)) * 3 + 1];
    }
};

TEST_F(BlockLevel, BlocksOutOfViewCostNoDrawAndShadowAsOneBox) {
    world.gridSize[0] = 0; // no floor
    block(315, 15, 315);   // in view
    block(315, 15, -900);  // behind the camera
    block(5000, 15, 315);  // far to the side
    QXProgram& program = begin();
    long long before = QXVertexBuffer::drawCount;
    drawLevelContent(world, pass.transformations, program);
    EXPECT_EQ(QXVertexBuffer::drawCount - before,
              static_cast<long long>(DefaultBlockModel->dataSet.blocks.size()))
        << "only the block in view, one draw per material";
    EXPECT_GT(lit(read()), 0);

    QXProgram& shadow = *qxLibrary.spotLightShadowMappingProgram();
    shadow.use();
    pass.transformations.bindMatrixLocations(shadow);
    before = QXVertexBuffer::drawCount;
    drawLevelContent(world, pass.transformations, shadow, RYContentPass::Shadow);
    EXPECT_EQ(QXVertexBuffer::drawCount - before, 1) << "one box for the block in view";
    EXPECT_EQ(pass.transformations.matrixStack.topIndex, 0);
}

TEST_F(BlockLevel, BlockOnTheFloorShadowsTheFloorBesideIt) {
    block(315, 15, 315);
    ContentShadow shadowPass;
    shadowPass.world = &world;
    QXSpotLight& light = scene.spotLights[0];
    light.setUp(0, &shadowPass, 1.0f, 256, 256);
    light.isOn = true;
    light.diffuseColor = QXVec4(1, 1, 1, 1);
    // From the left and above: the block's shadow falls on the floor to its right.
    light.setView(200, 120, 315, 315, 0, 315, 0, 1, 0);
    light.setPerspective(2.8274333f, 1.0f, 1000.0f);
    scene.lightAmbientColor = QXVec4(0.2f, 0.2f, 0.2f, 1);

    auto frame = [&](bool withBlockShadow) {
        world.objects.begin()->second->position.x = withBlockShadow ? 315 : 5000;
        light.renderShadowMap();
        world.objects.begin()->second->position.x = 315;
        // The program built for light 0 alone, as the level pass draws with.
        QXProgram& program = *qxLibrary.defaultRenderProgramFor(1u);
        pass.begin();
        pass.prepare(program, scene);
        drawLevelContent(world, pass.transformations, program);
        return read();
    };
    const std::vector<unsigned char> shadowed = frame(true);
    const std::vector<unsigned char> open = frame(false);
    EXPECT_LT(green(shadowed, 345, 0, 315) + 40, green(open, 345, 0, 315))
        << "the floor right of the block lies in its shadow";
    EXPECT_NEAR(green(shadowed, 450, 0, 315), green(open, 450, 0, 315), 2)
        << "farther right the floor is lit either way";
}

} // namespace
