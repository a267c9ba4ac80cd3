// Box penetration: per-axis direction and depth, the overlap flag, the
// y-biased choice of separating axis, NaN input, and the console dumps.
#include "engine/collision/QXPenetration3D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/QXVec4.h"
#include "tests/engine/math/MathExpectations.h"

using cellbreaker::test::captureStdout;

namespace {

// A box given by its world extent: position at the lower corner, offsets 0..size.
struct Extent {
    float min[3], max[3];
};

QXPenetration3D run(const Extent& a, const Extent& b) {
    QXPenetration3D result;
    result.axis = 7; // sentinel: must be left alone when there is no overlap
    QXVec4 positionA(a.min[0], a.min[1], a.min[2], 1.0f);
    QXVec4 positionB(b.min[0], b.min[1], b.min[2], 1.0f);
    QXVec4 zero(0, 0, 0, 0);
    QXVec4 sizeA(a.max[0] - a.min[0], a.max[1] - a.min[1], a.max[2] - a.min[2], 0.0f);
    QXVec4 sizeB(b.max[0] - b.min[0], b.max[1] - b.min[1], b.max[2] - b.min[2], 0.0f);
    penetrate(result, positionA, zero, sizeA, positionB, zero, sizeB);
    return result;
}

} // namespace

TEST(QXPenetration3DTest, PerAxisDirectionAndDepth) {
    struct Case {
        const char* name;
        float aMin, aMax, bMin, bMax;
        int direction;
        float depth;
    } const cases[] = {
        {"A below B", 0, 10, 8, 20, +1, 2},
        {"A above B", 8, 20, 0, 10, -1, 2},
        {"equal spans tie to the upper face", 0, 10, 0, 10, -1, 10},
        {"touching from below", 0, 10, 10, 20, +1, 0},
        {"touching from above", 10, 20, 0, 10, -1, 0},
        {"A inside B, nearer the top", 12, 18, 0, 20, -1, 8},
        {"A inside B, nearer the bottom", 2, 8, 0, 20, +1, 8},
        {"separated below", 0, 10, 10.5f, 20, 0, 0},
        {"separated above", 21, 30, 0, 20, 0, 0},
    };
    for (const Case& c : cases) {
        // The case on each axis in turn, the other two axes fully overlapping.
        for (int axis = 0; axis < 3; ++axis) {
            Extent a{{0, 0, 0}, {30, 30, 30}}, b{{0, 0, 0}, {30, 30, 30}};
            a.min[axis] = c.aMin;
            a.max[axis] = c.aMax;
            b.min[axis] = c.bMin;
            b.max[axis] = c.bMax;
            QXPenetration3D r = run(a, b);
            EXPECT_EQ(r.elements[axis].direction, c.direction) << c.name << ", axis " << axis;
            EXPECT_EQ(r.elements[axis].depth, c.depth) << c.name << ", axis " << axis;
            EXPECT_EQ(r.exists, c.direction != 0) << c.name << ", axis " << axis;
            if (!r.exists) {
                EXPECT_EQ(r.axis, 7) << "axis is left unchanged without an overlap";
            }
        }
    }
}

TEST(QXPenetration3DTest, OffsetsAreRelativeToPosition) {
    // The game's boxes: a 30-unit block centred at its position.
    QXVec4 half(15, 15, 15, 0), minusHalf(-15, -15, -15, 0);
    QXPenetration3D r;
    penetrate(r, QXVec4(40, 28, 0, 1), minusHalf, half, QXVec4(15, 0, 0, 1), minusHalf, half);
    EXPECT_TRUE(r.exists);
    EXPECT_EQ(r.elements[0].direction, -1);
    EXPECT_EQ(r.elements[0].depth, 5.0f); // 30 - 25
    EXPECT_EQ(r.elements[1].direction, -1);
    EXPECT_EQ(r.elements[1].depth, 2.0f); // A rests 2 units into B's top
    EXPECT_EQ(r.elements[2].depth, 30.0f);
    EXPECT_EQ(r.axis, 1);
}

TEST(QXPenetration3DTest, SeparatingAxisFavoursY) {
    struct Case {
        float depthX, depthY, depthZ;
        int axis;
    } const cases[] = {
        {1.0f, 1.2f, 3.0f, 1},                          // biased y 0.95 is smallest
        {1.0f, 1.25f, 3.0f, 0},                         // biased y ties x: the lower index wins
        {1.0f, 1.5f, 3.0f, 0},                          // x more than 0.25 shallower
        {3.0f, 1.5f, 1.0f, 2},  {3.0f, 1.25f, 1.0f, 1}, // biased y ties z: the lower index wins
        {3.0f, 1.3f, 1.0f, 2},  {2.0f, 2.0f, 2.0f, 1},
        {0.0f, 0.0f, 0.0f, 1}, // all touching: resolve vertically
        {0.0f, 0.25f, 5.0f, 0},
    };
    for (const Case& c : cases) {
        // A lies below B on every axis, overlapping by the wanted depths.
        Extent a{{0, 0, 0}, {10, 10, 10}};
        Extent b{{10 - c.depthX, 10 - c.depthY, 10 - c.depthZ}, {40, 40, 40}};
        QXPenetration3D r = run(a, b);
        ASSERT_TRUE(r.exists);
        EXPECT_FLOAT_EQ(r.elements[1].depth, c.depthY) << "the stored y depth is not biased";
        EXPECT_EQ(r.axis, c.axis) << c.depthX << ", " << c.depthY << ", " << c.depthZ;
    }
}

