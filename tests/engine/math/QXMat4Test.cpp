// QXMat4: storage layout, product order, rotation and translation matrices,
// the perspective projection, the general inverse, and the print.
#include "engine/math/QXMat4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/QXQuat.h"
#include "tests/engine/math/MathExpectations.h"

using cellbreaker::test::captureStdout;
using cellbreaker::test::nearTuple;
using cellbreaker::test::RandomFloats;

namespace {

const float halfPi = 1.57079632679f;

QXMat4 randomAffine(RandomFloats& random) {
    QXQuat q(random.next(-6.3f, 6.3f), random.next(-1, 1), random.next(-1, 1), random.next(-1, 1));
    q.normalize();
    QXMat4 scale = QXMat4::identity();
    scale.elements[0] = random.next(0.2f, 5.0f);
    scale.elements[5] = random.next(0.2f, 5.0f);
    scale.elements[10] = random.next(0.2f, 5.0f);
    QXMat4 translation = QXMat4::fromTranslation(
        QXVec4(random.next(-600, 600), random.next(-600, 600), random.next(-600, 600), 1.0f));
    // translation * rotation * scale
    return QXMat4(QXMat4(scale, QXMat4::fromQuaternion(q)), translation);
}

} // namespace

TEST(QXMat4Test, SixteenValuesAreInStorageOrder) {
    QXMat4 m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.element(i), static_cast<float>(i));
    // Column vectors: M * (0, 0, 0, 1) is the last column.
    EXPECT_TRUE(m.transform(QXVec4(0, 0, 0, 1)).equals(QXVec4(12, 13, 14, 15)));
    // No division by w.
    EXPECT_TRUE(m.transform(QXVec4(1, 0, 0, 0)).equals(QXVec4(0, 1, 2, 3)));
    EXPECT_TRUE((m * QXVec4(0, 1, 0, 0)).equals(QXVec4(4, 5, 6, 7)));

    QXTuple<16, float> plain = m;
    EXPECT_TRUE(QXMat4(plain).equals(m));
}

TEST(QXMat4Test, IdentityAndTranslation) {
    QXMat4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    m.setIdentity();
    const QXMat4 expected(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_TRUE(m.equals(expected));
    EXPECT_TRUE(QXMat4::identity().equals(expected));
    EXPECT_TRUE(QXMat4::fromTranslation(QXVec4(4, 5, 6, 0))
                    .equals(QXMat4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1)))
        << "w of the vector plays no part";
}

TEST(QXMat4Test, ProductConstructorPutsSecondArgumentOnTheLeft) {
    QXMat4 a = QXMat4::fromTranslation(QXVec4(1, 0, 0, 1));
    QXMat4 b = QXMat4::fromTranslation(QXVec4(0, 2, 0, 1));
    QXMat4 ab(a, b), ba(b, a);
    EXPECT_EQ(ab.elements[12], 1.0f);
    EXPECT_EQ(ab.elements[13], 2.0f);
    EXPECT_TRUE(ab.equals(ba)) << "translations commute";

    // With a rotation the order shows: (T, R) = R * T rotates the translated
    // origin, (R, T) = T * R translates the rotated origin.
    QXMat4 r = QXMat4::fromQuaternion(QXQuat(halfPi, 0, 0, 1));
    QXVec4 origin(0, 0, 0, 1);
    EXPECT_TRUE(nearTuple(QXMat4(a, r).transform(origin), QXVec4(0, 1, 0, 1), 1e-6f));
    EXPECT_TRUE(nearTuple(QXMat4(r, a).transform(origin), QXVec4(1, 0, 0, 1), 1e-6f));

    // (a, b) applied to v equals b applied to a applied to v.
    RandomFloats random(5);
    for (int i = 0; i < 20; ++i) {
        QXMat4 p = randomAffine(random), q = randomAffine(random);
        QXVec4 v(random.next(-9, 9), random.next(-9, 9), random.next(-9, 9), 1.0f);
        QXVec4 stepwise = q.transform(p.transform(v));
        EXPECT_TRUE(nearTuple(QXMat4(p, q).transform(v), stepwise, 1e-2f)); // values up to ~4000
    }
}

