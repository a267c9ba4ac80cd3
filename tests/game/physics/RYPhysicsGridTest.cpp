// The broad phase: cell indexing by truncation, validity of neighbour cells,
// the ring of a cell, and which pairs the neighbour search finds: boxes in
// neighbouring cells meet, a box centred outside the grid is found by nobody
// but still finds the boxes its own box reaches.
#include "game/physics/RYPhysicsGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/physics/RYPhysicalProperties.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

RYPhysicalProperties cube(float half, float mobility, int number) {
    RYPhysicalProperties p;
    p.boxMin = QXVec4(-half, -half, -half, 1);
    p.boxMax = QXVec4(half, half, half, 1);
    p.mobility = mobility;
    p.kind = mobility > 0 ? 1000 : 100;
    p.number = number;
    p.collidable = true;
    return p;
}

TEST(RYPhysicsGridTest, BuildsTwentyCellsPerAxisOverTheGameBox) {
    RYPhysicsGrid grid;
    grid.build(QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1), 30);
    EXPECT_EQ(grid.nx, 20);
    EXPECT_EQ(grid.ny, 20);
    EXPECT_EQ(grid.nz, 20);
    EXPECT_EQ(grid.cellCount, 8000);
    EXPECT_EQ(grid.cells.size(), 8000u);
    // A partial cell still counts: ceil of the quotient.
    grid.build(QXVec4(0, 0, 0, 1), QXVec4(61, 30, 1, 1), 30);
    EXPECT_EQ(grid.nx, 3);
    EXPECT_EQ(grid.ny, 1);
    EXPECT_EQ(grid.nz, 1);
}

TEST(RYPhysicsGridTest, CellIndexTruncatesTowardZero) {
    RYPhysicsGrid grid;
    grid.build(QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1), 30);
    struct Case {
        QXVec4 position;
        int i, j, k;
        bool valid;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {QXVec4(15, 15, 15, 1), 0, 0, 0, true},  {QXVec4(59.9f, 30, 599, 1), 1, 1, 19, true},
        {QXVec4(-10, 0, 0, 1), 0, 0, 0, true}, // -0.33 truncates to 0
        {QXVec4(-31, 0, 0, 1), -1, 0, 0, false}, {QXVec4(600, 0, 0, 1), 20, 0, 0, false},
    };
    for (const Case& c : cases) {
        RYPhysicsCellIndex index = grid.cellIndex(c.position);
        EXPECT_EQ(index.i, c.i) << c.position.x;
        EXPECT_EQ(index.j, c.j) << c.position.y;
        EXPECT_EQ(index.k, c.k) << c.position.z;
        EXPECT_EQ(grid.isValidCell(c.position, 0, 0, 0), c.valid) << c.position.x;
    }
    // A runaway position is simply outside, with room for offsets.
    for (float far : {nan, inf, -inf, 1e30f, -1e30f}) {
        QXVec4 p(far, 15, 15, 1);
        EXPECT_FALSE(grid.isValidCell(p, 0, 0, 0)) << far;
        EXPECT_FALSE(grid.isValidCell(p, 2, 0, 0)) << far;
        EXPECT_FALSE(grid.isValidCell(p, -2, 0, 0)) << far;
    }
    EXPECT_TRUE(grid.isValidCell(QXVec4(15, 15, 15, 1), 1, 1, 1));
    EXPECT_FALSE(grid.isValidCell(QXVec4(15, 15, 15, 1), -1, 0, 0));
    EXPECT_FALSE(grid.isValidCell(QXVec4(585, 15, 15, 1), 1, 0, 0));
    // cellAt clamps: a lookup outside lands in the border cell.
    EXPECT_EQ(&grid.cellAt(-5, 0, 40), &grid.cellAt(0, 0, 19));
    EXPECT_EQ(&grid.cellAt(1, 2, 3), &grid.cells[(1 * 20 + 2) * 20 + 3]);
}

TEST(RYPhysicsGridTest, CircularArrayKeepsTheLastItems) {
    RYPhysicsCell cell;
    RYPhysicalProperties props;
    RYPhysicsObject objects[105];
    for (RYPhysicsObject& o : objects) {
        o.properties = &props;
        cell.add(&o);
    }
    EXPECT_EQ(cell.count, 105);
    EXPECT_EQ(cell.size(), 100);
    EXPECT_EQ(cell.elements[0], &objects[100]);
    EXPECT_EQ(cell.elements[4], &objects[104]);
    EXPECT_EQ(cell.elements[5], &objects[5]);
    cell.clear();
    EXPECT_EQ(cell.size(), 0);
}

struct PairCase {
    const char* name;
    QXVec4 moverAt;
    float moverHalf;
    QXVec4 blockAt;
    bool contact;
};

