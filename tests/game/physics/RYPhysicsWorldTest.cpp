// The physics step on two boxes at a time: the floor bounce, pushing out of
// an immovable block, two movers exchanging velocity, the y bias of the
// separating axis, and the collision record each contact leaves. The world is
// configured as the game does it: gravity (0, -0.3, 0) over (0, 0, 0)-(600, 600, 600).
#include "game/physics/RYPhysicsWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/physics/RYPhysicalProperties.h"

namespace {

void configureAsTheGame(RYPhysicsWorld& physics) {
    physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
}

RYPhysicalProperties box(float half, float mobility, bool gravity, int kind, int number) {
    RYPhysicalProperties p;
    p.boxMin = QXVec4(-half, -half, -half, 1);
    p.boxMax = QXVec4(half, half, half, 1);
    p.mobility = mobility;
    p.kind = kind;
    p.number = number;
    p.collidable = true;
    p.gravity = gravity;
    return p;
}

void expectNear(const QXVec4& actual, const QXVec4& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what << " y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what << " z";
}

struct Body {
    float mobility;
    bool gravity;
    QXVec4 position; // before the step
    QXVec4 velocity; // before the step
};

struct StepCase {
    const char* name;
    Body p; // registered first, so the pair is resolved from its side
    Body q;
    QXVec4 pPosition, pVelocity, qPosition, qVelocity; // after one step
    int records;                                       // 0 or 1
    int axis;
};

// Boxes are +-15 (one cell). Positions before the step are chosen so that the
// overlap exists after the first sweep has moved the boxes.
const StepCase stepCases[] = {
    // Gravity makes the velocity (0, -3, 0); the bottom ends below y = 0, so
    // the box is set on the floor at 15 and bounces at half speed, then the
    // second sweep damps 1.5 to 1.35. The second box is far away.
    {"floor bounce",
     {1, true, QXVec4(300, 16, 300, 1), QXVec4(0, -2.7f, 0, 1)},
     {0, false, QXVec4(555, 15, 555, 1), QXVec4(0, 0, 0, 1)},
     QXVec4(300, 15, 300, 1),
     QXVec4(0, 1.35f, 0, 1),
     QXVec4(555, 15, 555, 1),
     QXVec4(0, 0, 0, 1),
     0,
     0},
    // The mover reaches x = 17, 2 into the block at x = 45: it goes back
    // 2.0001, bounces at half its speed; the block stays.
    {"mover against immovable block",
     {1, false, QXVec4(14, 15, 45, 1), QXVec4(3, 0, 0, 1)},
     {0, false, QXVec4(45, 15, 45, 1), QXVec4(0, 0, 0, 1)},
     QXVec4(17 - 2.0001f, 15, 45, 1),
     QXVec4(-1.5f, 0, 0, 1),
     QXVec4(45, 15, 45, 1),
     QXVec4(0, 0, 0, 1),
     1,
     0},
    // Equal mobility: each moves half of 2.0001; the common velocity is 2,
    // and each bounces from it by half its difference: 4 -> 1, 0 -> 3.
    {"two movers share the push and exchange velocity",
     {1, false, QXVec4(300, 96, 300, 1), QXVec4(0, 4, 0, 1)},
     {1, false, QXVec4(300, 128, 300, 1), QXVec4(0, 0, 0, 1)},
     QXVec4(300, 100 - 1.00005f, 300, 1),
     QXVec4(0, 1, 0, 1),
     QXVec4(300, 128 + 1.00005f, 300, 1),
     QXVec4(0, 3, 0, 1),
     1,
     1},
    // Overlaps 1.0 on x, 1.2 on y, 3.0 on z: y counts 0.25 less when the
    // axis is chosen, so the mover is pushed down, not sideways.
    {"y bias",
     {1, false, QXVec4(16, 16.2f, 18, 1), QXVec4(0, 0, 0, 1)},
     {0, false, QXVec4(45, 45, 45, 1), QXVec4(0, 0, 0, 1)},
     QXVec4(16, 16.2f - 1.2001f, 18, 1),
     QXVec4(0, 0, 0, 1),
     QXVec4(45, 45, 45, 1),
     QXVec4(0, 0, 0, 1),
     1,
     1},
    // Mobility 3 against 1: the lighter p takes three quarters of the push.
    {"unequal mobility splits the push by inverse mass",
     {3, false, QXVec4(300, 300, 300, 1), QXVec4(0, 0, 0, 1)},
     {1, false, QXVec4(300, 300, 326, 1), QXVec4(0, 0, 0, 1)},
     QXVec4(300, 300, 300 - 0.75f * 4.0001f, 1),
     QXVec4(0, 0, 0, 1),
     QXVec4(300, 300, 326 + 0.25f * 4.0001f, 1),
     QXVec4(0, 0, 0, 1),
     1,
     2},
};

// Keeps the test names short in the CTest listing.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class RYPhysicsStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(RYPhysicsStepTest, OneStepOfTwoBoxes) {
    const StepCase& c = GetParam();
    RYPhysicsWorld physics;
    configureAsTheGame(physics);
    RYPhysicalProperties pProperties = box(15, c.p.mobility, c.p.gravity, 1000, 7);
    RYPhysicalProperties qProperties = box(15, c.q.mobility, c.q.gravity, 100, 8);
    RYPhysicsObject* p = physics.registerObject(c.p.position, &pProperties);
    RYPhysicsObject* q = physics.registerObject(c.q.position, &qProperties);
    p->velocity = c.p.velocity;
    q->velocity = c.q.velocity;

