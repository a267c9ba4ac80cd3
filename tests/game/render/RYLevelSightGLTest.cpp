// Which figures get a silhouette: the sight test against the physics grid's
// blocks and the other objects, on a table of what lies between the eye and
// a figure, and in the lit pass a player in sight drawn once while one
// behind a wall also gets its silhouette, tinted where the wall hides it.
#include "game/render/RYLevelSight.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXVertexBuffer.h"
#include "engine/runtime/QXScene.h"
#include "game/assets/RYAssets.h"
#include "game/enemies/RYEnemy.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/render/RYLevelRender.h"
#include "tests/support/TestWindow.h"

namespace {

struct SightWorld {
    RYPhysicsWorld physics;
    RYWorld world;
    std::vector<const RYGameObject*> others;

    SightWorld() {
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.physicsWorld = &physics;
    }
    // A block in cell (x, y, z), binned as a physics step leaves it.
    RYBlock* block(int x, int y, int z) {
        RYBlock* b = new RYBlock;
        b->position = QXVec4(30.0f * x + 15, 30.0f * y + 15, 30.0f * z + 15, 1);
        world.addObject(b);
        b->setUp(&physics, 4, &world);
        return b;
    }
    RYEnemy* enemy(int x, int y, int z) {
        RYEnemy* e = new RYEnemy;
        e->position = QXVec4(30.0f * x + 15, 30.0f * y + 15, 30.0f * z + 15, 1);
        world.addObject(e);
        e->setUp(&physics, &world, nullptr, RYEnemy::basic);
        others.push_back(e);
        return e;
    }
    // The grid as a physics step leaves it, without moving anything.
    void bin() {
        physics.grid.clearCells();
        for (RYPhysicsObject* body : physics.objects) {
            const RYPhysicsCellIndex index = physics.grid.cellIndex(body->position);
            if (physics.grid.isValidIndex(index.i, index.j, index.k)) physics.grid.bin(index, body);
        }
    }
};

TEST(RYLevelSight, OnlyWhatLiesBetweenTheEyeAndTheFigureHidesIt) {
    // The camera as the game holds it: 300 above and 250 behind the figure.
    struct Case {
        const char* name;
        void (*arrange)(SightWorld&);
        bool hidden;
    };
    const Case cases[] = {
        {"nothing around", [](SightWorld&) {}, false},
        {"a block on the line to the eye", [](SightWorld& w) { w.block(10, 1, 9); }, true},
        {"a wall two cells behind the figure",
         [](SightWorld& w) {
             for (int x = 8; x <= 12; ++x)
                 w.block(x, 0, 12);
         },
         false},
        {"the block the figure stands on", [](SightWorld& w) { w.block(10, 0, 10); }, false},
        {"blocks beside the figure",
         [](SightWorld& w) {
             w.block(8, 1, 10);
             w.block(12, 1, 10);
         },
         false},
        {"a tall wall between the figure and the eye",
         [](SightWorld& w) {
             for (int x = 8; x <= 12; ++x)
                 for (int y = 1; y <= 4; ++y)
                     w.block(x, y, 8);
         },
         true},
        {"an enemy on the line to the eye", [](SightWorld& w) { w.enemy(10, 1, 9); }, true},
    };
    for (const Case& c : cases) {
        SightWorld w;
        RYEnemy* figure = w.enemy(10, 1, 10);
        c.arrange(w);
        w.bin();
        const QXVec4 eye = figure->position + QXVec4(0, 300, -250, 0);
        EXPECT_EQ(figureMayBeHidden(&w.physics.grid, w.others, *figure, eye), c.hidden) << c.name;
    }
}

TEST(RYLevelSight, MissilesHideNothingFarEyesStillSeeAndBadDataCountsAsHidden) {
    SightWorld w;
    RYEnemy* figure = w.enemy(10, 1, 10);
    RYEnemy* missile = w.enemy(10, 2, 8); // stands for a missile passing on the line
    missile->kind = RYObjectKind::RedMissile;
    w.bin();
    const QXVec4 eye = figure->position + QXVec4(0, 300, -250, 0);
    EXPECT_FALSE(figureMayBeHidden(&w.physics.grid, w.others, *figure, eye));

    // Without a grid, or with a place that is no place, the silhouette is
    // drawn: a wasted drawing shows nothing, a missing one loses the figure.
    EXPECT_TRUE(figureMayBeHidden(nullptr, w.others, *figure, eye));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(figureMayBeHidden(&w.physics.grid, w.others, *figure, QXVec4(nan, 0, 0, 1)));
    figure->position.x = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(figureMayBeHidden(&w.physics.grid, w.others, *figure, eye));

    // However far the eye, the blocks on the way to it are found.
    SightWorld roofed;
    RYEnemy* under = roofed.enemy(10, 1, 10);
    roofed.block(10, 3, 10);
    roofed.bin();
    EXPECT_TRUE(figureMayBeHidden(&roofed.physics.grid, roofed.others, *under,
                                  under->position + QXVec4(0, 50000, -10, 0)));

    // A figure drawn taller than its box is looked at up to its drawn top:
    // a block in front of its head only.
    SightWorld tall;
    RYEnemy* zealot = tall.enemy(10, 0, 10);
    const QXVec4 level = zealot->position + QXVec4(0, 10, -200, 0); // a low eye
    tall.block(10, 1, 8);
    tall.bin();
    EXPECT_FALSE(figureMayBeHidden(&tall.physics.grid, tall.others, *zealot, level, 1.0f));
    EXPECT_TRUE(figureMayBeHidden(&tall.physics.grid, tall.others, *zealot, level, 1.6f));
}

bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        loadEnvironmentModels();
        testing::internal::GetCapturedStdout();
        started = GreenBlockModel != nullptr && DefaultBlockModel != nullptr;
    }
    return started;
}