TEST(QXPenetration3DTest, LeastPenetrationAxisTiesKeepLowerIndex) {
    struct Case {
        float x, y, z;
        int axis;
    } const cases[] = {
        {1, 2, 3, 0}, {2, 1, 3, 1}, {3, 2, 1, 2}, {1, 1, 1, 0}, {2, 1, 1, 1}, {1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        QXTuple<3, QXPenetration1D> p;
        p.elements[0].depth = c.x;
        p.elements[1].depth = c.y;
        p.elements[2].depth = c.z;
        EXPECT_EQ(leastPenetrationAxis(p), c.axis) << c.x << ", " << c.y << ", " << c.z;
    }
}

TEST(QXPenetration3DTest, NaNMeansNoOverlapOnThatAxis) {
    const float nan = std::nanf("");
    const QXVec4 zero(0, 0, 0, 0), one(1, 1, 1, 0), positionB(0.5f, 0.5f, 0.5f, 1);
    for (int axis = 0; axis < 3; ++axis) {
        // A NaN position spoils both ends of A; a NaN offset only one of them,
        // which a plain comparison would let through as an overlap.
        QXVec4 nanPosition(0, 0, 0, 1), nanMax = one, nanMin = zero;
        nanPosition.elements[axis] = nan;
        nanMax.elements[axis] = nan;
        nanMin.elements[axis] = nan;
        struct Case {
            const char* name;
            QXVec4 position, boxMin, boxMax;
        } const cases[] = {
            {"position", nanPosition, zero, one},
            {"box max", QXVec4(0, 0, 0, 1), zero, nanMax},
            {"box min", QXVec4(0, 0, 0, 1), nanMin, one},
        };
        for (const Case& c : cases) {
            QXPenetration3D r;
            penetrate(r, c.position, c.boxMin, c.boxMax, positionB, zero, one);
            EXPECT_EQ(r.elements[axis].direction, 0) << c.name << ", axis " << axis;
            EXPECT_EQ(r.elements[axis].depth, 0.0f) << c.name << ", axis " << axis;
            EXPECT_FALSE(r.exists) << c.name << ", axis " << axis;
        }

        // An infinite extent is not a NaN: the finite side is the way out.
        QXVec4 huge = one;
        huge.elements[axis] = INFINITY;
        QXPenetration3D r;
        penetrate(r, QXVec4(0, 0, 0, 1), zero, huge, positionB, zero, one);
        EXPECT_EQ(r.elements[axis].direction, -1);
        EXPECT_EQ(r.elements[axis].depth, 1.5f);
        EXPECT_TRUE(r.exists);
    }
}

TEST(QXPenetration3DTest, EqualsComparesEveryAxis) {
    QXPenetration3D a = run({{0, 0, 0}, {10, 10, 10}}, {{8, 8, 8}, {20, 20, 20}});
    QXPenetration3D b = a;
    EXPECT_TRUE(a.equals(b));
    b.elements[2].depth += 0.5f;
    EXPECT_FALSE(a.equals(b));
    b = a;
    b.elements[0].direction = -b.elements[0].direction;
    EXPECT_FALSE(a.equals(b));
}

TEST(QXPenetration3DTest, Prints) {
    QXPenetration3D r = run({{0, 0, 0}, {10, 10, 10}}, {{8, 9.5f, 0}, {20, 20, 10}});
    EXPECT_EQ(captureStdout([&] { r.elements[1].print(">"); }), ">Penetration 1D: \n"
                                                                ">\tPenetration Direction: 1\n"
                                                                ">\tPenetration Depth: 0.5\n");
    EXPECT_EQ(captureStdout([&] { r.print(">"); }), ">Penetration 3D: \n"
                                                    ">\tPenetration 1D: \n"
                                                    ">\t\tPenetration Direction: 1\n"
                                                    ">\t\tPenetration Depth: 2\n"
                                                    ">\tPenetration 1D: \n"
                                                    ">\t\tPenetration Direction: 1\n"
                                                    ">\t\tPenetration Depth: 0.5\n"
                                                    ">\tPenetration 1D: \n"
                                                    ">\t\tPenetration Direction: -1\n"
                                                    ">\t\tPenetration Depth: 10\n"
                                                    ">\tPenetration Exists: True\n");
    QXPenetration3D apart = run({{0, 0, 0}, {1, 1, 1}}, {{5, 5, 5}, {6, 6, 6}});
    std::string text = captureStdout([&] { apart.print(""); });
    EXPECT_NE(text.find("\tPenetration Direction: 0\n\t\tPenetration Depth: 0\n"),
              std::string::npos);
    const std::string last = "\n\tPenetration Exists: False\n";
    ASSERT_GT(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}
