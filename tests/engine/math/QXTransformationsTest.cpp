// QXTransformations without a GL context: the matrices it builds and keeps,
// and that an unbound record (all locations -1) can upload safely.
#include "engine/math/QXTransformations.h"

#include <gtest/gtest.h>

#include "engine/render/QXProgram.h"
#include "tests/engine/math/MathExpectations.h"

using cellbreaker::test::nearTuple;

namespace {

const float quarterPi = 0.785398163f;

} // namespace

TEST(QXTransformationsTest, FreshRecordIsUnbound) {
    QXTransformations t;
    EXPECT_EQ(t.modelViewMatrixLocation, -1);
    EXPECT_EQ(t.modelViewProjectionMatrixLocation, -1);
    EXPECT_EQ(t.changeOfViewProjectionMatrixLocation, -1);
    EXPECT_EQ(t.matrixStack.topIndex, 0);
    EXPECT_TRUE(t.matrixStack.top().equals(QXMat4::identity()));
    // Location -1 is a no-op, so this runs even without a GL context.
    t.uploadModelView();
    t.uploadModelViewProjection();
    t.uploadChangeOfViewProjection(t.view);
}

TEST(QXTransformationsTest, PerspectiveAndViewProjection) {
    QXTransformations t;
    t.setPerspective(quarterPi, 800, 600, 1.0f, 10000.0f);
    EXPECT_EQ(t.screenWidth, 800);
    EXPECT_EQ(t.screenHeight, 600);
    QXMat4 expected;
    expected.setPerspective(quarterPi, 800.0f / 600.0f, 1.0f, 10000.0f);
    EXPECT_TRUE(t.projectionMatrix.equals(expected));

    t.setView(300.0f, 400.0f, 700.0f, 300.0f, 0.0f, 300.0f, 0.0f, 1.0f, 0.0f);
    t.updateViewProjection();
    EXPECT_TRUE(t.viewProjectionMatrix.equals(QXMat4(t.view.viewMatrix, t.projectionMatrix)));
    // The target lands in the middle of the screen.
    QXVec4 clip = t.viewProjectionMatrix.transform(QXVec4(300, 0, 300, 1));
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
    EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
}

TEST(QXTransformationsTest, SetViewFormsSetWToOne) {
    QXTransformations a, b;
    a.setView(1, 2, 3, 4, 5, 6, 0, 1, 0);
    b.setView(QXVec4(1, 2, 3, 0), QXVec4(4, 5, 6, 9), QXVec4(0, 1, 0, 0));
    for (QXTransformations* t : {&a, &b}) {
        EXPECT_TRUE(t->view.position.equals(QXVec4(1, 2, 3, 1)));
        EXPECT_TRUE(t->view.target.equals(QXVec4(4, 5, 6, 1)));
        EXPECT_TRUE(t->view.up.equals(QXVec4(0, 1, 0, 1)));
    }
}

TEST(QXTransformationsTest, UploadsKeepTheMatricesTheySend) {
    QXTransformations t;
    t.setPerspective(quarterPi, 800, 600, 1.0f, 1000.0f);
    t.setView(0, 100, 200, 0, 0, 0, 0, 1, 0);
    t.updateViewProjection();
    t.matrixStack.push();
    t.matrixStack.translate(QXVec4(30, 15, 60, 1));
    t.matrixStack.rotate(QXQuat(1.0f, 0, 1, 0));
    t.uploadModelView();
    t.uploadModelViewProjection();
    EXPECT_TRUE(t.modelViewMatrix.equals(QXMat4(t.matrixStack.top(), t.view.viewMatrix)));
    EXPECT_TRUE(
        t.modelViewProjectionMatrix.equals(QXMat4(t.matrixStack.top(), t.viewProjectionMatrix)));
    t.matrixStack.pop();

    // A light's change of view projection takes the camera's eye space to
    // the light's clip space: a world point seen by the camera maps to where
    // the light sees it.
    QXTransformations light;
    light.setPerspective(quarterPi, 512, 512, 1.0f, 1000.0f);
    light.setView(200, 300, 100, 100, 0, 100, 0, 1, 0);
    light.updateViewProjection();
    light.uploadChangeOfViewProjection(t.view);
    QXVec4 world(120, 10, 90, 1);
    QXVec4 viaCamera =
        light.changeOfViewProjectionMatrix.transform(t.view.viewMatrix.transform(world));
    QXVec4 direct = light.viewProjectionMatrix.transform(world);
    EXPECT_TRUE(nearTuple(viaCamera, direct, 1e-2f));
}

TEST(QXTransformationsTest, BindsLocationsFromTheProgramRecord) {
    QXTransformations t;
    QXProgram program; // its binding record only: no GL program behind it
    program.modelViewMatrixLocation = 7;
    program.modelViewProjectionMatrixLocation = 4;
    for (int i = 0; i < QXProgram::spotLightCount; ++i)
        program.spotLights[i].changeOfViewProjectionMatrix = 10 + i;
    t.bindMatrixLocations(program);
    EXPECT_EQ(t.modelViewMatrixLocation, 7);
    EXPECT_EQ(t.modelViewProjectionMatrixLocation, 4);
    EXPECT_EQ(t.changeOfViewProjectionMatrixLocation, -1);
    t.bindSpotLightLocation(program, 2);
    EXPECT_EQ(t.changeOfViewProjectionMatrixLocation, 12);
}