// The player's silhouette tint over a block (as the campaign's sight test
// reads it): cyan, far from every block and sky colour.
bool silhouetteTint(const std::vector<unsigned char>& pixels, size_t i) {
    const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
    return b > 100 && g * 4 > 3 * b && r * 5 < 2 * b;
}

TEST(RYLevelSightGL, OnlyAHiddenPlayerIsDrawnAgainAsItsSilhouette) {
    ASSERT_TRUE(startOnce());
    QXOnScreenDefaultRender pass;
    QXScene scene;
    scene.lightAmbientColor = QXVec4(1, 1, 1, 1);
    pass.init();
    pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);

    SightWorld w;
    RYEnemy* player = w.enemy(10, 0, 10); // a pet standing in for the player's figure
    w.world.playerObject = player;
    for (int x = 8; x <= 12; ++x)
        for (int y = 0; y <= 1; ++y)
            w.block(x, y, 7);
    w.bin();
    long long figureTriangles = 0;
    for (const QXOBJVertexBlock& block : GreenBlockModel->dataSet.blocks)
        figureTriangles += block.drawIndexCount / 3;

    struct Look {
        const char* name;
        QXVec4 eye;
        bool hidden;
    };
    // From high above the player is seen over the wall; from low behind the
    // wall it is hidden.
    const Look looks[] = {{"from above", QXVec4(315, 700, 200, 1), false},
                          {"from behind the wall", QXVec4(315, 40, 60, 1), true}};
    for (const Look& look : looks) {
        pass.transformations.setView(look.eye, QXVec4(315, 15, 315, 1), QXVec4(0, 1, 0, 1));
        pass.transformations.updateViewProjection();
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        const auto trianglesOfAFrame = [&] {
            pass.begin();
            pass.prepare(program, scene);
            const long long before = QXVertexBuffer::triangleCount;
            drawLevelContent(w.world, pass.transformations, program);
            return QXVertexBuffer::triangleCount - before;
        };
        const long long drawn = trianglesOfAFrame();
        const std::vector<unsigned char> pixels = cellbreaker::test::readWindowRGB();
        size_t tinted = 0;
        for (size_t i = 0; i + 2 < pixels.size(); i += 3)
            tinted += silhouetteTint(pixels, i) ? 1 : 0;
        // The same frame with the player far off to the side, where nothing
        // hides it: the figure and its disc are drawn there too, the
        // silhouette never.
        const QXVec4 at = player->position;
        player->position.x = 5000;
        const long long alone = trianglesOfAFrame();
        player->position = at;
        EXPECT_EQ(drawn - alone, look.hidden ? figureTriangles : 0) << look.name;
        if (look.hidden)
            EXPECT_GT(tinted, 200u) << "the silhouette shows on the wall";
        else
            EXPECT_EQ(tinted, 0u) << look.name;
    }
}

