// The player drawn for real: the fixture figure Pip at the player's position
// and facing, and the shadow disc of the run directory on the highest block
// below the player, turning a little every drawn frame. Only the player is
// drawn (blocks are in the physics grid, not on screen), so whatever shows
// where the shadow should be is the shadow.
#include <GL/glew.h>
#include <cmath>
#include <gtest/gtest.h>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"
#include "game/assets/RYAssets.h"
#include "tests/game/objects/RYMainCharacterTestSupport.h"
#include "tests/support/TestWindow.h"

namespace {

using cellbreaker::test::Pixel;
using namespace player_test;

bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        if (!ShadowModel) {
            ShadowModel = new QXOBJData;
            ShadowModel->read("Data\\Status\\Shadow\\Shadow.obj");
        }
        testing::internal::GetCapturedStdout();
        pipData(true); // the bone model uploaded
        started = true;
    }
    return started;
}

struct PlayerScene {
    QXOnScreenDefaultRender pass;
    QXScene scene;

    explicit PlayerScene(const QXVec4& eye, const QXVec4& target) {
        pass.init();
        pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);
        pass.transformations.setView(eye, target, QXVec4(0, 1, 0, 1));
        pass.transformations.updateViewProjection();
        scene.lightAmbientColor = QXVec4(1, 1, 1, 1);
    }

    void draw(RYMainCharacter& player) {
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        pass.begin();
        pass.prepare(program, scene);
        player.render(pass.transformations, program);
        glFinish();
    }

    Pixel at(float x, float y, float z) const {
        const QXVec4 clip =
            pass.transformations.viewProjectionMatrix.transform(QXVec4(x, y, z, 1.0f));
        return cellbreaker::test::readPixel(
            static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 800),
            static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * 600));
    }
};

bool green(const Pixel& p) {
    return p.g > 100 && p.r < 60 && p.b < 60;
}
bool dark(const Pixel& p) {
    return p.r < 8 && p.g < 8 && p.b < 8;
}
std::string show(const Pixel& p) {
    return std::to_string(p.r) + " " + std::to_string(p.g) + " " + std::to_string(p.b);
}

TEST(RYMainCharacterGL, TheFigureStandsAtThePlayerAndTurnsWithIt) {
    ASSERT_TRUE(startOnce());
    PlayerLevel level(QXVec4(300, 15, 300, 1));
    PlayerScene s(QXVec4(300, 40, 420, 1), QXVec4(300, 15, 300, 1));
    const int depth = s.pass.transformations.matrixStack.topIndex;
    s.draw(level.player);
    EXPECT_EQ(s.pass.transformations.matrixStack.topIndex, depth);
    // Facing +z the box is 20 wide: its front face reaches 8 to the side.
    EXPECT_TRUE(green(s.at(300, 15, 305))) << show(s.at(300, 15, 305));
    EXPECT_TRUE(green(s.at(308, 15, 305))) << show(s.at(308, 15, 305));
    EXPECT_TRUE(dark(s.at(300, 40, 305))) << "nothing above the figure";
    // A quarter turn shows the 10-deep side towards the camera.
    level.player.orientation = QXQuat(1.5707964f, 0.0f, 1.0f, 0.0f);
    s.draw(level.player);
    EXPECT_TRUE(green(s.at(300, 15, 310))) << show(s.at(300, 15, 310));
    EXPECT_TRUE(dark(s.at(308, 15, 310))) << show(s.at(308, 15, 310));
}

TEST(RYMainCharacterGL, TheShadowLiesOnTheBlockBelowAndTurns) {
    ASSERT_TRUE(startOnce());
    ASSERT_GT(ShadowModel->vertexCount, 0) << "the generated shadow model is in the run directory";
    PlayerLevel level(QXVec4(315, 100, 315, 1));
    level.block(315, 15, 315); // in the grid, not drawn
    level.physics.step();
    level.player.position = QXVec4(315, 100, 315, 1);
    // Seen from above and in front, the disc top shows below the figure.
    PlayerScene s(QXVec4(315, 200, 420, 1), QXVec4(315, 32, 315, 1));
    s.draw(level.player);
    QXTransformations& t = s.pass.transformations;
    // The shadow is the last thing uploaded: at (x, 32, z), turned 0.01.
    const QXMat4 model(t.modelViewMatrix, t.view.viewMatrix.inverse()); // view inverse x model-view
    EXPECT_NEAR(model.elements[12], 315.0f, 1e-3f);
    EXPECT_NEAR(model.elements[13], 32.0f, 1e-3f);
    EXPECT_NEAR(model.elements[14], 315.0f, 1e-3f);
    EXPECT_FLOAT_EQ(level.player.shadowClock, 0.01f);
    EXPECT_FALSE(dark(s.at(315, 32, 318))) << "the disc on the block top";
    EXPECT_TRUE(dark(s.at(315, 2, 318))) << "not on the floor";

    s.draw(level.player);
    EXPECT_FLOAT_EQ(level.player.shadowClock, 0.02f);
    const QXMat4 turned(t.modelViewMatrix, t.view.viewMatrix.inverse());
    EXPECT_NEAR(turned.elements[0], std::cos(0.02f), 1e-4f); // about the vertical axis
    EXPECT_NEAR(turned.elements[5], 1.0f, 1e-4f);
}

} // namespace
