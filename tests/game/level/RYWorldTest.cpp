// The level world: ids handed out in sequence and never reused, numbers
// equal to ids, the removal list (sorted, repeats dropped, objects present
// until the end of the pass), clearLevel keeping the player, the explosion
// counter's eleven-pass rhythm and help triggers firing once. The player is a
// plain game object of kind Player, as the world needs nothing more of it.
#include "game/level/RYWorld.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/objects/RYBlock.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

struct RYWorldTest : testing::Test {
    RYPhysicsWorld physics;
    RYGameObject player;
    RYWorld world;

    void SetUp() override {
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.setUpWithPlayer(&physics, nullptr, &player);
        // Held still so the tests place it by hand.
        player.boxMin = QXVec4(-14, -15, -14, 1);
        player.boxMax = QXVec4(14, 15, 14, 1);
        player.kind = RYObjectKind::Player;
        player.collidable = true;
        player.position = QXVec4(300, 15, 300, 1);
        world.addObject(&player);
        player.init(&physics, &world);
    }

    RYBlock* addBlock(float x, float y, float z, int colour = 4) {
        RYBlock* block = new RYBlock;
        block->position = QXVec4(x, y, z, 1);
        world.addObject(block);
        block->setUp(&physics, colour, &world);
        return block;
    }

    RYGameObject* addMover(const QXVec4& at) {
        RYGameObject* mover = new RYGameObject;
        mover->boxMin = QXVec4(-10, -10, -10, 1);
        mover->boxMax = QXVec4(10, 10, 10, 1);
        mover->mobility = 1;
        mover->collidable = true;
        mover->gravity = true;
        mover->kind = RYObjectKind::BlockMissile;
        mover->position = at;
        world.addObject(mover);
        mover->init(&physics, &world);
        return mover;
    }

    void movePlayerTo(const QXVec4& at) { player.physicsObject->position = at; }
};

TEST_F(RYWorldTest, IdsCountUpFromThePlayerAndGoOnAfterClearLevel) {
    EXPECT_EQ(player.id, 0);
    EXPECT_EQ(player.number, 0);
    RYBlock* a = addBlock(0, 0, 0);
    RYBlock* b = addBlock(30, 0, 0);
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->id, 2);
    EXPECT_EQ(a->number, a->id);
    EXPECT_EQ(b->number, b->id);
    EXPECT_EQ(world.findObject(2), b);
    EXPECT_EQ(world.findObject(3), nullptr);

    world.clearLevel();
    RYBlock* c = addBlock(0, 0, 0);
    EXPECT_EQ(c->id, 3) << "ids are never reused";
    EXPECT_EQ(c->number, 3);
    EXPECT_EQ(world.nextId, 4);
}

TEST_F(RYWorldTest, AnIdQueuedTwiceIsRemovedOnce) {
    RYBlock* keep = addBlock(0, 0, 0);
    RYBlock* gone = addBlock(60, 0, 0);
    const int goneId = gone->id;
    world.queueRemoval(goneId);
    world.queueRemoval(goneId);
    world.queueRemoval(99); // no such object: skipped
    ASSERT_EQ(physics.objects.size(), 3u);

    world.runPass();

    EXPECT_EQ(world.findObject(goneId), nullptr);
    EXPECT_EQ(world.findObject(keep->id), keep);
    EXPECT_EQ(world.objects.size(), 2u);
    EXPECT_EQ(physics.objects.size(), 2u);
    EXPECT_TRUE(world.removals.empty());
    // The physics list still holds exactly the survivors, in order.
    EXPECT_EQ(physics.objects.front(), player.physicsObject);
    EXPECT_EQ(physics.objects.back(), keep->physicsObject);
}

TEST_F(RYWorldTest, QueuedObjectTakesPartInThePassThatRemovesIt) {
    // The mover lands on the block in this pass; it was queued before the
    // pass, yet its contact is still handled: both end up touched.
    RYBlock* block = addBlock(150, 0, 150);
    RYGameObject* mover = addMover(QXVec4(165, 40, 165, 1));
    mover->physicsObject->velocity = QXVec4(0, -5, 0, 1);
    const int moverId = mover->id;
    world.queueRemoval(moverId);

    world.runPass();

    EXPECT_TRUE(block->touched);
    EXPECT_EQ(world.findObject(moverId), nullptr);
    EXPECT_EQ(physics.collisions.size(), 0) << "records last only until the pass has read them";
}

