// The level keys on a scene that has not been loaded (no window needed):
// arrows to movement axes and the direction table, turn keys, held-key
// bookkeeping across menus, and the camera keys.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>

#include "game/assets/RYAssets.h"
#include "game/scene/RYLevelScene.h"

namespace {

constexpr float pi = 3.14159265f;

struct LevelKeys : ::testing::Test {
    RYLevelScene scene;
    RYLevelInput& keys = scene.levelInput;

    void SetUp() override {
        loadReferenceData();
        keys.scene = &scene;
        keys.movement = &scene.movement;
    }
    // The yaw of a rotation about +y, from its quaternion.
    static float yawOf(const QXQuat& q) { return 2.0f * std::atan2(q.y, q.w); }
};

// Angles compared as directions: 5pi/4 and -3pi/4 are the same heading.
void expectSameHeading(float expected, float actual) {
    EXPECT_NEAR(std::cos(expected), std::cos(actual), 1e-5f);
    EXPECT_NEAR(std::sin(expected), std::sin(actual), 1e-5f);
}

} // namespace

TEST_F(LevelKeys, ArrowCombinationsTurnAndStepAsTheDirectionTableSays) {
    struct Case {
        std::vector<int> held;
        float yaw;
    };
    const Case cases[] = {
        {{SDLK_UP}, 0.0f},       {{SDLK_UP, SDLK_RIGHT}, -pi / 4},
        {{SDLK_RIGHT}, -pi / 2}, {{SDLK_DOWN, SDLK_RIGHT}, 5 * pi / 4},
        {{SDLK_DOWN}, pi},       {{SDLK_DOWN, SDLK_LEFT}, 3 * pi / 4},
        {{SDLK_LEFT}, pi / 2},   {{SDLK_UP, SDLK_LEFT}, pi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        for (int key : c.held)
            keys.keyDown(key);
        scene.updateMovement();
        expectSameHeading(c.yaw, yawOf(scene.movement.facing));
        // Up is +z and right is -x before any camera turn, half a unit per frame.
        EXPECT_NEAR(scene.movement.direction.x, 0.5f * std::sin(c.yaw), 1e-5f);
        EXPECT_EQ(scene.movement.direction.y, 0.0f);
        EXPECT_NEAR(scene.movement.direction.z, 0.5f * std::cos(c.yaw), 1e-5f);
        for (int key : c.held)
            keys.keyUp(key);
        EXPECT_EQ(scene.movement.sideAxis, 0);
        EXPECT_EQ(scene.movement.forwardAxis, 0);
    }
}

TEST_F(LevelKeys, OppositeKeysCancelAndLettingGoOfOneMovesTheOtherWay) {
    keys.keyDown(SDLK_UP);
    keys.keyDown(SDLK_DOWN);
    scene.updateMovement();
    EXPECT_EQ(scene.movement.forwardAxis, 0);
    EXPECT_EQ(scene.movement.direction.z, 0.0f);
    keys.keyUp(SDLK_UP);
    scene.updateMovement();
    EXPECT_EQ(scene.movement.forwardAxis, -1);
    EXPECT_NEAR(scene.movement.direction.z, -0.5f, 1e-6f);
    // No keys: no direction, but the facing of the last move stays.
    keys.keyUp(SDLK_DOWN);
    scene.updateMovement();
    EXPECT_EQ(scene.movement.direction.z, 0.0f);
    expectSameHeading(pi, yawOf(scene.movement.facing));
}

TEST_F(LevelKeys, ATurnKeyHeldTurnsWithoutMoving) {
    for (int turnKey : {SDLK_RSHIFT, SDLK_LSHIFT, SDLK_RCTRL, SDLK_LCTRL}) {
        SCOPED_TRACE(turnKey);
        keys.keyDown(turnKey);
        keys.keyDown(SDLK_RIGHT);
        scene.updateMovement();
        expectSameHeading(-pi / 2, yawOf(scene.movement.facing));
        EXPECT_EQ(scene.movement.direction.x, 0.0f);
        keys.keyUp(turnKey);
        scene.updateMovement();
        EXPECT_NEAR(scene.movement.direction.x, -0.5f, 1e-6f);
        keys.keyUp(SDLK_RIGHT);
    }
}

// A key pressed while a menu had the keys and released in play (or the other
// way round) must not leave the player walking with no key held.
TEST_F(LevelKeys, AReleaseWithoutAPressIsIgnored) {
    keys.keyUp(SDLK_UP);
    keys.keyUp(SDLK_LSHIFT);
    keys.keyUp(SDLK_s);
    EXPECT_EQ(scene.movement.forwardAxis, 0);
    EXPECT_TRUE(scene.movement.moving);
    EXPECT_EQ(scene.camera.drift, 0.0f);
    keys.keyDown(SDLK_LEFT);
    keys.keyDown(SDLK_LEFT); // a second press without release counts once
    keys.keyUp(SDLK_LEFT);
    EXPECT_EQ(scene.movement.sideAxis, 0);
}

TEST_F(LevelKeys, CameraKeysTurnByQuarterTurnsAndRaiseOrLowerTheEye) {
    scene.camera.reset();
    keys.keyDown(SDLK_d);
    keys.keyDown(SDLK_d);
    keys.keyDown(SDLK_a);
    EXPECT_NEAR(scene.camera.targetYaw, pi / 2, 1e-6f);

    // s: drift up while held and one step of (0, 3, -1.75) at once.
    keys.keyDown(SDLK_s);
    EXPECT_EQ(scene.camera.drift, 1.0f);
    EXPECT_FLOAT_EQ(scene.camera.offset.y, 303.0f);
    EXPECT_FLOAT_EQ(scene.camera.offset.z, -251.75f);
    keys.keyUp(SDLK_s);
    EXPECT_EQ(scene.camera.drift, 0.0f);

    // The press nudges only below 500 (s) or above 50 (w).
    scene.camera.offset.y = 500.0f;
    keys.keyDown(SDLK_s);
    keys.keyUp(SDLK_s);
    EXPECT_EQ(scene.camera.offset.y, 500.0f);
    scene.camera.offset.y = 50.0f;
    keys.keyDown(SDLK_w);
    EXPECT_EQ(scene.camera.drift, -1.0f);
    EXPECT_EQ(scene.camera.offset.y, 50.0f);
    keys.keyUp(SDLK_w);
    EXPECT_EQ(scene.camera.drift, 0.0f);
}

TEST_F(LevelKeys, QuitEndsTheProgram) {
    keys.quit();
    EXPECT_EQ(scene.result, -1);
}
