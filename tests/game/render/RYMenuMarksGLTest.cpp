// The level select's run-time marks drawn for real over the generated menu
// image and read back from the window: the locks of the levels not reached
// yet never cover a cell's label (two-digit numbers included), and the
// highlighted level's name stands under the grid.
#include "game/render/RYMenuMarks.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/QXLibrary.h"
#include "game/assets/RYAssets.h"
#include "game/render/RYStatusRender.h"
#include "tests/support/TestWindow.h"

namespace {

bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        loadTextureData();
        loadRemainingAssets();
        testing::internal::GetCapturedStdout();
        started = true;
    }
    return started;
}

// The level select's cells as the menu screens lay them out: four columns of
// eight, then the back item.
struct Cells {
    std::vector<QXVec4> lows, highs;
    Cells() {
        for (int k = 0; k < 32; ++k) {
            const float c = static_cast<float>(k / 8), r = static_cast<float>(k % 8);
            lows.emplace_back(-0.9f + 0.45f * c, 0.6f - 0.19f * r, 0.0f, 1.0f);
            highs.emplace_back(-0.5f + 0.45f * c, 0.75f - 0.19f * r, 0.0f, 1.0f);
        }
        lows.emplace_back(-1.0f, -0.91f, 0.0f, 1.0f);
        highs.emplace_back(1.0f, -0.76f, 0.0f, 1.0f);
    }
};

struct MarksFixture : testing::Test {
    RYStatusRender hud;
    Cells cells;
    std::vector<std::string> names = {"First Steps", "Look Around", "Building Blocks"};

    void SetUp() override {
        ASSERT_TRUE(startOnce());
        hud.init();
    }
    RYMenuState state(int highest, int selected) const {
        RYMenuState s;
        s.menuImage = RYMenuMarks::LevelSelectImage;
        s.highestLevel = highest;
        s.levelCount = 21;
        s.levelCellLows = &cells.lows;
        s.levelCellHighs = &cells.highs;
        s.selectedCell = selected;
        s.levelNames = &names;
        return s;
    }
    // The level select drawn with marks (or without) and the band off screen.
    std::vector<unsigned char> frame(const RYMenuState* marks) {
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        hud.begin();
        hud.drawMenu(RYMenuMarks::LevelSelectImage, QXVec4(-2, -2, 0, 1),
                     QXVec4(-1.9f, -1.9f, 0, 1), marks);
        hud.end();
        return cellbreaker::test::readWindowRGB();
    }
};

bool gold(const unsigned char* p) {
    return p[0] > 170 && p[1] > 110 && p[2] < 100 && p[0] > p[2] + 90;
}
bool label(const unsigned char* p) {
    return p[0] > 170 && p[1] > 170 && p[2] > 170;
}
// The name's warm text, antialiased at its small size.
bool warm(const unsigned char* p) {
    return p[0] > 150 && p[1] > 110 && p[0] > p[2] + 60;
}

TEST_F(MarksFixture, LocksNeverCoverALabelAndEveryLockedLevelHasOne) {
    const std::vector<unsigned char> image = frame(nullptr);
    const RYMenuState marks = state(0, 0);
    const std::vector<unsigned char> marked = frame(&marks);
    ASSERT_EQ(image.size(), marked.size());
    for (int k = 1; k < 21; ++k) {
        // The cell's box in window pixels (rows from the bottom), with the
        // space above it where its lock may reach.
        const int x0 = static_cast<int>((cells.lows[k].x + 1) * 400);
        const int x1 = static_cast<int>((cells.highs[k].x + 1) * 400);
        const int y0 = static_cast<int>((cells.lows[k].y + 1) * 300);
        const int y1 = static_cast<int>((cells.highs[k].y + 1) * 300) + 12;
        // A lock keeps well clear of the label: no lock pixel within 8
        // pixels of a label pixel (a lock at the cell's right end is closer
        // than that to a two-digit number).
        constexpr int clearance = 8;
        int labelPixels = 0, locks = 0, covered = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1 + 4; ++x) {
                const size_t i = (static_cast<size_t>(y) * 800 + x) * 3;
                labelPixels += label(&image[i]);
                if (!gold(&marked[i])) continue;
                ++locks;
                bool nearLabel = false;
                for (int dy = -clearance; dy <= clearance; ++dy)
                    for (int dx = -clearance; dx <= clearance; ++dx)
                        nearLabel = nearLabel ||
                                    label(&image[(static_cast<size_t>(y + dy) * 800 + x + dx) * 3]);
                covered += nearLabel;
            }
        EXPECT_GT(labelPixels, 200) << "level " << k + 1 << ": the image shows its label";
        EXPECT_GT(locks, 40) << "level " << k + 1 << ": locked";
        EXPECT_EQ(covered, 0) << "level " << k + 1 << ": the lock covers its label";
    }
}

TEST_F(MarksFixture, TheHighlightedLevelsNameStandsUnderTheGrid) {
    const auto strip = [](const std::vector<unsigned char>& f) {
        int n = 0;
        for (int y = 0; y < 26; ++y) // below the Back item's band (-0.91)
            for (int x = 0; x < 800; ++x)
                n += warm(&f[(static_cast<size_t>(y) * 800 + x) * 3]);
        return n;
    };
    const RYMenuState first = state(2, 0), third = state(2, 2);
    const std::vector<unsigned char> a = frame(&first), c = frame(&third);
    EXPECT_GT(strip(a), 150) << "a name under the grid";
    EXPECT_GT(strip(c), 150);
    EXPECT_NE(std::vector<unsigned char>(a.begin(), a.begin() + 26 * 800 * 3),
              std::vector<unsigned char>(c.begin(), c.begin() + 26 * 800 * 3))
        << "each level its own name";
    // Nothing for the Back item, a level whose name is not known, or a
    // selection beyond what the names hold.
    std::vector<std::string> unnamed = {"", "Look Around"};
    for (const int selected : {32, 0, 5, -1}) {
        RYMenuState s = state(2, selected);
        if (selected == 0) s.levelNames = &unnamed;
        EXPECT_EQ(strip(frame(&s)), 0) << "selection " << selected;
    }
}

} // namespace