// Where a frame grew warmer than another: pixels whose red rose by more than
// 20 and more than their blue, counted by screen column.
std::vector<int> warmerColumns(const std::vector<unsigned char>& lit,
                               const std::vector<unsigned char>& plain, int rowFrom = 0,
                               int rowTo = 600) {
    std::vector<int> columns(800, 0);
    for (int y = rowFrom; y < rowTo; ++y)
        for (int x = 0; x < 800; ++x) {
            const size_t i = (static_cast<size_t>(y) * 800 + x) * 3;
            const int red = lit[i] - plain[i], blue = lit[i + 2] - plain[i + 2];
            if (red > 20 && red > blue) ++columns[x];
        }
    return columns;
}

int sum(const std::vector<int>& v, int from, int to) {
    int total = 0;
    for (int k = from; k < to; ++k)
        total += v[k];
    return total;
}

TEST(RYLevelSightGL, TheGoalSendsUpABeaconSeenThroughWallsOrAGlowOnTheEdgeTowardsIt) {
    ASSERT_TRUE(startOnce());
    QXOnScreenDefaultRender pass;
    QXScene scene;
    scene.lightAmbientColor = QXVec4(0.6f, 0.6f, 0.6f, 1);
    pass.init();
    pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);

    // A goal in cell (10, 0, 10) behind a wall two blocks high at z = 7.
    SightWorld w;
    RYBlock* goal = w.block(10, 0, 10);
    goal->kind = RYObjectKind::GoalBlock;
    for (int x = 7; x <= 13; ++x)
        for (int y = 0; y <= 1; ++y)
            w.block(x, y, 7);
    w.bin();
    QXProgram& program = *qxLibrary.defaultRenderProgram();
    const auto frame = [&](int32_t goalKind, long long* draws = nullptr) {
        goal->kind = goalKind;
        pass.begin();
        pass.prepare(program, scene);
        const long long before = QXVertexBuffer::drawCount;
        drawLevelContent(w.world, pass.transformations, program);
        if (draws) *draws = QXVertexBuffer::drawCount - before;
        return cellbreaker::test::readWindowRGB();
    };
    const auto look = [&](const QXVec4& eye, const QXVec4& target) {
        pass.transformations.setView(eye, target, QXVec4(0, 1, 0, 1));
        pass.transformations.updateViewProjection();
    };

    // Low behind the wall, looking at the goal: the column rises over the
    // screen's middle, where the wall hides the goal (rows below the
    // middle, window rows counting from the bottom) and above it.
    look(QXVec4(315, 60, 60, 1), QXVec4(315, 60, 315, 1));
    long long withBeacon = 0, without = 0;
    const std::vector<unsigned char> beacon = frame(RYObjectKind::GoalBlock, &withBeacon);
    const std::vector<unsigned char> plain = frame(RYObjectKind::InertBlock, &without);
    const std::vector<int> below = warmerColumns(beacon, plain, 150, 300);
    const std::vector<int> above = warmerColumns(beacon, plain, 300, 600);
    EXPECT_GT(sum(below, 380, 420), 40 * 50) << "seen through the wall";
    EXPECT_GT(sum(above, 380, 420), 40 * 100) << "rising over it";
    EXPECT_EQ(sum(below, 0, 330) + sum(below, 470, 800), 0) << "a column, not a flood";
    EXPECT_LE(withBeacon - without, 2) << "cheap: two draws of one quad";

    // Turned to look along +x, the goal far off the right edge: a glow on
    // the right edge, none anywhere else.
    look(QXVec4(315, 60, 60, 1), QXVec4(1200, 60, 60, 1));
    const std::vector<int> edge =
        warmerColumns(frame(RYObjectKind::GoalBlock), frame(RYObjectKind::InertBlock));
    EXPECT_GT(sum(edge, 760, 800), 1000) << "the glow on the edge towards the goal";
    EXPECT_EQ(sum(edge, 0, 600), 0) << "only there";

    // A goal gone wild (not a finite place) draws no beacon and breaks nothing.
    goal->position.x = std::numeric_limits<float>::quiet_NaN();
    look(QXVec4(315, 60, 60, 1), QXVec4(315, 60, 315, 1));
    const std::vector<int> none =
        warmerColumns(frame(RYObjectKind::GoalBlock), frame(RYObjectKind::InertBlock));
    EXPECT_EQ(sum(none, 0, 800), 0);
}

} // namespace
