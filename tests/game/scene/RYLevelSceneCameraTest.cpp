// The camera rig frame by frame: the yaw easing, the drift limits and what
// a reset keeps.
#include <gtest/gtest.h>

#include <cmath>

#include "game/scene/RYCamera.h"

TEST(LevelSceneCamera, AQuarterTurnIsNinetyNinePercentDoneAfterSixteenFrames) {
    RYCamera camera;
    camera.reset();
    camera.turn(RYCamera::quarterTurn);
    // Each frame takes a quarter of what is left: 1 - 0.75^16 of the turn
    // after 16 frames, never more than all of it.
    float done = 0.0f;
    for (int frame = 1; frame <= 16; ++frame) {
        camera.update();
        EXPECT_GT(camera.smoothedYaw / camera.targetYaw, done);
        done = camera.smoothedYaw / camera.targetYaw;
        EXPECT_LT(done, 1.0f);
    }
    EXPECT_NEAR(done, 0.99f, 0.001f);
    // The eye is turned with the smoothed yaw: a quarter turn about y takes
    // the offset (0, 300, -250) to about (-250, 300, 0).
    for (int frame = 0; frame < 100; ++frame)
        camera.update();
    EXPECT_NEAR(camera.eyeOffset.x, -250.0f, 0.01f);
    EXPECT_NEAR(camera.eyeOffset.y, 300.0f, 0.01f);
    EXPECT_NEAR(camera.eyeOffset.z, 0.0f, 0.01f);
}

TEST(LevelSceneCamera, HeldDriftKeysStopNearTheirHeights) {
    RYCamera camera;
    camera.reset();
    camera.pressRaise(); // one nudge to 303, then 15 per frame
    for (int frame = 0; frame < 100; ++frame)
        camera.update();
    EXPECT_GT(camera.offset.y, 550.0f);
    EXPECT_LE(camera.offset.y, 565.0f);
    EXPECT_FLOAT_EQ(camera.offset.z, -250.0f - 1.75f * (camera.offset.y - 300.0f) / 3.0f);
    camera.releaseRaise();
    const float top = camera.offset.y;
    camera.update();
    EXPECT_EQ(camera.offset.y, top);

    camera.pressLower();
    for (int frame = 0; frame < 100; ++frame)
        camera.update();
    EXPECT_LT(camera.offset.y, 20.0f);
    EXPECT_GE(camera.offset.y, 5.0f);
}

TEST(LevelSceneCamera, ResetForgetsTheTurnButKeepsTheDrift) {
    RYCamera camera;
    camera.pressLower();
    camera.turn(-RYCamera::quarterTurn);
    camera.update();
    camera.reset();
    EXPECT_EQ(camera.targetYaw, 0.0f);
    EXPECT_EQ(camera.smoothedYaw, 0.0f);
    EXPECT_EQ(camera.eyeOffset.x, 0.0f);
    EXPECT_EQ(camera.eyeOffset.y, 0.0f);
    EXPECT_EQ(camera.offset.y, 300.0f);
    EXPECT_EQ(camera.offset.z, -250.0f);
    EXPECT_EQ(camera.targetRotation.w, 1.0f);
    EXPECT_EQ(camera.drift, -1.0f);
}

// A level may start its camera turned: at once, with no swing, and by whole
// quarter turns only (four and more wrap round).
TEST(LevelSceneCamera, AStartTurnIsTakenAtOnce) {
    const struct {
        int32_t turns;
        float x, z; // the eye's offset from the player
    } cases[] = {{1, -250.0f, 0.0f}, {2, 0.0f, 250.0f}, {-1, 250.0f, 0.0f}, {6, 0.0f, 250.0f}};
    for (const auto& c : cases) {
        RYCamera camera;
        camera.reset();
        camera.startTurned(c.turns);
        EXPECT_FLOAT_EQ(camera.smoothedYaw, camera.targetYaw) << c.turns;
        EXPECT_NEAR(camera.eyeOffset.x, c.x, 0.01f) << c.turns;
        EXPECT_NEAR(camera.eyeOffset.z, c.z, 0.01f) << c.turns;
        camera.update();
        EXPECT_NEAR(camera.eyeOffset.x, c.x, 0.01f) << "no swing after: " << c.turns;
        EXPECT_NEAR(camera.eyeOffset.z, c.z, 0.01f) << c.turns;
    }
}
