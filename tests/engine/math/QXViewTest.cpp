// QXView: the look-at camera's basis and its two matrices.
#include "engine/math/QXView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/MathExpectations.h"

using cellbreaker::test::nearTuple;
using cellbreaker::test::RandomFloats;

namespace {

// update() must come after the three assignments: it works out both matrices from them and
// replaces up with its orthonormal form.
QXView camera(QXVec4 position, QXVec4 target, QXVec4 up) {
    QXView view;
    view.position = position;
    view.target = target;
    view.up = up;
    view.update();
    return view;
}

} // namespace

// From z = 10 looking down -z with y up, the eye's axes are the world's axes. No rotation is left,
// so the view matrix only moves the world by -10 and the inverse moves it back by +10.
TEST(QXViewTest, CameraOnZAxisIsATranslation) {
    QXView view = camera({0, 0, 10, 1}, {0, 0, 0, 1}, {0, 1, 0, 1});
    EXPECT_TRUE(nearTuple(view.viewMatrix, QXMat4::fromTranslation(QXVec4(0, 0, -10, 1)), 1e-6f));
    EXPECT_TRUE(
        nearTuple(view.inverseViewMatrix, QXMat4::fromTranslation(QXVec4(0, 0, 10, 1)), 1e-6f));
}

// Only the part of up perpendicular to the line of sight survives, at length 1: looking along z,
// (0, 1, 1) loses its z and becomes (0, 1, 0). The straight-down row has its target 0.001 off the
// vertical over a drop of 10, which tilts up by about 0.0001, inside the tolerance.
TEST(QXViewTest, UpIsOrthonormalisedAndStored) {
    struct Case {
        QXVec4 position, target, up, expectedUp;
    } const cases[] = {
        {{0, 0, 0, 1}, {0, 0, -5, 1}, {0, 1, 1, 0}, {0, 1, 0, 1}}, // tilted up, looking down -z
        {{0, 0, 0, 1}, {0, 0, -5, 1}, {0, 7, 0, 1}, {0, 1, 0, 1}}, // long up is shortened
        {{0, 10, 0, 1}, {0, 0, 0.001f, 1}, {0, 0, -1, 1}, {0, 0, -1, 1}}, // looking straight down
    };
    for (const Case& c : cases) {
        QXView view = camera(c.position, c.target, c.up);
        EXPECT_TRUE(nearTuple(view.up, c.expectedUp, 1e-3f));
        // The first row passes up with w = 0, so this shows that update() sets w rather than
        // keeping it.
        EXPECT_EQ(view.up.w, 1.0f);
    }
}

TEST(QXViewTest, ViewMatrixPutsTargetOnNegativeZ) {
    RandomFloats random(9);
    for (int i = 0; i < 50; ++i) {
        QXVec4 position(random.next(0, 600), random.next(0, 300), random.next(0, 600), 1.0f);
        QXVec4 target(random.next(0, 600), random.next(0, 300), random.next(0, 600), 1.0f);
        QXVec4 offset = position - target;
        float distance = std::sqrt(lengthSquared(offset));
        // Above 0.99 the line of sight is within about 8 degrees of the vertical, where its cross
        // product with up shrinks towards zero and the x axis loses precision.
        if (distance < 1.0f || std::abs(offset.y) > 0.99f * distance)
            continue; // the game never looks along its up direction
        QXView view = camera(position, target, {0, 1, 0, 1});

        // The eye lands on the origin and the target straight ahead at its true distance. The
        // tolerance is wide because world coordinates reach 600 and distances 900.
        EXPECT_TRUE(nearTuple(view.viewMatrix.transform(position), QXVec4(0, 0, 0, 1), 1e-2f));
        EXPECT_TRUE(
            nearTuple(view.viewMatrix.transform(target), QXVec4(0, 0, -distance, 1), 1e-2f));
        EXPECT_TRUE(
            nearTuple(QXMat4(view.inverseViewMatrix, view.viewMatrix), QXMat4::identity(), 1e-4f));
        // Right-handed basis: the eye's x axis is up x z and points to the right.
        QXVec4 xAxis(view.inverseViewMatrix.elements[0], view.inverseViewMatrix.elements[1],
                     view.inverseViewMatrix.elements[2], 0.0f);
        // Elements 8 to 10 are the eye's z axis in world space. It points from the target back to
        // the eye, since the camera looks along its own -z.
        QXVec4 zAxis(view.inverseViewMatrix.elements[8], view.inverseViewMatrix.elements[9],
                     view.inverseViewMatrix.elements[10], 0.0f);
        EXPECT_NEAR(dot(xAxis, view.up), 0.0f, 1e-5f);
        EXPECT_NEAR(dot(zAxis, view.up), 0.0f, 1e-5f);
        // This triple product is 1 only for unit axes at right angles in right-handed order; a
        // mirrored basis would give -1.
        EXPECT_NEAR(dot(cross(view.up, zAxis), xAxis), 1.0f, 1e-5f);
    }
}
