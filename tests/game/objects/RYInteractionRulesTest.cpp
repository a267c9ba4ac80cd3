// The contact rules, explosions and the chain reaction, on a real world with
// its physics. The table test injects one collision record per case (the
// physics step only ever names the moving object first, so both orders of
// a pair could not otherwise be had) and compares what the pass did with
// the rule table; the other tests let the physics make the contacts.
#include "game/objects/RYInteractionRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "tests/game/objects/RYRulesTestWorld.h"

namespace {

using rules_test::RulesWorld;
using rules_test::TestCharacter;
namespace Sound = RYContactSound;
using Kind = RYObjectKind;

// Checks contact rules by building two objects, running one world pass and condensing its effects
// into an Outcome that is compared with the expected row. The later tests drive explosions, the
// delayed batches, pickups and support either through whole passes or by calling the rule
// functions directly. A pass can remove objects, so tests keep ids and ask the world whether an
// object is still present before using its pointer again. Requested sounds gather in a shared log,
// which is cleared wherever set-up passes could have added to it.
constexpr int32_t playerPain = 117; // the player's takeHit plays it

// Finer than the object kinds: some entries share a kind and differ in colour or hits left,
// because the rules treat them differently. The order is also the index into the table in name(),
// so a new entry goes into the same place in both.
enum class Maker {
    GrayMissile,
    RedMissile,
    DestroyMissile,
    RedBlock,
    ToughRedBlock, // two hits left: a missile only wears it down
    EnemyRedBlock, // colour 10, left by an Anubis shot: acts red
    BlueBlock,
    GreyBlock,
    TargetBlock,
    GreenBlock,
    YellowBlock,
    BlackBlock,
    GoalBlock,
    PurpleBlock, // kind Pickup, but nothing to give
    RedAmmo,
    Player,
    Zealot,
    ChargingZealot,
    Anubis,
    Colossus,
    Creeper,      // one hit left
    ToughCreeper, // two hits left
    Blob,
    BasicEnemy,
};

// Looks the text up by the enumerator's value, so Creeper, value 20, needs its string at index 20.
// A string missing from the middle would mislabel the failures of later makers.
const char* name(Maker maker) {
    static const char* const names[] = {
        "GrayMissile",   "RedMissile",   "DestroyMissile", "RedBlock",    "ToughRedBlock",
        "EnemyRedBlock", "BlueBlock",    "GreyBlock",      "TargetBlock", "GreenBlock",
        "YellowBlock",   "BlackBlock",   "GoalBlock",      "PurpleBlock", "RedAmmo",
        "Player",        "Zealot",       "ChargingZealot", "Anubis",      "Colossus",
        "Creeper",       "ToughCreeper", "Blob",           "BasicEnemy"};
    return names[static_cast<int>(maker)];
}

// Builds the object through the world's helpers, except for the player, which is the world's
// single existing one and is merely moved. A row can therefore name the player once at most.
RYGameObject* make(RulesWorld& w, Maker maker, const QXVec4& at) {
    switch (maker) {
    case Maker::GrayMissile:
    case Maker::RedMissile:
    case Maker::DestroyMissile: {
        // Colours 1 and 0 are also the blue and red block colours, which is why the gray missile's
        // hits sound as BlueBlockHit and the red one's as RedBlockHit in the table.
        const int32_t colour = maker == Maker::GrayMissile ? 1 : maker == Maker::RedMissile ? 0 : 9;
        RYBlockMissile* missile = w.missile(colour, at, QXQuat(0, 0, 0, 1));
        missile->physicsObject->velocity = QXVec4(0, 0, 0, 1); // held where it is put
        return missile;
    }
    case Maker::RedBlock:
        return w.block(at, 0);
    case Maker::ToughRedBlock: {
        RYBlock* block = w.block(at, 0);
        // Set after creation because a block's set-up leaves it with one hit point.
        block->hitPoints = 2;
        return block;
    }
    case Maker::EnemyRedBlock:
        return w.block(at, 10);
    case Maker::BlueBlock:
        return w.block(at, 1);
    case Maker::GreyBlock:
        return w.block(at, 4);
    case Maker::TargetBlock:
        return w.block(at, 7);
    case Maker::GreenBlock:
        return w.block(at, 2);
    case Maker::YellowBlock:
        return w.block(at, 3);
    case Maker::BlackBlock:
        return w.block(at, 5);
    case Maker::GoalBlock:
        return w.block(at, 6);
    case Maker::PurpleBlock:
        return w.block(at, 11);
    case Maker::RedAmmo:
        return w.pickup<NURedAmmoPickup>(at);
    case Maker::Player:
        w.player.position = at;
        // Both positions are set: update copies the physics position over the object's own, so
        // moving the object alone would be undone by the next pass.
        w.player.physicsObject->position = at;
        return &w.player;
    case Maker::Zealot:
        return w.character(Kind::Zealot, at);
    case Maker::ChargingZealot:
        return w.character(Kind::ChargingZealot, at);
    case Maker::Anubis:
        return w.character(Kind::Anubis, at);
    case Maker::Colossus:
        return w.character(Kind::Colossus, at);
    case Maker::Creeper:
        return w.character(Kind::Creeper, at, 1);
    case Maker::ToughCreeper:
        // With two hits left the creeper takes a missile's hit but the missile is not spent,
        // unlike the one-hit case above; the table has a row for each.
        return w.character(Kind::Creeper, at, 2);
    case Maker::Blob:
        return w.character(Kind::Blob, at);
    case Maker::BasicEnemy:
        return w.character(Kind::BasicEnemy, at);
    }
    // Reached only for a value outside the enumeration, as every maker returns from the switch.
    return nullptr;
}

// Bit masks naming the objects of a row: its first, its second, or both.
constexpr int N = 0, F = 1, S = 2, FS = 3;

// What one contact did, as a row of the table states it.
struct Outcome {
    std::vector<int32_t> sounds; // in the order asked for
    // This and the next three are masks in the row's own order, not the record's: S means the
    // row's second object even when the record names it first.
    int removed = N;             // gone after the pass
    int hurt = N;                // hurt(1) once
    int hit = N;                 // takeHit once (the player: one health lost)
    int attacked = N;            // attack once
    bool goalReached = false;
    int32_t redAmmo = 0;
    int32_t bursts = 0; // particle emitters running

