// The 18 menu screens as built: every item has a band and an image, bands
// lie on the screen, only the top-level screens take Escape, and the level
// select's cells are laid out in four columns of eight.
#include <gtest/gtest.h>

#include "game/scene/RYMenuScreen.h"

TEST(LevelSceneMenuScreens, EveryItemHasABandOnScreenAndAnImage) {
    RYMenuScreen screens[RYMenuScreen::ScreenCount];
    buildMenuScreens(screens, nullptr);
    // Items per screen, as the menu images show them.
    const int itemCounts[RYMenuScreen::ScreenCount] = {5, 33, 4, 5, 1, 4, 5, 3, 1,
                                                       4, 1,  4, 4, 4, 4, 4, 4, 1};
    for (int i = 0; i < RYMenuScreen::ScreenCount; ++i) {
        SCOPED_TRACE(i);
        const RYMenuScreen& screen = screens[i];
        EXPECT_EQ(screen.screenType, i);
        EXPECT_EQ(screen.itemCount(), itemCounts[i]);
        EXPECT_EQ(screen.lowerCorners.size(), screen.itemImages.size());
        EXPECT_EQ(screen.upperCorners.size(), screen.itemImages.size());
        EXPECT_EQ(screen.selection, 0);
        for (int item = 0; item < screen.itemCount(); ++item) {
            const QXVec4& low = screen.lowerCorners[item];
            const QXVec4& high = screen.upperCorners[item];
            EXPECT_LT(low.x, high.x);
            EXPECT_LT(low.y, high.y);
            EXPECT_GE(low.x, -1.0f);
            EXPECT_GE(low.y, -1.0f);
            EXPECT_LE(high.x, 1.0f);
            EXPECT_LE(high.y, 1.0f);
            EXPECT_GE(screen.itemImages[item], 0);
            EXPECT_LT(screen.itemImages[item], RYMenuScreen::ScreenCount);
        }
        if (i != RYMenuScreen::LevelSelect) {
            EXPECT_EQ(screen.firstItem, 0);
            EXPECT_EQ(screen.lastItem, itemCounts[i] - 1);
        }
        const bool topLevel =
            i == RYMenuScreen::Main || i == RYMenuScreen::Pause || i == RYMenuScreen::Start;
        EXPECT_EQ(screen.escapeFlag < 0, topLevel);
    }
}

TEST(LevelSceneMenuScreens, LevelSelectCellsRunDownFourColumns) {
    RYMenuScreen screens[RYMenuScreen::ScreenCount];
    buildMenuScreens(screens, nullptr);
    const RYMenuScreen& select = screens[RYMenuScreen::LevelSelect];
    // Cell 9: column 1, row 1.
    EXPECT_FLOAT_EQ(select.lowerCorners[9].x, -0.45f);
    EXPECT_FLOAT_EQ(select.upperCorners[9].x, -0.05f);
    EXPECT_FLOAT_EQ(select.lowerCorners[9].y, 0.41f);
    EXPECT_FLOAT_EQ(select.upperCorners[9].y, 0.56f);
    // Cell 31: the last column's bottom row; then the back item across the screen.
    EXPECT_FLOAT_EQ(select.lowerCorners[31].x, 0.45f);
    EXPECT_FLOAT_EQ(select.lowerCorners[31].y, 0.6f - 0.19f * 7);
    EXPECT_EQ(select.lowerCorners[32].x, -1.0f);
    EXPECT_FLOAT_EQ(select.lowerCorners[32].y, -0.91f);
    EXPECT_EQ(select.itemImages[31], RYMenuScreen::LevelSelect);
    EXPECT_EQ(select.itemImages[32], RYMenuScreen::Main);
    // A band asked for outside the items falls back to item 0's.
    EXPECT_EQ(select.lowerCorner(99).x, select.lowerCorners[0].x);
    EXPECT_EQ(select.upperCorner(-1).y, select.upperCorners[0].y);
}
