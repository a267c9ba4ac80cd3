// The fixture character drawn for real: bone models uploaded and drawn by
// the default program through the on-screen pass, read back from the
// window. Hips, Head and legs carry a red cube; Chest has the "Null" model,
// so the gap between Hips and Head stays dark while Head is still drawn.
#include "engine/animation/QXSkeleton.h"

#include "AnimationFixtures.h"
#include "engine/animation/QXQXCStanceData.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"
#include "tests/support/TestWindow.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

using namespace animation_test;

namespace {
bool startLibraryOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        testing::internal::GetCapturedStdout();
        started = true;
    }
    return started;
}

struct Camera {
    QXOnScreenDefaultRender pass;
    QXScene scene;

    Camera() {
        pass.init();
        pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);
        pass.transformations.setView(0.0f, 30.0f, 150.0f, 0.0f, 30.0f, 0.0f, 0.0f, 1.0f, 0.0f);
        pass.transformations.updateViewProjection();
        scene.lightAmbientColor = QXVec4(1.0f, 1.0f, 1.0f, 1.0f);
    }

    // The window pixel of a world point at the skeleton's origin.
    cellbreaker::test::Pixel at(float x, float y, float z) const {
        const QXVec4 clip =
            pass.transformations.viewProjectionMatrix.transform(QXVec4(x, y, z, 1.0f));
        return cellbreaker::test::readPixel(
            static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 800),
            static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * 600));
    }

    void draw(QXSkeleton& skeleton) {
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        pass.begin();
        pass.prepare(program, scene);
        skeleton.draw(pass, program);
        glFinish();
    }
};

bool red(const cellbreaker::test::Pixel& p) {
    return p.r > 128 && p.g < 64 && p.b < 64;
}
bool dark(const cellbreaker::test::Pixel& p) {
    return p.r < 32 && p.g < 32 && p.b < 32;
}
} // namespace

TEST(QXSkeletonGL, DrawsEveryBoneWithAModelWhereTheTreePutsIt) {
    ASSERT_TRUE(startLibraryOnce());
    testing::internal::CaptureStdout();
    TinyCharacter tiny(true);
    auto skeleton = tiny.instance();
    testing::internal::GetCapturedStdout();
    ASSERT_GT(tiny.skeleton.models[0]->vertexCount, 0);

    Camera camera;
    const int top = camera.pass.transformations.matrixStack.topIndex;
    camera.draw(*skeleton);
    EXPECT_EQ(camera.pass.transformations.matrixStack.topIndex, top);

    EXPECT_TRUE(red(camera.at(0, 20, 0)));   // Hips
    EXPECT_TRUE(dark(camera.at(0, 35, 0)));  // Chest: no model
    EXPECT_TRUE(red(camera.at(0, 45, 0)));   // Head, the Chest's child
    EXPECT_TRUE(red(camera.at(-5, 10, 0)));  // LeftLeg
    EXPECT_TRUE(red(camera.at(5, 10, 0)));   // RightLeg
    EXPECT_TRUE(dark(camera.at(40, 30, 0))); // beside the character
    EXPECT_FLOAT_EQ(skeleton->bones[2]->matrix.elements[13], 45.0f);
}

TEST(QXSkeletonGL, PosingMovesTheChildrenWithTheirParent) {
    ASSERT_TRUE(startLibraryOnce());
    testing::internal::CaptureStdout();
    TinyCharacter tiny(true);
    auto skeleton = tiny.instance();
    testing::internal::GetCapturedStdout();

    // Chest bends forward a quarter turn about X: Head swings towards the camera.
    std::vector<QXQuat> bent(5, QXQuat(0.0f, 0.0f, 0.0f, 1.0f));
    bent[1] = orientationFromDegrees(0.0f, 90.0f, 0.0f);
    skeleton->applyPose(bent, bent, 0.0f);
    Camera camera;
    camera.draw(*skeleton);

    EXPECT_TRUE(dark(camera.at(0, 45, 0)));
    EXPECT_TRUE(red(camera.at(0, 35, 10)));
    EXPECT_NEAR(skeleton->bones[2]->matrix.elements[14], 10.0f, 1e-4f);
    EXPECT_TRUE(red(camera.at(0, 20, 0))); // Hips did not move
}