// The block is immovable, so only the mover searches.
const PairCase pairCases[] = {
    // Centres in neighbouring cells along each axis.
    {"neighbour in x", QXVec4(46, 45, 45, 1), 15, QXVec4(75, 45, 45, 1), true},
    {"neighbour in y", QXVec4(45, 74, 45, 1), 15, QXVec4(45, 45, 45, 1), true},
    {"neighbour in z", QXVec4(45, 45, 16, 1), 15, QXVec4(45, 45, 45, 1), true},
    {"diagonal neighbour", QXVec4(59, 59, 59, 1), 15, QXVec4(75, 75, 75, 1), true},
    // The block's centre (x = -40) is outside the grid: it is in no cell, so
    // the mover (centre inside) never meets it although the boxes overlap.
    {"block outside the grid", QXVec4(-12, 45, 45, 1), 15, QXVec4(-40, 45, 45, 1), false},
    // The mover's centre is outside (x = -31, cell -1) but its wide box
    // reaches cells 0 and 1, where the block is found.
    {"mover outside the grid", QXVec4(-31, 45, 45, 1), 40, QXVec4(15, 45, 45, 1), true},
    // Two cells apart with a one-cell box: out of reach, and no overlap.
    {"two cells apart", QXVec4(45, 45, 45, 1), 15, QXVec4(105, 45, 45, 1), false},
};

// Keeps the test names short in the CTest listing.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class RYPhysicsGridPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(RYPhysicsGridPairTest, NeighbourSearchFindsThePair) {
    const PairCase& c = GetParam();
    RYPhysicsWorld physics;
    physics.configure(QXVec4(0, 0, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
    RYPhysicalProperties block = cube(15, 0, 1);
    RYPhysicalProperties mover = cube(c.moverHalf, 1, 2);
    physics.registerObject(c.blockAt, &block);
    physics.registerObject(c.moverAt, &mover);
    physics.step();
    EXPECT_EQ(physics.collisions.size(), c.contact ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RYPhysicsGridPairTest, testing::ValuesIn(pairCases),
                         [](const testing::TestParamInfo<PairCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(RYPhysicsGridTest, AFullCellHidesItsOldestEntries) {
    // 101 tiny immovable boxes centred in one cell; a mover overlapping only
    // the first one registered does not find it: the cell kept the last 100.
    RYPhysicsWorld physics;
    physics.configure(QXVec4(0, 0, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
    std::vector<RYPhysicalProperties> props(102);
    for (int n = 0; n < 101; ++n) {
        props[n] = cube(0.1f, 0, n);
        const float at = n == 0 ? 301 : 320 + 0.05f * n;
        physics.registerObject(QXVec4(at, 305, 305, 1), &props[n]);
    }
    props[101] = cube(1, 1, 101);
    physics.registerObject(QXVec4(301, 305, 305, 1), &props[101]);
    physics.step();
    EXPECT_EQ(physics.collisions.size(), 0);

    // With the cell holding 100 or fewer the same mover finds it.
    RYPhysicsWorld small;
    small.configure(QXVec4(0, 0, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
    small.registerObject(QXVec4(301, 305, 305, 1), &props[0]);
    small.registerObject(QXVec4(301, 305, 305, 1), &props[101]);
    small.step();
    EXPECT_EQ(small.collisions.size(), 1);
}

TEST(RYPhysicsGridTest, AnUnregisteredRecordLeavesTheCellsAtOnce) {
    // The frame draws between passes and reads the cells (the player's shadow
    // probe): a record removed after a step must not stay behind in them.
    RYPhysicsWorld physics;
    physics.configure(QXVec4(0, 0, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
    RYPhysicalProperties a = cube(1, 0, 1), b = cube(1, 0, 2), c = cube(1, 0, 3);
    physics.registerObject(QXVec4(301, 305, 305, 1), &a);
    RYPhysicsObject* middle = physics.registerObject(QXVec4(302, 305, 305, 1), &b);
    physics.registerObject(QXVec4(303, 305, 305, 1), &c);
    physics.step();
    RYPhysicsCellIndex at = physics.grid.cellIndex(QXVec4(302, 305, 305, 1));
    ASSERT_EQ(physics.grid.cellAt(at.i, at.j, at.k).size(), 3);

    physics.unregisterObject(middle);
    const RYPhysicsCell& cell = physics.grid.cellAt(at.i, at.j, at.k);
    ASSERT_EQ(cell.size(), 2);
    EXPECT_EQ(cell.elements[0]->properties, &a); // the others keep their order
    EXPECT_EQ(cell.elements[1]->properties, &c);
}

} // namespace
