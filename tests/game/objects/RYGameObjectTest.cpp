// The game object base: init registers a physics record over the object's
// own properties, update copies the physics position after judging
// supported from the old one, keepInArena clamps all but the floor side, and
// impulses scale by mobility.
#include "game/objects/RYGameObject.h"

#include <gtest/gtest.h>

#include "game/level/RYWorld.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

struct RYGameObjectTest : testing::Test {
    RYPhysicsWorld physics;
    RYWorld world;
    RYGameObject object; // a player-like mover: mobility 1, gravity, 28 x 30 x 28

    void SetUp() override {
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.physicsWorld = &physics;
        object.boxMin = QXVec4(-14, -15, -14, 1);
        object.boxMax = QXVec4(14, 15, 14, 1);
        object.mobility = 1;
        object.collidable = true;
        object.gravity = true;
        object.kind = RYObjectKind::Player;
        object.position = QXVec4(100, 60, 100, 1);
        object.supported = true;
        object.touched = true;
        world.addObject(&object);
        object.init(&physics, &world);
    }

    void TearDown() override { world.objects.clear(); } // not the world's to delete
};

TEST_F(RYGameObjectTest, InitRegistersAtThePositionWithNumberEqualToId) {
    EXPECT_EQ(object.id, 0);
    EXPECT_EQ(object.number, 0);
    EXPECT_FALSE(object.supported);
    EXPECT_FALSE(object.touched);
    ASSERT_NE(object.physicsObject, nullptr);
    EXPECT_TRUE(object.physicsObject->position.equals(QXVec4(100, 60, 100, 1)));
    EXPECT_TRUE(object.physicsObject->velocity.equals(QXVec4(0, 0, 0, 1)));
    EXPECT_EQ(object.physicsObject->properties, static_cast<RYPhysicalProperties*>(&object));
    EXPECT_EQ(physics.objects.back(), object.physicsObject);
}

TEST_F(RYGameObjectTest, UpdateJudgesSupportedFromThePositionBeforeIt) {
    // Falling from 60: the step puts the physics box on the floor at 15, but
    // the first update still sees the old position (bottom at 45).
    object.physicsObject->position.y = 15;
    object.touched = true;
    object.update();
    EXPECT_FALSE(object.supported);
    EXPECT_FALSE(object.touched);
    EXPECT_FLOAT_EQ(object.position.y, 15);
    EXPECT_FLOAT_EQ(object.position.w, 1);
    object.update();
    EXPECT_TRUE(object.supported);
}

TEST_F(RYGameObjectTest, KeepInArenaClampsSidesAndTopButNotTheFloor) {
    struct Case {
        QXVec4 from, to;
    };
    const Case cases[] = {
        {QXVec4(-5, -20, 700, 1), QXVec4(16, -20, 584, 1)},
        {QXVec4(600, 700, 10, 1), QXVec4(584, 584, 16, 1)},
        {QXVec4(300, 15, 300, 1), QXVec4(300, 15, 300, 1)},
    };
    for (const Case& c : cases) {
        object.physicsObject->position = c.from;
        object.keepInArena();
        EXPECT_TRUE(object.physicsObject->position.equals(c.to)) << c.from.x << " " << c.from.z;
    }
}

TEST_F(RYGameObjectTest, ImpulseScalesByMobility) {
    object.physicsObject->velocity = QXVec4(0.5f, 0, 0, 1);
    object.applyImpulse(QXVec4(1, 2, 3, 1));
    EXPECT_TRUE(object.physicsObject->velocity.equals(QXVec4(1.5f, 2, 3, 1)));
    object.mobility = 0.5f;
    object.applyImpulse(QXVec4(2, 2, 2, 7));
    EXPECT_TRUE(object.physicsObject->velocity.equals(QXVec4(2.5f, 3, 4, 1))) << "w untouched";
}

TEST(RYGameObjectUnregisteredTest, OperationsWithoutAPhysicsObjectAreHarmless) {
    RYGameObject loose;
    loose.position = QXVec4(1, 2, 3, 1);
    loose.update();
    loose.keepInArena();
    loose.applyImpulse(QXVec4(1, 1, 1, 1));
    EXPECT_TRUE(loose.position.equals(QXVec4(1, 2, 3, 1)));
    EXPECT_EQ(loose.id, -1);
}

} // namespace