TEST_F(RYWorldTest, PassUpdatesThenHandlesContacts) {
    // A mover falling onto a block: after the pass its position is the
    // physics position (update ran after the step) and both are touched
    // (contacts are handled after the updates, which clear touched).
    RYBlock* block = addBlock(150, 0, 150);
    RYGameObject* mover = addMover(QXVec4(165, 30, 165, 1));
    mover->physicsObject->velocity = QXVec4(0, -5, 0, 1);

    world.runPass();

    EXPECT_FLOAT_EQ(mover->position.y, mover->physicsObject->position.y);
    EXPECT_NEAR(mover->position.y, 40.0001f, 1e-3f) << "pushed back onto the block's top";
    EXPECT_TRUE(mover->touched);
    EXPECT_TRUE(block->touched);
    EXPECT_FALSE(player.touched);
}

TEST_F(RYWorldTest, ClearLevelOnAWorldHoldingOnlyThePlayerChangesNothing) {
    world.clearLevel();
    ASSERT_EQ(world.objects.size(), 1u);
    EXPECT_EQ(world.objects.at(0), &player);
    EXPECT_EQ(physics.objects.size(), 1u);
    EXPECT_EQ(world.nextId, 1);
}

TEST_F(RYWorldTest, ClearLevelEmptiesTheLevelButKeepsPlayerIdsAndCounter) {
    for (int i = 0; i < 5; ++i)
        addBlock(30.0f * i, 0, 0, i);
    addMover(QXVec4(300, 100, 300, 1));
    RYHelpTrigger fired, waiting;
    fired.active = false;
    world.helpTriggers = {fired, waiting};
    world.pendingExplosions = {1, 2};
    world.nextExplosions = {3};
    for (int i = 0; i < 4; ++i)
        world.runPass();
    const int counter = world.explosionCounter;

    world.clearLevel();

    ASSERT_EQ(world.objects.size(), 1u);
    EXPECT_EQ(world.objects.begin()->second, &player);
    ASSERT_EQ(physics.objects.size(), 1u);
    EXPECT_EQ(physics.objects.front(), player.physicsObject);
    EXPECT_TRUE(world.helpTriggers.empty()) << "fired or not, a level's signs go with it";
    EXPECT_TRUE(world.pendingExplosions.empty());
    EXPECT_TRUE(world.nextExplosions.empty());
    EXPECT_TRUE(world.removals.empty());
    EXPECT_EQ(world.explosionCounter, counter);
    EXPECT_EQ(world.nextId, 7);
}

TEST_F(RYWorldTest, ThePlayerIsNeverRemoved) {
    world.queueRemoval(player.id);
    world.runPass();
    EXPECT_EQ(world.findObject(player.id), &player);
    EXPECT_EQ(physics.objects.size(), 1u);
}

TEST_F(RYWorldTest, ExplosionBatchFallsDueEveryEleventhPass) {
    std::vector<int> counters;
    for (int i = 0; i < 23; ++i) {
        world.runPass();
        counters.push_back(world.explosionCounter);
    }
    const std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9,  10, 0, 1,
                                       2, 3, 4, 5, 6, 7, 8, 9, 10, 0,  1};
    EXPECT_EQ(counters, expected);
}

TEST_F(RYWorldTest, HelpTriggerFiresOnceWhenThePlayerComesWithinItsRadius) {
    QXTexture2D* const movement = reinterpret_cast<QXTexture2D*>(0x10);
    QXTexture2D* const goal = reinterpret_cast<QXTexture2D*>(0x20);
    std::vector<QXTexture2D*> shown;
    world.showHelpImage = [&](QXTexture2D* texture) { shown.push_back(texture); };
    RYHelpTrigger near, far;
    near.position = QXVec4(300, 15, 330, 1);
    near.radius = 30;
    near.texture = movement;
    far.position = QXVec4(500, 15, 500, 1);
    far.radius = 30;
    far.texture = goal;
    world.helpTriggers = {near, far};

    world.runPass(); // exactly 30 away: not closer than the radius
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(world.helpTriggers[0].active);

    movePlayerTo(QXVec4(300, 15, 300.2f, 1));
    world.runPass();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], movement);
    EXPECT_FALSE(world.helpTriggers[0].active);
    EXPECT_TRUE(world.helpTriggers[1].active);

    movePlayerTo(QXVec4(300, 15, 320, 1));
    world.runPass();
    EXPECT_EQ(shown.size(), 1u) << "a trigger fires only once";

    // Without a HUD (tools, tests) the trigger still goes inactive.
    world.showHelpImage = nullptr;
    movePlayerTo(QXVec4(490, 15, 490, 1));
    world.runPass();
    EXPECT_FALSE(world.helpTriggers[1].active);
}

} // namespace
