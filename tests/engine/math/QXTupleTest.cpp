// QXTuple: element-wise copy and comparison for floats, pointers and records,
// and the generic print that shows no elements.
#include "engine/math/QXTuple.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/collision/QXPenetration1D.h"
#include "tests/engine/math/MathExpectations.h"

using cellbreaker::test::captureStdout;

TEST(QXTupleTest, SetElementsCopyAndElementAccess) {
    const float values[3] = {1.5f, -2.0f, 7.0f};
    QXTuple<3, float> a;
    a.setElements(values);
    EXPECT_EQ(a.element(0), 1.5f);
    EXPECT_EQ(a.element(2), 7.0f);

    QXTuple<3, float> b;
    b.copy(a);
    EXPECT_TRUE(b.equals(a));
    b.element(1) = 4.0f;
    EXPECT_EQ(a.element(1), -2.0f) << "copy must not share storage";
    EXPECT_FALSE(b.equals(a));

    // Reads through a const reference, which compiles only if element can be called on a const
    // tuple.
    const QXTuple<3, float>& constView = b;
    EXPECT_EQ(constView.element(1), 4.0f);
}

TEST(QXTupleTest, FloatEqualityIsExact) {
    struct Case {
        float left, right;
        bool equal;
    };
    // Floats just above 1 are about 1.19e-7 apart, so adding 1e-7 rounds up to the next one. A
    // smaller step such as 5e-8 would round back to 1 and make that case compare equal.
    const Case cases[] = {
        {0.0f, -0.0f, true},                   // signed zeros compare equal
        {1.0f, 1.0f + 1e-7f, false},           // no tolerance
        {std::nanf(""), std::nanf(""), false}, // NaN equals nothing, itself included
        {INFINITY, INFINITY, true},
    };
    for (const Case& c : cases) {
        QXTuple<2, float> a, b;
        // The first elements match in every case, so the result rests on the second, and a
        // comparison that stopped after element 0 would fail.
        a.element(0) = b.element(0) = 3.0f;
        a.element(1) = c.left;
        b.element(1) = c.right;
        EXPECT_EQ(a.equals(b), c.equal) << c.left << " vs " << c.right;
    }
}

TEST(QXTupleTest, PointersCompareByIdentityAndRecordsMemberByMember) {
    int first = 1, second = 1;
    QXTuple<2, int*> a, b;
    a.element(0) = b.element(0) = &first;
    a.element(1) = &first;
    b.element(1) = &second; // equal value, different object
    EXPECT_FALSE(a.equals(b));
    b.element(1) = &first;
    EXPECT_TRUE(a.equals(b));

    QXTuple<2, QXPenetration1D> p, q;
    p.element(0) = q.element(0) = {1, 2.0f};
    p.element(1) = {-1, 0.5f};
    // Differs from p only in direction, with the same 0.5 beside it, so a comparison that skipped
    // direction would wrongly find the tuples equal.
    q.element(1) = {1, 0.5f};
    EXPECT_FALSE(p.equals(q));
    q.element(1).direction = -1;
    EXPECT_TRUE(p.equals(q));
}

TEST(QXTupleTest, DefaultElementsAreZero) {
    // Declared without an initialiser, so the zeros must come from QXTuple itself.
    QXTuple<16, float> m;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.element(i), 0.0f);
}

TEST(QXTupleTest, GenericPrintShowsNoElements) {
    QXTuple<3, float> a;
    a.element(0) = 42.0f;
    // The 42 must not appear, and the prefix is repeated on both lines. The pointer tuple below
    // prints the same text, whatever its size and element type.
    EXPECT_EQ(captureStdout([&] { a.print(">>"); }), ">>Tuple:\n>>\t[]\n");
    QXTuple<100, int*> pointers;
    EXPECT_EQ(captureStdout([&] { pointers.print(""); }), "Tuple:\n\t[]\n");
}
