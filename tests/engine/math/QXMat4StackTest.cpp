// QXMat4Stack: push copies the top, translate and rotate multiply on the
// right, pop restores; and pushing past the 100 slots stays in bounds.
#include "engine/math/QXMat4Stack.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpectations.h"

using cellbreaker::test::nearTuple;

namespace {
const float halfPi = 1.57079632679f;
}

TEST(QXMat4StackTest, StartsAtIdentityAndPopRestores) {
    QXMat4Stack stack;
    EXPECT_EQ(stack.topIndex, 0);
    EXPECT_TRUE(stack.top().equals(QXMat4::identity()));

    stack.translate(QXVec4(1, 2, 3, 1));
    // This is a copy by value, so the push, translate, rotate and pop below cannot alter it, and
    // equals can demand an exact match after the pop.
    const QXMat4 before = stack.top();
    stack.push();
    EXPECT_TRUE(stack.top().equals(before)) << "the new top is a copy of the old";
    stack.translate(QXVec4(10, 0, 0, 1));
    stack.rotate(QXQuat(halfPi, 0, 1, 0));
    EXPECT_FALSE(stack.top().equals(before));
    stack.pop();
    EXPECT_TRUE(stack.top().equals(before));
    EXPECT_EQ(stack.topIndex, 0);
}

TEST(QXMat4StackTest, TranslateThenRotatePlacesAModel) {
    // The drawing protocol: a model point v ends at position + rotate(v).
    QXMat4Stack stack;
    QXVec4 position(30, 15, 60, 1);
    QXQuat orientation(halfPi, 0, 1, 0);
    stack.push();
    stack.translate(position);
    stack.rotate(orientation);
    QXVec4 v(5, 0, 0, 1);
    // The quarter turn about y takes (5, 0, 0) to (0, 0, -5), so the point ends at (30, 15, 55).
    // nearTuple compares w too, so the sum must come out with w 1, not 2.
    EXPECT_TRUE(nearTuple(stack.top().transform(v), position + orientation.rotate(v), 1e-5f));
    stack.pop();
}

TEST(QXMat4StackTest, PopOfBottomMatrixDoesNothing) {
    QXMat4Stack stack;
    stack.pop();
    EXPECT_EQ(stack.topIndex, 0);
    EXPECT_TRUE(stack.top().equals(QXMat4::identity()));
}

TEST(QXMat4StackTest, PushingPastCapacityStaysInBoundsAndUnwinds) {
    QXMat4Stack stack;
    // Fill every slot, each level adding one unit of x.
    for (int i = 1; i < QXMat4Stack::capacity; ++i) {
        stack.push();
        stack.translate(QXVec4(1, 0, 0, 1));
    }
    ASSERT_EQ(stack.topIndex, QXMat4Stack::capacity - 1);
    const QXMat4 deepest = stack.top();
    // Element 12 is the x translation. Slot 0 is in use from the start, so the loop from 1 makes
    // 99 pushes, and their unit steps add up to exactly 99.
    EXPECT_EQ(deepest.elements[12], 99.0f);

    // The index stays at 99 through these pushes. The steps go along y, so x remains 99 if each
    // level starts from the last top, while a restart from identity would give 0.
    for (int i = 0; i < 50; ++i) {
        stack.push();
        stack.translate(QXVec4(0, 1, 0, 1));
    }
    EXPECT_EQ(stack.topIndex, QXMat4Stack::capacity - 1);
    EXPECT_EQ(stack.top().elements[12], 99.0f) << "an overflow level starts from the last top";

    // These pops pair off with the 50 overflow pushes and must not use up real levels. If they
    // did, x would have dropped to 49 here, and the 99 pops that follow would meet the bottom too
    // early.
    for (int i = 0; i < 50; ++i)
        stack.pop();
    EXPECT_TRUE(stack.top().equals(deepest)) << "the last real level survives the overflow";
    for (int i = 1; i < QXMat4Stack::capacity; ++i)
        stack.pop();
    EXPECT_EQ(stack.topIndex, 0);
    EXPECT_TRUE(stack.top().equals(QXMat4::identity()));
}
