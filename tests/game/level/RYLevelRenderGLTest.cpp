// The level content drawn for real: the batched floor looks like the 20 x 20
// tiles drawn one by one (as the floor was specified) while costing one draw,
// follows the world's grid size, and the help symbols show only while their
// trigger is active.
#include "game/level/RYLevelRender.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXVertexBuffer.h"
#include "engine/runtime/QXScene.h"
#include "game/assets/RYAssets.h"
#include "game/level/RYWorld.h"
#include "tests/support/TestWindow.h"

namespace {

bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        loadEnvironmentModels();
        testing::internal::GetCapturedStdout();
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

} // namespace