    // Field by field, so a new field must be added here as well, or a difference in it would pass
    // unnoticed; PrintTo needs it too for a readable failure.
    bool operator==(const Outcome& o) const {
        return sounds == o.sounds && removed == o.removed && hurt == o.hurt && hit == o.hit &&
               attacked == o.attacked && goalReached == o.goalReached && redAmmo == o.redAmmo &&
               bursts == o.bursts;
    }
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as Outcome.
void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "{sounds";
    for (int32_t s : o.sounds)
        *out << " " << s;
    *out << ", removed " << o.removed << ", hurt " << o.hurt << ", hit " << o.hit << ", attacked "
         << o.attacked << ", goal " << o.goalReached << ", ammo " << o.redAmmo << ", bursts "
         << o.bursts << "}";
}

struct Row {
    Maker first;
    Maker second;
    // When true, a vertical contact of the pair is expected to have no outcome beyond touched and
    // supported; when false, the side outcome holds for every axis.
    bool sideOnly;
    Outcome side; // the outcome of a side contact
};

Outcome sounds(std::vector<int32_t> played, int removed = N) {
    Outcome o;
    o.sounds = std::move(played);
    o.removed = removed;
    return o;
}
// Works on a copy and returns it, so calls can wrap one another or start from a shared outcome
// without changing it. The pointer to member fits integer fields only; goalReached is a bool and
// is set by hand.
Outcome with(Outcome o, int Outcome::*field, int mask) {
    o.*field = mask;
    return o;
}
Outcome nothing() {
    return Outcome();
}

// Each pair is listed once, since the test tries both record orders itself. Masks depend on which
// object is written first, so swapping the makers of a row means swapping F and S too.
std::vector<Row> ruleTable() {
    const Outcome setOffGray = [] {
        Outcome o = sounds({Sound::BlueBlockHit, Sound::BlockExplode}, FS);
        o.bursts = 1;
        return o;
    }();
    // The hit sound follows the missile and not the block: a red missile setting off a blue block
    // plays RedBlockHit. Everything else matches the gray case.
    Outcome setOffRed = setOffGray;
    setOffRed.sounds = {Sound::RedBlockHit, Sound::BlockExplode};
    // Both missiles sound, but they share one explosion and one burst. The order of the sounds
    // counts, as the vectors are compared element by element.
    Outcome missilesMeet =
        sounds({Sound::BlueBlockHit, Sound::RedBlockHit, Sound::BlockExplode}, FS);
    missilesMeet.bursts = 1;
    // Only the blob goes; the missile flies on, so the mask is S and not FS.
    Outcome blobShot = sounds({Sound::BlueBlockHit, Sound::BlobDeath}, S);
    blobShot.bursts = 1;
    // F is the pickup, so its row must name it before the player. The 20 is the player's whole red
    // ammo after the pass, which relies on the reset leaving none.
    Outcome pickupTaken = sounds({Sound::ItemUp}, F);
    pickupTaken.redAmmo = 20;
    Outcome goal = sounds({Sound::Exit});
    goal.goalReached = true;
    const Outcome hurtSecond = with(nothing(), &Outcome::hurt, S);
    const Outcome zealotHurtsSecond = with(sounds({Sound::ZealotHit}), &Outcome::hurt, S);
    const Outcome wall = sounds({Sound::ZealotHitWall});
    // The block breaks but the zealot stays, and no burst is expected, unlike a block set off by a
    // missile.
    const Outcome breaks = sounds({Sound::ZealotHitBlock, Sound::BlockDestroy}, S);

    // Reading a row: gray missile and tough red block, with no sounds and F, says the missile is
    // spent silently while the block stays. The rows ending in nothing() matter as much, for they
    // catch a rule that spreads to a neighbouring kind.
    return {
        // Missiles and blocks.
        {Maker::DestroyMissile, Maker::BlueBlock, false, sounds({Sound::BlockDestroy}, FS)},
        {Maker::DestroyMissile, Maker::RedBlock, false, sounds({Sound::BlockDestroy}, FS)},
        {Maker::DestroyMissile, Maker::EnemyRedBlock, false, sounds({Sound::BlockDestroy}, FS)},
        {Maker::DestroyMissile, Maker::GrayMissile, false,
         sounds({Sound::BlueBlockHit, Sound::DestroyHit}, FS)},
        {Maker::DestroyMissile, Maker::GreyBlock, true, sounds({Sound::DestroyHit}, F)},
        {Maker::DestroyMissile, Maker::TargetBlock, true, sounds({Sound::DestroyHit}, F)},
        {Maker::DestroyMissile, Maker::BlackBlock, false, sounds({Sound::DestroyHit}, F)},
        {Maker::DestroyMissile, Maker::RedAmmo, false, sounds({}, F)},
        {Maker::GrayMissile, Maker::BlackBlock, false, sounds({Sound::BlueBlockHit}, F)},
        {Maker::RedMissile, Maker::BlackBlock, false, sounds({Sound::RedBlockHit}, F)},
        {Maker::GrayMissile, Maker::RedBlock, false, setOffGray},
        {Maker::GrayMissile, Maker::EnemyRedBlock, false, setOffGray},
        {Maker::GrayMissile, Maker::ToughRedBlock, false, sounds({}, F)},
        {Maker::RedMissile, Maker::BlueBlock, false, setOffRed},
        {Maker::RedMissile, Maker::GrayMissile, false, missilesMeet},
        {Maker::GrayMissile, Maker::GoalBlock, false, sounds({}, F)},
        {Maker::RedMissile, Maker::GoalBlock, false, sounds({}, F)},
        // Enemies, blocks and missiles.
        {Maker::ChargingZealot, Maker::GreyBlock, true, wall},
        {Maker::ChargingZealot, Maker::GreenBlock, true, wall},
        {Maker::ChargingZealot, Maker::YellowBlock, true, wall},
        {Maker::ChargingZealot, Maker::BlackBlock, true, wall},
        {Maker::ChargingZealot, Maker::RedBlock, true, breaks},
        {Maker::ChargingZealot, Maker::BlueBlock, true, breaks},
        {Maker::GrayMissile, Maker::Blob, false, blobShot},
        {Maker::GrayMissile, Maker::Zealot, true, hurtSecond},
        {Maker::RedMissile, Maker::Zealot, true, hurtSecond},
        {Maker::GrayMissile, Maker::ChargingZealot, true, hurtSecond},
        {Maker::RedMissile, Maker::ChargingZealot, true, hurtSecond},
        {Maker::GrayMissile, Maker::Anubis, true, hurtSecond},
        {Maker::RedMissile, Maker::Anubis, true, hurtSecond},
        {Maker::GrayMissile, Maker::Colossus, true, hurtSecond},
        {Maker::RedMissile, Maker::Colossus, true, hurtSecond},
        {Maker::GrayMissile, Maker::Creeper, true, with(sounds({}, F), &Outcome::hit, S)},
        {Maker::RedMissile, Maker::Creeper, true, with(sounds({}, F), &Outcome::hit, S)},
        {Maker::GrayMissile, Maker::ToughCreeper, true, with(nothing(), &Outcome::hit, S)},
        {Maker::ChargingZealot, Maker::Creeper, true,
         with(sounds({Sound::ZealotHit}), &Outcome::hit, S)},
        {Maker::ChargingZealot, Maker::Anubis, true, zealotHurtsSecond},
        {Maker::ChargingZealot, Maker::Colossus, true, zealotHurtsSecond},
        {Maker::ChargingZealot, Maker::Zealot, true, zealotHurtsSecond},
        {Maker::ChargingZealot, Maker::ChargingZealot, true,
         with(sounds({Sound::ZealotHit}), &Outcome::hurt, FS)},
        // The player.
        {Maker::RedMissile, Maker::Player, true, with(sounds({playerPain}), &Outcome::hit, S)},
        {Maker::Blob, Maker::Player, false,
         with(sounds({Sound::BlobMelee, playerPain}), &Outcome::hit, S)},
        {Maker::ChargingZealot, Maker::Player, true,
         with(sounds({Sound::ZealotHit, playerPain}), &Outcome::hit, S)},
        {Maker::Creeper, Maker::Player, false, with(nothing(), &Outcome::attacked, F)},
        {Maker::RedAmmo, Maker::Player, false, pickupTaken},
        {Maker::GoalBlock, Maker::Player, false, goal},
        // Pairs without a rule: only touched and supported.
        {Maker::Player, Maker::GreyBlock, false, nothing()},
        {Maker::Player, Maker::RedBlock, false, nothing()},
        {Maker::PurpleBlock, Maker::Player, false, nothing()},
        {Maker::GrayMissile, Maker::GreyBlock, false, nothing()},
        {Maker::GrayMissile, Maker::GrayMissile, false, nothing()},
        {Maker::GrayMissile, Maker::Player, false, nothing()},
        {Maker::GrayMissile, Maker::BlueBlock, false, nothing()},
        {Maker::RedMissile, Maker::RedBlock, false, nothing()},
        {Maker::RedMissile, Maker::Blob, false, nothing()},
        {Maker::DestroyMissile, Maker::GreenBlock, false, nothing()},
        {Maker::DestroyMissile, Maker::GoalBlock, false, nothing()},
        {Maker::DestroyMissile, Maker::Zealot, false, nothing()},
        {Maker::DestroyMissile, Maker::DestroyMissile, false, nothing()},
        {Maker::Zealot, Maker::Player, false, nothing()},
        {Maker::Colossus, Maker::Player, false, nothing()},
        {Maker::Zealot, Maker::RedBlock, false, nothing()},
        {Maker::GrayMissile, Maker::BasicEnemy, false, nothing()},
        {Maker::ChargingZealot, Maker::BasicEnemy, false, nothing()},
    };
}

// Turns two flags into the row's bits: first gone and second kept gives 1, which is F; both gone
// gives 3, which is FS.
int mask(bool first, bool second) {
    return (first ? F : N) | (second ? S : N);
}

// Hurt, hits and attacks of one object still in the world after the pass.
void countOn(RulesWorld& w, RYGameObject& object, int bit, Outcome& o) {
    // Only test characters carry counters; for blocks, missiles and pickups the cast yields null
    // and no bits are set.
    if (auto* c = dynamic_cast<TestCharacter*>(&object)) {
        // Exactly one is required, so a rule applied twice in a pass leaves the bit clear and
        // shows up as a mismatch.
        if (c->hurtTotal == 1) o.hurt |= bit;
        if (c->takeHits == 1) o.hit |= bit;
        if (c->attacks == 1) o.attacked |= bit;
    }
    // The player has no counters, so one lost health point stands for the hit; losing two would
    // not count.
    if (&object == &w.player && w.player.health == RYMainCharacter::startHealth - 1) o.hit |= bit;
}

TEST(RYInteractionRulesTest, EveryPairGetsItsRuleInBothOrders) {
    // One world, emptied between the cases as a level change empties it.
    auto w = std::make_unique<RulesWorld>();
    for (const Row& row : ruleTable()) {
        for (bool swapped : {false, true}) {
            // Axis 1 is vertical, 0 and 2 are sides. Unswapped records try 0 and swapped ones 2,
            // so both side axes are covered with four runs a row instead of six.
            for (int axis : {swapped ? 2 : 0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << name(row.first) << " + " << name(row.second) << ", record "
                             << (swapped ? "(second, first)" : "(first, second)") << ", axis "
                             << axis);
                w->reset();
                // Far apart, so only the injected record connects them; the
                // second is the higher one, for the supported rule.
                RYGameObject* objects[2] = {make(*w, row.first, QXVec4(105, 135, 105, 1)),
                                            make(*w, row.second, QXVec4(405, 165, 405, 1))};
                // Taken before the pass, because a removed object can no longer be asked for its
                // id.
                const int32_t ids[2] = {objects[0]->id, objects[1]->id};
                RYGameObject* a = objects[swapped ? 1 : 0];
                RYGameObject* b = objects[swapped ? 0 : 1];
                RYPhysicsCollision record;
                // The record names objects by kind and number instead of by pointer; number equals
                // the id, which ties the record to the two objects just made.
                record.kindA = a->kind;
                record.numberA = a->number;
                record.kindB = b->kind;
                record.numberB = b->number;
                record.axis = axis;
                // Has to be in the collision list before runPass, which applies the rules to it
                // within that same pass.
                w->physics.collisions.add(record);

                w->world.runPass();

                Outcome seen;
                seen.sounds = requestedSounds();
                seen.removed = mask(!w->present(ids[0]), !w->present(ids[1]));
                seen.goalReached = w->player.goalReached;
                seen.redAmmo = w->player.redAmmo;
                seen.bursts = w->world.particlePool->activeEmitters();
                for (int n = 0; n < 2; ++n) {
                    // A removed object's pointer must not be read, so its hurt, hits and flags go
                    // unchecked; the removed mask already speaks for it.
                    if (!w->present(ids[n])) continue;
                    countOn(*w, *objects[n], n == 0 ? F : S, seen);
                    EXPECT_TRUE(objects[n]->touched) << "object " << n << " touched";
                    // Only the upper object of a vertical contact rests on the other.
                    EXPECT_EQ(objects[n]->supported, axis == 1 && n == 1)
                        << "object " << n << " supported";
                }
                // The condition groups as (sideOnly and axis 1), so only vertical contacts of
                // side-only rows expect nothing; a charging zealot landing on a grey block, for
                // example, makes no sound.
                EXPECT_EQ(seen, row.sideOnly && axis == 1 ? nothing() : row.side);
            }
        }
    }
}

// Fills every cell of the box of cells [lo, hi] with blocks of colour.
std::vector<RYBlock*> fillCells(RulesWorld& w, const int (&lo)[3], const int (&hi)[3],
                                int32_t colour) {
    std::vector<RYBlock*> blocks;
    // Both corners are included: {5, 1, 5} to {15, 3, 15} gives 11 * 3 * 11 = 363 blocks.
    for (int i = lo[0]; i <= hi[0]; ++i)
        for (int j = lo[1]; j <= hi[1]; ++j)
            for (int k = lo[2]; k <= hi[2]; ++k)
                blocks.push_back(w.blockInCell(i, j, k, colour));
    return blocks;
}

// Inverse of the snapping: cell (10, 2, 10) gives (315, 75, 315), so a block put there keeps its
// place.
QXVec4 cellCentre(int i, int j, int k) {
    return QXVec4(i * 30.0f + 15, j * 30.0f + 15, k * 30.0f + 15, 1);
}

TEST(RYInteractionRulesTest, ChainReactionSpreadsOneRingEveryElevenPasses) {
    RulesWorld w;
    std::vector<RYBlock*> line;
    for (int i = 5; i <= 9; ++i)
        line.push_back(w.blockInCell(i, 1, 2, 0));
    RYBlock* blue = w.blockInCell(6, 2, 3, 1);   // beside the first two of the line
    RYBlock* green = w.blockInCell(4, 2, 2, 2);  // beside the first, but not red or blue
    RYBlock* farRed = w.blockInCell(5, 1, 6, 0); // out of every block's reach
    w.missile(1, QXVec4(75, 45, 75, 1), rules_test::facingPlusX());

    // Indices 0 to 4 are the line and 5 is the blue block, which the checks below rely on.
    std::vector<RYBlock*> watched = line;
    watched.push_back(blue);
    // In both tables -1 means not seen yet, so passes are counted from 1.
    std::vector<int32_t> ids, removedAt(watched.size(), -1), explodedAt(watched.size(), -1);
    for (RYBlock* block : watched)
        ids.push_back(block->id);
    // The line needs up to four intervals of 11 passes after its first block goes, so 60 passes
    // suffice if the missile hits by pass 16.
    for (int pass = 1; pass <= 60; ++pass) {
        w.world.runPass();
        for (size_t n = 0; n < watched.size(); ++n) {
            // Also keeps the loop off pointers to blocks that have left the world.
            if (removedAt[n] >= 0) continue;
            if (!w.present(ids[n])) {
                removedAt[n] = pass;
                continue;
            }
            // Read after the pass, so a block flagged and removed within one pass never gets an
            // entry here; that is what happens to the first block.
            if (explodedAt[n] < 0 && watched[n]->exploded) explodedAt[n] = pass;
        }
    }
    for (size_t n = 0; n < watched.size(); ++n)
        ASSERT_GT(removedAt[n], 0) << "block " << n << " never went off";
    // The first block goes off with the missile, in the contact's own pass.
    EXPECT_EQ(explodedAt[0], -1);
    for (size_t n = 1; n < line.size(); ++n) {
        EXPECT_EQ(explodedAt[n], removedAt[n - 1])
            << "block " << n << " is set off by the one before";
        // The first gap is left out: it depends on where the explosion counter stood when the
        // missile struck, anywhere from 1 to 11 passes. Later gaps are whole periods, ten passes
        // of counting up to 10 and one for the batch that resets it to 0.
        if (n >= 2) {
            EXPECT_EQ(removedAt[n] - removedAt[n - 1], 11) << "block " << n;
        }
    }
    EXPECT_GT(removedAt[1], removedAt[0]);
    EXPECT_LE(removedAt[1] - removedAt[0], 11);
    EXPECT_EQ(explodedAt[5], removedAt[0]) << "the blue block is in the first ring";
    EXPECT_EQ(removedAt[5], removedAt[1]) << "and goes off in the same batch";
    EXPECT_TRUE(w.present(green->id));
    EXPECT_TRUE(w.present(farRed->id));
    EXPECT_FALSE(farRed->exploded);
    // One explosion sound per block set off: the third block is reached by
    // the second and by the blue one in the same batch, and counted once.
    EXPECT_EQ(w.count(Sound::BlockExplode), 6);
    EXPECT_EQ(w.count(Sound::BlueBlockHit), 1);
    // Both lists run dry once the last blocks find no unexploded red or blue neighbour, so the
    // chain ends by itself.
    EXPECT_TRUE(w.world.pendingExplosions.empty());
    EXPECT_TRUE(w.world.nextExplosions.empty());
}

TEST(RYInteractionRulesTest, ExplodedBlockIgnoresMissilesUntilItsBatch) {
    RulesWorld w;
    RYBlock* red = w.blockInCell(5, 1, 2, 0);
    const int32_t redId = red->id;
    red->exploded = true; // set off, but on no list: it waits forever
    RYBlockMissile* missile = w.missile(1, QXVec4(75, 45, 75, 1), rules_test::facingPlusX());
    const int32_t missileId = missile->id;
    int pass = 0;
    // Presence is tested first, so a missile already removed is never dereferenced. The limit of
    // 20 stops the loop if they never meet.
    while (w.present(missileId) && !missile->touched && pass < 20) {
        w.world.runPass();
        ++pass;
    }
    ASSERT_TRUE(w.present(missileId)) << "the rule does not spend the missile";
    ASSERT_TRUE(missile->touched);
    EXPECT_TRUE(requestedSounds().empty());
    w.world.runPass();
    // Its own update ends it as against any solid block: a new blue block in front.
    EXPECT_FALSE(w.present(missileId));
    // Create comes before hit: the missile turns into its block and only then sounds its end.
    EXPECT_EQ(requestedSounds(), (std::vector<int32_t>{Sound::BlockCreate, Sound::BlueBlockHit}));
    ASSERT_TRUE(w.present(redId));
    EXPECT_EQ(red->hitPoints, 1);
    ASSERT_EQ(w.ofKind(Kind::BlueBlock).size(), 1u);
    // The red block is in column 5, centre 165; the new block fills column 4 in front of it, 4 *
    // 30 + 15 = 135.
    EXPECT_EQ(w.ofKind(Kind::BlueBlock)[0]->position.x, 135.0f);
}

// The radius counts cells on either side, so the blast covers the product of (2r + 1) over the
// axes, less the centre: 3, 1, 3 gives 7 * 3 * 7 - 1 = 146. A zero radius leaves just the skipped
// centre, and a negative one on any axis leaves no cells.
TEST(RYInteractionRulesTest, ExplodeReachesTheCellsAroundItsCentre) {
    struct Case {
        float rx, ry, rz;
        bool chain;
        size_t setOff;
    };
    const Case cases[] = {
        {1, 1, 1, true, 26},   {1, 1, 1, false, 26}, {3, 1, 3, false, 146},
        {4, 1, 4, false, 242}, {0, 0, 0, true, 0},   {-2, 1, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.rx << "," << c.ry << "," << c.rz
                                        << (c.chain ? " chain" : " no chain"));
        auto w = std::make_unique<RulesWorld>();
        // The field reaches five cells from the centre sideways, one more than the largest radius
        // tried, so a blast that went too far sideways would raise the count.
        std::vector<RYBlock*> blocks = fillCells(*w, {5, 1, 5}, {15, 3, 15}, 1);
        w->world.runPass(); // bins them in the grid
        clearRequestedSounds();
        std::vector<int32_t> list;
        explode(w->world, cellCentre(10, 2, 10), QXVec4(c.rx, c.ry, c.rz, 1), c.chain, list);

        size_t exploded = 0;
        for (RYBlock* block : blocks)
            if (block->exploded) ++exploded;
        EXPECT_EQ(exploded, c.setOff);
        // The two modes part here: chained blocks are flagged, listed and left standing for a
        // later batch, while unchained ones are queued for removal at once.
        const int32_t sound = c.chain ? Sound::BlockExplode : Sound::BlockDestroy;
        EXPECT_EQ(requestedSounds(), std::vector<int32_t>(c.setOff, sound));
        EXPECT_EQ(list.size(), c.chain ? c.setOff : 0u);
        EXPECT_EQ(w->world.removals.size(), c.chain ? 0u : c.setOff);
        // The chained blocks survive this pass because their ids went into the test's own list and
        // not into the world's pending explosions.
        w->world.runPass();
        EXPECT_EQ(w->ofKind(Kind::BlueBlock).size(), blocks.size() - (c.chain ? 0 : c.setOff))
            << "unchained blocks leave at the end of the pass";
    }
}

// Every object but the far zealot stands within one cell of the blast, so whoever is spared is
// spared by kind and not by distance. The far zealot is two columns away and guards the radius.
TEST(RYInteractionRulesTest, ExplosionHitsThePlayerAndHurtsOnlySomeEnemies) {
    RulesWorld w;
    const QXVec4 centre = cellCentre(10, 1, 10);
    RYBlock* inCentre = w.block(centre, 0);
    w.player.position = cellCentre(11, 1, 10);
    w.player.physicsObject->position = w.player.position;
    w.player.gravity = false;
    w.player.mobility = 0; // held in its cell for the test
    TestCharacter* zealot = w.character(Kind::Zealot, cellCentre(9, 1, 10));
    TestCharacter* charging = w.character(Kind::ChargingZealot, cellCentre(10, 2, 10));
    TestCharacter* anubis = w.character(Kind::Anubis, cellCentre(10, 0, 11));
    TestCharacter* colossus = w.character(Kind::Colossus, cellCentre(11, 2, 11));
    TestCharacter* creeper = w.character(Kind::Creeper, cellCentre(9, 0, 9));
    TestCharacter* blob = w.character(Kind::Blob, cellCentre(9, 2, 11));
    TestCharacter* farZealot = w.character(Kind::Zealot, cellCentre(12, 1, 10));
    NURedAmmoPickup* pickup = w.pickup<NURedAmmoPickup>(cellCentre(11, 0, 9));
    w.world.runPass();
    clearRequestedSounds();

    std::vector<int32_t> list;
    explode(w.world, centre, QXVec4(1, 1, 1, 1), true, list);
    EXPECT_EQ(w.player.health, 3);
    EXPECT_EQ(requestedSounds(), (std::vector<int32_t>{playerPain}));
    EXPECT_EQ(zealot->hurtTotal, 1);
    EXPECT_EQ(charging->hurtTotal, 1);
    EXPECT_EQ(anubis->hurtTotal, 1);
    for (TestCharacter* untouched : {colossus, creeper, blob, farZealot}) {
        // The colossus is spared here although a missile's side contact does hurt it, so blast and
        // missile rules must be kept apart.
        EXPECT_EQ(untouched->hurtTotal, 0);
        EXPECT_EQ(untouched->takeHits, 0);
    }
    EXPECT_FALSE(inCentre->exploded) << "the centre's own cell is never visited";
    EXPECT_TRUE(w.present(pickup->id));
    EXPECT_TRUE(list.empty());

    // Within the player's invulnerability a second blast costs nothing.
    explode(w.world, centre, QXVec4(1, 1, 1, 1), true, list);
    EXPECT_EQ(w.player.health, 3);
    // A dead player is not hit any further.
    w.player.invulnerableTimer = 0;
    w.player.health = 0;
    explode(w.world, centre, QXVec4(1, 1, 1, 1), true, list);
    EXPECT_EQ(w.player.health, 0);
    // A centre outside the grid does nothing at all.
    explode(w.world, QXVec4(-40, 45, 300, 1), QXVec4(1, 1, 1, 1), true, list);
    // The two centres lie beyond either end of x: -40 / 30 truncates to -1, where -10 would have
    // given 0, and 700 / 30 gives 23.
    explode(w.world, QXVec4(700, 45, 300, 1), QXVec4(1, 1, 1, 1), true, list);
    // Three blasts inside the grid hurt it once each, and the two outside add nothing. Enemies,
    // unlike the player, get no pause between blasts.
    EXPECT_EQ(zealot->hurtTotal, 3);
}

TEST(RYInteractionRulesTest, BatchSkipsBlocksThatAreGone) {
    RulesWorld w;
    RYBlock* first = w.blockInCell(5, 1, 5, 0);
    RYBlock* gone = w.blockInCell(12, 1, 12, 1);
    RYBlock* neighbour = w.blockInCell(6, 1, 5, 1);
    first->exploded = true;
    gone->exploded = true;
    const int32_t firstId = first->id, goneId = gone->id;
    // Three kinds of entry: a block that will be gone by then, an id no object has, and a live
    // block last, which shows that the batch carries on past the first two.
    w.world.pendingExplosions = {goneId, 9999, firstId};
    w.world.queueRemoval(goneId); // say a destroy missile took it
    // One short of 10, so the first pass completes the count and takes the queued block away
    // before the second pass runs the batch.
    w.world.explosionCounter = 9;
    w.passes(1); // removes it; the counter reaches 10
    EXPECT_FALSE(w.present(goneId));
    w.passes(1); // the batch
    EXPECT_EQ(w.world.explosionCounter, 0);
    EXPECT_FALSE(w.present(firstId));
    EXPECT_TRUE(neighbour->exploded);
    // The neighbour set off by this batch waits for the next one; were it handled at once, the
    // whole chain would go in a single pass.
    EXPECT_EQ(w.world.pendingExplosions, std::vector<int32_t>{neighbour->id});
    EXPECT_EQ(w.world.particlePool->activeEmitters(), 1) << "one burst, for the block that went";
}

TEST(RYInteractionRulesTest, MeetingMissilesExplodeAtTheRecordsSecondObject) {
    for (bool redSecond : {false, true}) {
        SCOPED_TRACE(redSecond ? "red missile second" : "gray missile second");
        RulesWorld w;
        RYGameObject* red = make(w, Maker::RedMissile, cellCentre(5, 1, 5));
        RYGameObject* gray = make(w, Maker::GrayMissile, cellCentre(7, 1, 5));
        // Each blue block is one cell from its own missile and three from the other, so whichever
        // is set off shows where the blast was centred.
        RYBlock* nearRed = w.blockInCell(4, 1, 5, 1);
        RYBlock* nearGray = w.blockInCell(8, 1, 5, 1);
        // Puts the blocks into the grid, where the explosion looks for them; the missiles have no
        // velocity and stay put.
        w.world.runPass();
        RYGameObject* a = redSecond ? gray : red;
        RYGameObject* b = redSecond ? red : gray;
        // Called directly, since the order of the arguments is what is being tested; axis 0 makes
        // it a side contact.
        applyContactRules(w.world, *a, *b, 0);
        EXPECT_EQ(nearRed->exploded, redSecond);
        EXPECT_EQ(nearGray->exploded, !redSecond);
    }
}

TEST(RYInteractionRulesTest, FullPickupStaysAndPlaysNothing) {
    RulesWorld w;
    // Only the id is kept, as the pickup object leaves the world once it is taken.
    const int32_t pickup = w.pickup<NUGrayAmmoPickup>(cellCentre(5, 0, 5))->id;
    w.player.grayAmmo = 999;
    w.player.position = cellCentre(5, 1, 5);
    w.player.physicsObject->position = w.player.position;
    w.passes(3); // the player drops onto the pickup
    EXPECT_TRUE(w.present(pickup));
    EXPECT_EQ(w.count(Sound::ItemUp), 0);
    EXPECT_EQ(w.player.grayAmmo, 999);
    // Room for a single round is enough for the pickup to be used up, and the total still stops at
    // 999.
    w.player.grayAmmo = 998;
    w.passes(2);
    EXPECT_FALSE(w.present(pickup));
    EXPECT_EQ(w.count(Sound::ItemUp), 1);
    EXPECT_EQ(w.player.grayAmmo, 999);
}

TEST(RYInteractionRulesTest, PlayerStandingOnABlockIsSupported) {
    RulesWorld w;
    w.blockInCell(5, 0, 5, 4);
    // The block's top is at 30 and the player rests with its centre 15 above that, at 45. Starting
    // from 60 leaves a drop of 15 units, for which 40 passes are allowed.
    w.player.position = QXVec4(165, 60, 165, 1);
    w.player.physicsObject->position = w.player.position;
    w.passes(40);
    EXPECT_NEAR(w.player.position.y, 45.0f, 0.5f);
    // The player's bottom is near 30, far above the floor, so the floor test in update would say
    // no; the vertical contact with the block has to set this on every pass.
    EXPECT_TRUE(w.player.supported);
}

} // namespace