    physics.step();

    expectNear(p->position, c.pPosition, "p position");
    expectNear(p->velocity, c.pVelocity, "p velocity");
    expectNear(q->position, c.qPosition, "q position");
    expectNear(q->velocity, c.qVelocity, "q velocity");
    ASSERT_EQ(physics.collisions.size(), c.records);
    if (c.records == 1) {
        RYPhysicsCollision expected;
        expected.kindA = 1000;
        expected.numberA = 7;
        expected.kindB = 100;
        expected.numberB = 8;
        expected.axis = c.axis;
        EXPECT_EQ(physics.collisions.elements[0], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RYPhysicsStepTest, testing::ValuesIn(stepCases),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(RYPhysicsWorldTest, ImmovableObjectsNeitherMoveNorTestEachOther) {
    // Two overlapping blocks (as a level script may place in one cell) with
    // a velocity each: neither moves, no record is written.
    RYPhysicsWorld physics;
    configureAsTheGame(physics);
    RYPhysicalProperties a = box(15, 0, false, 100, 0);
    RYPhysicalProperties b = box(15, 0, false, 101, 1);
    RYPhysicsObject* pa = physics.registerObject(QXVec4(45, 15, 45, 1), &a);
    RYPhysicsObject* pb = physics.registerObject(QXVec4(50, 15, 45, 1), &b);
    pa->velocity = QXVec4(5, 0, 0, 1);
    physics.step();
    expectNear(pa->position, QXVec4(45, 15, 45, 1), "a");
    expectNear(pb->position, QXVec4(50, 15, 45, 1), "b");
    EXPECT_EQ(physics.collisions.size(), 0);
}

TEST(RYPhysicsWorldTest, NonCollidableObjectsPassThrough) {
    RYPhysicsWorld physics;
    configureAsTheGame(physics);
    RYPhysicalProperties mover = box(15, 1, false, 1000, 0);
    RYPhysicalProperties ghost = box(15, 0, false, 100, 1);
    ghost.collidable = false;
    RYPhysicsObject* p = physics.registerObject(QXVec4(40, 15, 45, 1), &mover);
    physics.registerObject(QXVec4(45, 15, 45, 1), &ghost);
    physics.step();
    expectNear(p->position, QXVec4(40, 15, 45, 1), "mover");
    EXPECT_EQ(physics.collisions.size(), 0);
}

TEST(RYPhysicsWorldTest, PropertiesAreReadInPlaceEveryStep) {
    // The record points at the owner's block: a change made by the game
    // (here gravity switched on) takes effect on the next step.
    RYPhysicsWorld physics;
    configureAsTheGame(physics);
    RYPhysicalProperties p = box(15, 1, false, 1000, 0);
    RYPhysicsObject* o = physics.registerObject(QXVec4(300, 300, 300, 1), &p);
    physics.step();
    EXPECT_FLOAT_EQ(o->velocity.y, 0);
    p.gravity = true;
    physics.step();
    EXPECT_FLOAT_EQ(o->velocity.y, -0.3f * 0.9f);
    EXPECT_FLOAT_EQ(o->position.y, 300 - 0.3f);
}

TEST(RYPhysicsWorldTest, UnregisterKeepsTheOrderOfTheOthers) {
    RYPhysicsWorld physics;
    configureAsTheGame(physics);
    RYPhysicalProperties props[4];
    std::vector<RYPhysicsObject*> records;
    for (int i = 0; i < 4; ++i)
        records.push_back(physics.registerObject(QXVec4(30.0f * i, 15, 15, 1), &props[i]));
    physics.unregisterObject(records[1]);
    physics.unregisterObject(records[3]);
    physics.unregisterObject(nullptr);
    ASSERT_EQ(physics.objects.size(), 2u);
    EXPECT_EQ(physics.objects.front(), records[0]);
    EXPECT_EQ(physics.objects.back(), records[2]);
    EXPECT_EQ(records[0]->properties, &props[0]);
}

TEST(RYPhysicsWorldTest, ContactsBeyondTheRingOverwriteTheOldest) {
    // 1001 movers each resting 1 unit into its own immovable block, far
    // apart: 1001 records, the last one in slot 0.
    RYPhysicsWorld physics;
    configureAsTheGame(physics);
    std::vector<RYPhysicalProperties> props(2002);
    int n = 0;
    for (int i = 0; i < 20 && n < 1001; ++i) {
        for (int k = 0; k < 20 && n < 1001; ++k) {
            for (int j = 0; j < 3 && n < 1001; ++j, ++n) {
                QXVec4 at(30.0f * i + 15, 200.0f * j + 15, 30.0f * k + 15, 1);
                props[2 * n] = box(10, 1, false, 1000, 2 * n);
                props[2 * n + 1] = box(10, 0, false, 100, 2 * n + 1);
                physics.registerObject(QXVec4(at.x, at.y + 19, at.z, 1), &props[2 * n]);
                physics.registerObject(at, &props[2 * n + 1]);
            }
        }
    }
    ASSERT_EQ(n, 1001);
    physics.step();
    EXPECT_EQ(physics.collisions.count, 1001);
    EXPECT_EQ(physics.collisions.size(), 1000);
    EXPECT_EQ(physics.collisions.elements[0].numberA, 2000);
    EXPECT_EQ(physics.collisions.elements[1].numberA, 2);
    physics.collisions.clear();
    EXPECT_EQ(physics.collisions.size(), 0);
}

TEST(RYPhysicsWorldTest, RunawayValuesNeitherCrashNorDisturbTheRest) {
    // Objects thrown far away, with NaN or infinite positions, velocities or
    // boxes: the step stays defined (no float-to-int overflow, no endless
    // scan, no read outside a cell) and a normal pair beside them still meets.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    RYPhysicsWorld physics;
    configureAsTheGame(physics);
    const float wild[] = {nan, inf, -inf, 1e30f, -1e30f, 3e9f, -3e9f};
    std::vector<RYPhysicalProperties> props;
    props.reserve(64);
    for (float v : wild) {
        for (int field = 0; field < 3; ++field) {
            props.push_back(box(15, 1, true, 1, static_cast<int>(props.size())));
            RYPhysicalProperties& p = props.back();
            QXVec4 position(300, 300, 300, 1);
            if (field == 0) position = QXVec4(v, v, v, 1);
            if (field == 2) {
                p.boxMin = QXVec4(-v, -v, -v, 1);
                p.boxMax = QXVec4(v, v, v, 1);
            }
            RYPhysicsObject* o = physics.registerObject(position, &p);
            if (field == 1) o->velocity = QXVec4(v, v, v, 1);
        }
    }
    RYPhysicalProperties mover = box(15, 1, false, 1000, 100);
    RYPhysicalProperties block = box(15, 0, false, 100, 101);
    RYPhysicsObject* m = physics.registerObject(QXVec4(14, 15, 45, 1), &mover);
    physics.registerObject(QXVec4(45, 15, 45, 1), &block);
    m->velocity = QXVec4(3, 0, 0, 1);
    bool met = false;
    for (int i = 0; i < 10; ++i) {
        physics.step();
        for (int n = 0; n < physics.collisions.size(); ++n)
            met = met || (physics.collisions.elements[n].numberA == 100 &&
                          physics.collisions.elements[n].numberB == 101);
        physics.collisions.clear();
    }
    EXPECT_TRUE(met);
    EXPECT_LT(m->position.x, 30.0f);
}

} // namespace