TEST(QXMat4Test, FromQuaternion) {
    EXPECT_TRUE(QXMat4::fromQuaternion(QXQuat(0.0f, 0, 0, 1)).equals(QXMat4::identity()));
    QXMat4 quarter = QXMat4::fromQuaternion(QXQuat(halfPi, 0, 0, 1));
    EXPECT_TRUE(nearTuple(quarter.transform(QXVec4(1, 0, 0, 1)), QXVec4(0, 1, 0, 1), 1e-6f));
    for (int i : {3, 7, 11, 12, 13, 14})
        EXPECT_EQ(quarter.elements[i], 0.0f) << i;
    EXPECT_EQ(quarter.elements[15], 1.0f);
}

TEST(QXMat4Test, SetPerspective) {
    QXMat4 m = QXMat4::identity();
    m.setPerspective(halfPi, 1.0f, 1.0f, 3.0f);
    EXPECT_NEAR(m.elements[0], 1.0f, 1e-6f);
    EXPECT_NEAR(m.elements[5], 1.0f, 1e-6f);
    EXPECT_EQ(m.elements[10], -2.0f);
    EXPECT_EQ(m.elements[11], -1.0f);
    EXPECT_EQ(m.elements[14], -3.0f);
    EXPECT_EQ(m.elements[15], 0.0f);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13})
        EXPECT_EQ(m.elements[i], 0.0f) << i;

    // The game's camera: near and far planes land on -1 and +1 after the divide.
    m.setPerspective(halfPi / 2.0f, 800.0f / 600.0f, 1.0f, 10000.0f);
    QXVec4 nearPoint = m.transform(QXVec4(0, 0, -1, 1));
    QXVec4 farPoint = m.transform(QXVec4(0, 0, -10000, 1));
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-5f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-3f);
    EXPECT_NEAR(m.elements[0] * 800.0f / 600.0f, m.elements[5], 1e-5f);
}

TEST(QXMat4Test, InverseOfRandomAffineMatrices) {
    RandomFloats random(1);
    for (int i = 0; i < 100; ++i) {
        QXMat4 m = randomAffine(random);
        QXMat4 inv = m.inverse();
        // Translations reach 600 and scales 5: the translation column of the
        // product cancels terms of a few thousand, whose float ulp is ~2.4e-4.
        EXPECT_TRUE(nearTuple(QXMat4(m, inv), QXMat4::identity(), 2e-3f)) << "case " << i;
        EXPECT_TRUE(nearTuple(QXMat4(inv, m), QXMat4::identity(), 2e-3f)) << "case " << i;
    }
}

TEST(QXMat4Test, InverseOfProjectiveMatrix) {
    QXMat4 p;
    p.setPerspective(0.8f, 1.5f, 1.0f, 100.0f);
    EXPECT_TRUE(nearTuple(QXMat4(p.inverse(), p), QXMat4::identity(), 1e-4f));
}

TEST(QXMat4Test, SingularMatrixGivesNonFiniteElements) {
    QXMat4 flat = QXMat4::identity();
    flat.elements[10] = 0.0f; // squashes z
    QXMat4 inv = flat.inverse();
    bool anyNonFinite = false;
    for (int i = 0; i < 16; ++i)
        anyNonFinite = anyNonFinite || !std::isfinite(inv.elements[i]);
    EXPECT_TRUE(anyNonFinite);
}

TEST(QXMat4Test, PrintShowsRows) {
    QXMat4 m = QXMat4::identity();
    EXPECT_EQ(captureStdout([&] { m.print("  "); }), "  Matrix:\n"
                                                     "  \t[ 1, 0, 0, 0 ]\n"
                                                     "  \t[ 0, 1, 0, 0 ]\n"
                                                     "  \t[ 0, 0, 1, 0 ]\n"
                                                     "  \t[ 0, 0, 0, 1 ]\n");
    // Rows, not storage order: the translation shows in the last column.
    QXMat4 t = QXMat4::fromTranslation(QXVec4(7, 8.5f, -9, 1));
    EXPECT_EQ(captureStdout([&] { t.print(""); }), "Matrix:\n"
                                                   "\t[ 1, 0, 0, 7 ]\n"
                                                   "\t[ 0, 1, 0, 8.5 ]\n"
                                                   "\t[ 0, 0, 1, -9 ]\n"
                                                   "\t[ 0, 0, 0, 1 ]\n");
    // Overridden: a matrix seen as a plain tuple still prints as a matrix.
    const QXTuple<16, float>& asTuple = t;
    EXPECT_EQ(captureStdout([&] { asTuple.print(""); }).substr(0, 8), "Matrix:\n");
}
