// QXQuat: construction, the Hamilton product's argument order, rotation,
// agreement with the rotation matrix, slerp in both branches, and the print.
#include "engine/math/QXQuat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/QXMat4.h"
#include "tests/engine/math/MathExpectations.h"

using cellbreaker::test::captureStdout;
using cellbreaker::test::nearTuple;
using cellbreaker::test::RandomFloats;

namespace {

const float halfPi = 1.57079632679f;

QXQuat components(float x, float y, float z, float w) {
    QXQuat q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

QXQuat randomUnit(RandomFloats& random) {
    QXQuat q(random.next(-6.3f, 6.3f), random.next(-1, 1), random.next(-1, 1), random.next(-1, 1));
    q.normalize();
    return q;
}

} // namespace

TEST(QXQuatTest, AngleAxisConstruction) {
    EXPECT_TRUE(QXQuat(0.0f, 0.0f, 0.0f, 1.0f).equals(components(0.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(QXQuat(0.0f, 5.0f, -2.0f, 9.0f).equals(components(0.0f, 0.0f, 0.0f, 1.0f)))
        << "angle 0 is the identity whatever the axis";
    // The axis is not normalised: its length scales the vector part.
    EXPECT_TRUE(nearTuple(QXQuat(2.0f * halfPi, 0.0f, 0.0f, 2.0f), components(0, 0, 2, 0), 1e-6f));
    EXPECT_TRUE(QXQuat(1.0f, QXVec4(0.0f, 1.0f, 0.0f, 0.0f)).equals(QXQuat(1.0f, 0, 1, 0)));
}

TEST(QXQuatTest, QuarterTurnAboutYTakesXToMinusZ) {
    QXVec4 r = QXQuat(halfPi, 0.0f, 1.0f, 0.0f).rotate(QXVec4(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(nearTuple(r, QXVec4(0.0f, 0.0f, -1.0f, 1.0f), 1e-6f));
    EXPECT_EQ(r.w, 1.0f) << "rotate always returns a point";
}

TEST(QXQuatTest, ProductAppliesFirstArgumentFirst) {
    QXQuat a(halfPi, 1.0f, 0.0f, 0.0f);
    QXQuat b(halfPi, 0.0f, 0.0f, 1.0f);
    QXQuat ab(a, b);
    // b (x) a written out: w = aw bw - a.b, vector = aw b + bw a + b x a.
    float s = std::sqrt(0.5f);
    EXPECT_TRUE(nearTuple(ab, components(s * s, s * s, s * s, s * s), 1e-6f));

    QXVec4 v(0.0f, 1.0f, 0.0f, 0.0f);
    // a takes y to z; b leaves z alone. The other order would give (-1, 0, 0).
    EXPECT_TRUE(nearTuple(ab.rotate(v), QXVec4(0.0f, 0.0f, 1.0f, 1.0f), 1e-6f));

    RandomFloats random(11);
    for (int i = 0; i < 40; ++i) {
        QXQuat p = randomUnit(random), q = randomUnit(random);
        QXVec4 u(random.next(-5, 5), random.next(-5, 5), random.next(-5, 5), 0.0f);
        EXPECT_TRUE(nearTuple(QXQuat(p, q).rotate(u), q.rotate(p.rotate(u)), 1e-4f));

        QXQuat post = q;
        post.postMultiply(p);
        EXPECT_TRUE(post.equals(QXQuat(p, q))) << "postMultiply(r) is the product (r, q)";
    }
}

TEST(QXQuatTest, RotateAgreesWithRotationMatrix) {
    RandomFloats random(3);
    for (int i = 0; i < 100; ++i) {
        QXQuat q = randomUnit(random);
        QXVec4 v(random.next(-50, 50), random.next(-50, 50), random.next(-50, 50), 1.0f);
        QXVec4 byMatrix = QXMat4::fromQuaternion(q).transform(v);
        EXPECT_TRUE(nearTuple(q.rotate(v), byMatrix, 1e-4f)) << "case " << i;
        EXPECT_NEAR(lengthSquared(q.rotate(v)), lengthSquared(v), 1e-2f);
    }
}

TEST(QXQuatTest, RotateOfNonUnitQuaternionScalesBySquaredLength) {
    // No normalisation happens: a quaternion of length 2 scales by 4.
    QXQuat q(halfPi, 0.0f, 0.0f, 1.0f);
    q *= 2.0f;
    EXPECT_TRUE(nearTuple(q.rotate(QXVec4(1.0f, 0.0f, 0.0f, 1.0f)), QXVec4(0, 4, 0, 1), 1e-5f));
    QXMat4 m = QXMat4::fromQuaternion(q);
    EXPECT_TRUE(nearTuple(m.transform(QXVec4(1, 0, 0, 1)), QXVec4(0, 4, 0, 1), 1e-5f))
        << "the matrix is written without assuming unit length either";
}

TEST(QXQuatTest, ScalarArithmeticAndNormalize) {
    const QXQuat q = components(1.0f, -2.0f, 3.0f, 4.0f);
    QXQuat scaled = q;
    scaled *= 2.0f;
    QXQuat summed = q;
    summed += components(1.0f, 1.0f, 1.0f, 1.0f);
    struct Case {
        const char* name;
        QXQuat result, expected;
    } const cases[] = {
        {"*=", scaled, components(2, -4, 6, 8)},
        {"q * s", q * 0.5f, components(0.5f, -1, 1.5f, 2)},
        {"s * q", 3.0f * q, components(3, -6, 9, 12)},
        {"q / s", q / 2.0f, components(0.5f, -1, 1.5f, 2)},
        {"+=", summed, components(2, -1, 4, 5)},
        {"q + r touches w too", q + q, components(2, -4, 6, 8)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.result.equals(c.expected)) << c.name;

    EXPECT_EQ(dot(q, q), 30.0f);
    QXQuat unit = components(0.0f, 3.0f, 0.0f, 4.0f);
    EXPECT_EQ(unit.normalize(), 5.0f);
    EXPECT_TRUE(nearTuple(unit, components(0.0f, 0.6f, 0.0f, 0.8f), 1e-7f));
}

TEST(QXQuatTest, SlerpEndpointsInBothBranches) {
    struct Case {
        const char* name;
        QXQuat q0, q1;
    } const cases[] = {
        {"spherical: quarter turn apart", QXQuat(0.0f, 0, 0, 1), QXQuat(halfPi, 0, 0, 1)},
        {"spherical: negative dot", QXQuat(0.0f, 0, 0, 1), QXQuat(halfPi, 0, 0, 1) * -1.0f},
        {"linear: nearly equal", QXQuat(0.1f, 0, 1, 0), QXQuat(0.2f, 0, 1, 0)},
        {"linear: identical", QXQuat(1.0f, 1, 0, 0), QXQuat(1.0f, 1, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(nearTuple(slerp(c.q0, c.q1, 0.0f), c.q0, 1e-6f)) << c.name;
        EXPECT_TRUE(nearTuple(slerp(c.q0, c.q1, 1.0f), c.q1, 1e-6f)) << c.name;
    }
}

TEST(QXQuatTest, SlerpMidpoints) {
    // Spherical branch: halfway between 0 and 90 degrees about z is 45 degrees.
    QXQuat half = slerp(QXQuat(0.0f, 0, 0, 1), QXQuat(halfPi, 0, 0, 1), 0.5f);
    EXPECT_TRUE(nearTuple(half, QXQuat(halfPi / 2.0f, 0, 0, 1), 1e-6f));

    // Linear branch at dot 0.95: the plain average, left unnormalised.
    float s = std::sqrt(1.0f - 0.95f * 0.95f);
    QXQuat q0 = components(0.0f, 0.0f, 0.0f, 1.0f);
    QXQuat q1 = components(s, 0.0f, 0.0f, 0.95f);
    ASSERT_GE(dot(q0, q1), 0.9f);
    QXQuat blend = slerp(q0, q1, 0.5f);
    EXPECT_TRUE(nearTuple(blend, components(s / 2.0f, 0.0f, 0.0f, 0.975f), 1e-7f));
    EXPECT_LT(dot(blend, blend), 1.0f - 1e-3f) << "the blend is not renormalised";

    // No sign flip: against the negated quarter turn (dot about -0.707) the
    // path is the long way round, so halfway is a turn of -135 degrees.
    QXQuat longWay = slerp(q0, QXQuat(halfPi, 0, 0, 1) * -1.0f, 0.5f);
    QXVec4 r = longWay.rotate(QXVec4(1.0f, 0.0f, 0.0f, 1.0f));
    float c = std::sqrt(0.5f);
    EXPECT_TRUE(nearTuple(r, QXVec4(-c, -c, 0.0f, 1.0f), 1e-5f));
}

TEST(QXQuatTest, SlerpOfNaNFallsToLinearBlendWithoutCrashing) {
    QXQuat bad = components(std::nanf(""), 0.0f, 0.0f, 1.0f);
    QXQuat r = slerp(QXQuat(0.0f, 0, 0, 1), bad, 0.0f);
    EXPECT_EQ(r.w, 1.0f); // (1 - 0) * q0 + 0 * q1 keeps q0's finite w
    EXPECT_TRUE(std::isnan(r.x));
}

TEST(QXQuatTest, PrintShowsScalarThenVector) {
    QXQuat q = components(0.5f, -1.0f, 2.0f, 0.25f);
    EXPECT_EQ(captureStdout([&] { q.print("\t"); }),
              "\tQuaternion:\n\t\tScalar: 0.25\n\t\tVector: (0.5, -1, 2) \n");
}
