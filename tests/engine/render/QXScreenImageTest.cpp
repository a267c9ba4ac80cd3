// Screen image set-up without drawing: corners and tint are points (w = 1),
// so a tint set through setImage is always opaque; a fading overlay writes
// the alpha directly afterwards.
#include "engine/render/QXScreenImage.h"

#include <gtest/gtest.h>

#include "engine/render/QXTexture2D.h"

namespace {

TEST(QXScreenImage, StartsWhiteWithoutTexture) {
    QXScreenImage image;
    EXPECT_TRUE(image.tint.equals(QXVec4(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_EQ(image.texture, nullptr);
}

TEST(QXScreenImage, SetImageMakesTheTintOpaque) {
    QXScreenImage image;
    QXTexture2D texture;
    image.setImage(&texture, QXVec4(0.5f, 0.5f, 0.5f, 0.2f));
    EXPECT_EQ(image.texture, &texture);
    EXPECT_TRUE(image.tint.equals(QXVec4(0.5f, 0.5f, 0.5f, 1.0f)));
}

TEST(QXScreenImage, CornersArePoints) {
    QXScreenImage image;
    image.setCorners(QXVec4(-1.0f, -0.5f, 3.0f, 0.0f), QXVec4(1.0f, 0.5f, 4.0f, 7.0f));
    EXPECT_TRUE(image.cornerA.equals(QXVec4(-1.0f, -0.5f, 3.0f, 1.0f)));
    EXPECT_TRUE(image.cornerB.equals(QXVec4(1.0f, 0.5f, 4.0f, 1.0f)));
}

} // namespace
