// Blocks: the set-up snaps any point to its cell's centre (truncating toward
// zero), makes an immovable one-cell box in the physics world, and takes its
// kind and model from the colour index, unknown indices acting grey.
#include "game/objects/RYBlock.h"

#include <gtest/gtest.h>

#include "game/assets/RYAssets.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

// Joins a fresh physics world and level world for each block test, and takes blocks through their
// creation order in one helper. The tests compare the block's own fields with its physics record,
// because set-up has to fill both. No test runs a world pass: steps, updates and impulses are
// called by hand, so one effect is seen at a time. The physics world is declared before the level
// world, so it is destroyed after it and outlives the pointer the level world holds.
struct RYBlockTest : testing::Test {
    RYPhysicsWorld physics;
    RYWorld world;

    void SetUp() override {
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.physicsWorld = &physics;
    }

    RYBlock* makeBlock(const QXVec4& at, int colour) {
        RYBlock* block = new RYBlock;
        // The position must be in place before setUp, which snaps whatever point it finds there.
        block->position = at;
        // An object outside a world has id -1, so adding comes before setUp, after which number
        // has to equal the id.
        world.addObject(block);
        block->setUp(&physics, colour, &world);
        return block;
    }
};

TEST_F(RYBlockTest, SetUpSnapsToTheCellCentre) {
    struct Case {
        QXVec4 at, centre;
    };
    // Cells are 30 units wide: 59.9 / 30 truncates to 1, and 1 * 30 + 15 gives 45, while 60
    // already belongs to cell 2 with centre 75. The fourth case starts on a centre and must not
    // move.
    const Case cases[] = {
        {QXVec4(60, 0, 90, 1), QXVec4(75, 15, 105, 1)},
        {QXVec4(59.9f, 29.9f, 0, 1), QXVec4(45, 15, 15, 1)},
        {QXVec4(-10, 0, 0, 1), QXVec4(15, 15, 15, 1)}, // truncation toward zero
        {QXVec4(75, 15, 105, 1), QXVec4(75, 15, 105, 1)},
        {QXVec4(570, 120, 599.9f, 1), QXVec4(585, 135, 585, 1)},
    };
    for (const Case& c : cases) {
        RYBlock* block = makeBlock(c.at, 4);
        EXPECT_FLOAT_EQ(block->position.x, c.centre.x) << c.at.x;
        EXPECT_FLOAT_EQ(block->position.y, c.centre.y) << c.at.y;
        EXPECT_FLOAT_EQ(block->position.z, c.centre.z) << c.at.z;
        // Fatal on purpose, since the next check dereferences the pointer.
        ASSERT_NE(block->physicsObject, nullptr);
        EXPECT_TRUE(block->physicsObject->position.equals(block->position));
    }
}

TEST_F(RYBlockTest, SetUpMakesAnImmovableOneCellBox) {
    RYBlock* block = makeBlock(QXVec4(30, 0, 30, 1), 1);
    EXPECT_TRUE(block->boxMin.equals(QXVec4(-15, -15, -15, 1)));
    EXPECT_TRUE(block->boxMax.equals(QXVec4(15, 15, 15, 1)));
    EXPECT_EQ(block->mobility, 0.0f);
    EXPECT_TRUE(block->collidable);
    EXPECT_FALSE(block->gravity);
    EXPECT_TRUE(block->orientation.equals(QXQuat(0, 0, 0, 1)));
    EXPECT_EQ(block->colour, 1);
    EXPECT_EQ(block->hitPoints, 1);
    EXPECT_FALSE(block->exploded);
    EXPECT_EQ(block->number, block->id);
    EXPECT_EQ(block->world, &world);
    EXPECT_EQ(block->physicsWorld, &physics);
    // The physics record reads the block's own properties, not a copy.
    EXPECT_EQ(block->physicsObject->properties, static_cast<RYPhysicalProperties*>(block));
    // Blocks stay put, step after step.
    for (int i = 0; i < 5; ++i)
        physics.step();
    // The start (30, 0, 30) lies in cell (1, 0, 1), hence 45, 15, 45. The physics record is read
    // because stepping alone never runs the block's update.
    EXPECT_TRUE(block->physicsObject->position.equals(QXVec4(45, 15, 45, 1)));
}

TEST_F(RYBlockTest, ColourIndexGivesKindAndModel) {
    struct Case {
        int colour;
        int kind;
        // The address of the global model pointer, not the model itself, so the comparison tells
        // slots apart even while no model is loaded.
        QXOBJData* const* model;
    };
    const Case cases[] = {
        {0, RYObjectKind::RedBlock, &RedBlockModel},
        {1, RYObjectKind::BlueBlock, &BlueBlockModel},
        {2, RYObjectKind::GreenBlock, &GreenBlockModel},
        {3, RYObjectKind::YellowBlock, &YellowBlockModel},
        {4, RYObjectKind::InertBlock, &DefaultBlockModel},
        {5, RYObjectKind::BlackBlock, &BlackBlockModel},
        {6, RYObjectKind::GoalBlock, &GoalBlockModel},
        {7, RYObjectKind::InertBlock, &DefaultBlockModel},
        {8, RYObjectKind::InertBlock, &DefaultBlockModel}, // an unrecognised colour word: grey
        {9, RYObjectKind::InertBlock, &DefaultBlockModel},
        {10, RYObjectKind::RedBlock, &RedBlockModel},
        {11, RYObjectKind::Pickup, &PurpleBlockModel},
        // Out of the table: grey, and no read outside it.
        {-1, RYObjectKind::InertBlock, &DefaultBlockModel},
        {12, RYObjectKind::InertBlock, &DefaultBlockModel},
        {1 << 30, RYObjectKind::InertBlock, &DefaultBlockModel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blockKindForColour(c.colour), c.kind) << c.colour;
        EXPECT_EQ(blockModelSlot(c.colour), c.model) << c.colour;
        RYBlock* block = makeBlock(QXVec4(0, 0, 0, 1), c.colour);
        EXPECT_EQ(block->kind, c.kind) << c.colour;
        // The raw index is kept even where kind and model fall back to grey, so a block made with
        // -1 still reports -1.
        EXPECT_EQ(block->colour, c.colour);
    }
}

TEST_F(RYBlockTest, SupportedOnlyOnTheFloorAfterItsFirstUpdate) {
    RYBlock* ground = makeBlock(QXVec4(0, 0, 0, 1), 4);
    // Rests on the ground block, yet update compares only with the floor; support from another
    // object comes from the contact rules, which do not run here.
    RYBlock* upper = makeBlock(QXVec4(0, 30, 0, 1), 4);
    EXPECT_FALSE(ground->supported);
    ground->update();
    upper->update();
    EXPECT_TRUE(ground->supported) << "15 - 15 < 0.01";
    EXPECT_FALSE(upper->supported) << "45 - 15 is above the floor";
}

TEST_F(RYBlockTest, ImpulsesDoNotMoveABlock) {
    RYBlock* block = makeBlock(QXVec4(0, 0, 0, 1), 4);
    block->applyImpulse(QXVec4(1, 2, 3, 1));
    // Impulses are scaled by mobility, which is 0 for a block, so (1, 2, 3) adds nothing.
    EXPECT_TRUE(block->physicsObject->velocity.equals(QXVec4(0, 0, 0, 1)));
}

} // namespace
