// QXVec4: each operation's treatment of w, the projections, and the print.
#include "engine/math/QXVec4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/QXQuat.h"
#include "tests/engine/math/MathExpectations.h"

using cellbreaker::test::captureStdout;
using cellbreaker::test::nearTuple;

// The operands make a wrong w rule visible: a.w is 0 and b.w is 5, so a sum that also added w
// would end in 5 instead of 0.
TEST(QXVec4Test, OperationsKeepOrSetW) {
    const QXVec4 a(1.0f, 2.0f, 3.0f, 0.0f);
    const QXVec4 b(1.0f, 1.0f, 1.0f, 5.0f);
    struct Case {
        const char* name;
        QXVec4 result, expected;
    };
    // The compound operators write into their left operand, so each gets its own copy of a and no
    // row depends on another row's result.
    QXVec4 point;
    point.assignPoint(a);
    QXVec4 added = a;
    added += b;
    QXVec4 subtracted = a;
    subtracted -= b;
    QXVec4 scaled = a;
    scaled *= 2.0f;
    // The last row tells apart dividing by v's squared length and not dividing at all: dot is 4 *
    // 8 = 32, 32 / 64 = 0.5, and 0.5 * 8 gives z = 4. Without the division z would be 256.
    const Case cases[] = {
        {"assignPoint sets w = 1", point, {1.0f, 2.0f, 3.0f, 1.0f}},
        {"a + b keeps a.w", a + b, {2.0f, 3.0f, 4.0f, 0.0f}},
        {"a - b keeps a.w", a - b, {0.0f, 1.0f, 2.0f, 0.0f}},
        {"+= keeps w", added, {2.0f, 3.0f, 4.0f, 0.0f}},
        {"-= keeps w", subtracted, {0.0f, 1.0f, 2.0f, 0.0f}},
        {"*= leaves w unscaled", scaled, {2.0f, 4.0f, 6.0f, 0.0f}},
        {"cross x, y is z with w = 1",
         cross(QXVec4(1.0f, 0.0f, 0.0f, 0.0f), QXVec4(0.0f, 1.0f, 0.0f, 0.0f)),
         {0.0f, 0.0f, 1.0f, 1.0f}},
        {"cross is anticommutative",
         cross(QXVec4(0.0f, 1.0f, 0.0f, 0.0f), QXVec4(1.0f, 0.0f, 0.0f, 0.0f)),
         {0.0f, 0.0f, -1.0f, 1.0f}},
        {"projectOnto takes v.w",
         projectOnto(QXVec4(2.0f, 3.0f, 0.0f, 1.0f), QXVec4(1.0f, 0.0f, 0.0f, 0.0f)),
         {2.0f, 0.0f, 0.0f, 0.0f}},
        {"rejectFrom takes a.w",
         rejectFrom(QXVec4(2.0f, 3.0f, 0.0f, 1.0f), QXVec4(1.0f, 0.0f, 0.0f, 0.0f)),
         {0.0f, 3.0f, 0.0f, 1.0f}},
        {"projectOnto a long v is independent of its length",
         projectOnto(QXVec4(2.0f, 3.0f, 4.0f, 1.0f), QXVec4(0.0f, 0.0f, 8.0f, 1.0f)),
         {0.0f, 0.0f, 4.0f, 1.0f}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.result.equals(c.expected)) << c.name;
}

// The quaternion stands on the right without conversion at the call. Its w of 9 would show if it
// were used: the sum's w would become 10 and the dot product 15 instead of 6.
TEST(QXVec4Test, RightOperandMayBeAnyFourTuple) {
    QXQuat q;
    q.x = 1.0f;
    q.y = 2.0f;
    q.z = 3.0f;
    q.w = 9.0f;
    QXVec4 v(1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE((v + q).equals(QXVec4(2.0f, 3.0f, 4.0f, 1.0f)));
    EXPECT_EQ(dot(v, q), 6.0f) << "dot ignores w";
}

// With w counted, the squared length would be 74, not 25. normalize changes v in place and returns
// the length v had before, so lengthSquared has to be checked first.
TEST(QXVec4Test, LengthsIgnoreW) {
    QXVec4 v(3.0f, 0.0f, 4.0f, 7.0f);
    EXPECT_EQ(lengthSquared(v), 25.0f);
    EXPECT_EQ(normalize(v), 5.0f);
    EXPECT_TRUE(nearTuple(v, QXVec4(0.6f, 0.0f, 0.8f, 7.0f), 1e-7f));
}

TEST(QXVec4Test, RejectionIsPerpendicularAndSumsBack) {
    cellbreaker::test::RandomFloats random(7);
    for (int i = 0; i < 50; ++i) {
        QXVec4 a(random.next(-10, 10), random.next(-10, 10), random.next(-10, 10), 1.0f);
        QXVec4 v(random.next(-10, 10), random.next(-10, 10), random.next(-10, 10), 0.0f);
        // A v shorter than 0.1 gives no dependable direction to project on, so such a draw is
        // passed over.
        if (lengthSquared(v) < 0.01f) continue;
        QXVec4 along = projectOnto(a, v);
        QXVec4 across = rejectFrom(a, v);
        EXPECT_NEAR(dot(across, v), 0.0f, 1e-3f);
        // The order of the sum decides its w: along has v's w of 0 and + keeps the left one.
        // across + along would end in a's w of 1.
        EXPECT_TRUE(nearTuple(along + across, QXVec4(a.x, a.y, a.z, 0.0f), 1e-4f));
    }
}

// The prefix opens both lines, the tuple stands one tab deeper, and a blank precedes its line end.
// The second vector covers the switch to an exponent above six digits and the sign kept on a
// negative zero.
TEST(QXVec4Test, PrintShowsAllFourComponentsWithSixDigits) {
    QXVec4 v(1.0f, 2.5f, -3.0f, 1.0f / 3.0f);
    EXPECT_EQ(captureStdout([&] { v.print("  "); }), "  Vector:\n  \t(1, 2.5, -3, 0.333333) \n");
    QXVec4 big(1234567.0f, 0.0001f, -0.0f, 1.0f);
    EXPECT_EQ(captureStdout([&] { big.print(""); }), "Vector:\n\t(1.23457e+06, 0.0001, -0, 1) \n");
}
