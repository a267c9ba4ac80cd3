// The four animated characters and the creeper's model as the game finds them
// in the run directory, read through the engine's own readers without GL:
// every file is there, every bone, model and set name resolves, every stance
// set the game code asks for by name exists in its character's choreography,
// and the choreographies play the hand-overs and priorities the characters
// rely on (a corpse stays down, the revived player stands up, attacks land on
// the game's timers).
#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/model/QXOBJData.h"
#include "engine/text/QXHostPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

enum Kind { Player, Anubis, Zealot, Colossus };

struct CharacterFiles {
    const char* name;
    const char* characterFile;
    const char* choreographyFile;
    std::vector<std::string> requiredSets; // every name the game code looks up
};

// In the bootstrap's loading order; the names as the player, VOZealot,
// NUAnubis and NUColossus look them up.
const CharacterFiles characters[] = {
    {"MainCharacter",
     "Data\\Character\\MainCharacter\\MainCharacter.ryc",
     "Data\\Character\\MainCharacter\\Choreography\\MainCharacterChoreography.qxa",
     {"Stand",      "Attack1",      "Attack2",   "AttackFlight1", "AttackFlight2", "AttackRun1",
      "AttackRun2", "Death",        "DeadStand", "DeathWalk",     "DeadWalk",      "DeathFlight",
      "DeathFall",  "LandDeath",    "DeadLand",  "Jump",          "Flight",        "Land",
      "Pain",       "PainFlight",   "PainWalk",  "Walk",          "StandToWalk",   "WalkToStand",
      "CrankDat",   "StandToFlight"}},
    {"FortressEnemy",
     "Data\\Character\\FortressEnemy\\FortressEnemy.ryc",
     "Data\\Character\\FortressEnemy\\Choreography\\FortressEnemyChoreography.qxa",
     {"Stand", "Attack1", "Attack2", "Death", "Dead", "Pain", "Walk", "StandToWalk",
      "WalkToStand"}},
    {"PrismaticEnemy",
     "Data\\Character\\PrismaticEnemy\\PrismaticEnemy.ryc",
     "Data\\Character\\PrismaticEnemy\\Choreography\\PrismaticEnemyChoreography.qxa",
     {"Stand", "Spawn", "SpawnToStand", "Attack", "FlightAttack", "AttackReturn", "Death", "Dead",
      "Pain", "Walk", "StandToWalk", "WalkToStand"}},
    {"FinalBoss",
     "Data\\Character\\FinalBoss\\FinalBoss.ryc",
     "Data\\Character\\FinalBoss\\Choreography\\FinalBossChoreography.qxa",
     {"Stand", "Attack1", "Attack2", "Attack3", "StandToLaser", "Laser", "LaserToStand", "Death",
      "Dead", "Pain", "Walk", "StandToWalk", "WalkToStand"}},
};

struct Loaded {
    QXQXSSkeletonData skeleton;
    QXQXAChoreographyManagerData choreography;
};

// Each character is read once per test process, quietly (the readers echo a
// lot), skeleton first as the bootstrap does.
Loaded& loaded(Kind kind) {
    static std::unique_ptr<Loaded> cache[4];
    std::unique_ptr<Loaded>& slot = cache[kind];
    if (!slot) {
        slot = std::make_unique<Loaded>();
        testing::internal::CaptureStdout();
        slot->skeleton.parse(characters[kind].characterFile);
        slot->choreography.skeleton = &slot->skeleton;
        slot->choreography.read(characters[kind].choreographyFile);
        testing::internal::GetCapturedStdout();
    }
    return *slot;
}

bool fileExists(const std::string& path) {
    return std::ifstream(toHostPath(path)).good();
}

bool loops(const QXStanceSetEntry& entry) {
    const QXMovementType type = entry.stanceSet.movementType;
    return type == QXMovementType::Recursive || type == QXMovementType::ReflexiveRecursive;
}

// What a model must be for the engine to draw it: read with no skipped
// faces, at least one material, triangles only.
void expectDrawableModel(const QXOBJData& model, const std::string& what) {
    EXPECT_GT(model.dataSet.vertices.size(), 0u) << what << ": no vertices (missing file?)";
    EXPECT_EQ(model.skippedFaceLines, 0) << what;
    ASSERT_GT(model.dataSet.blocks.size(), 0u) << what << ": no materials";
    for (const QXOBJVertexBlock& block : model.dataSet.blocks) {
        EXPECT_GT(block.indices.size(), 0u) << what << ": material " << block.material.name;
        EXPECT_EQ(block.indices.size() % 3, 0u) << what << ": material " << block.material.name;
    }
}

TEST(CharacterFiles, EveryFileReadsAndEveryNameResolves) {
    for (int k = 0; k < 4; ++k) {
        const CharacterFiles& files = characters[k];
        SCOPED_TRACE(files.name);
        ASSERT_TRUE(fileExists(files.characterFile)) << files.characterFile;
        ASSERT_TRUE(fileExists(files.choreographyFile)) << files.choreographyFile;
        const Loaded& data = loaded(static_cast<Kind>(k));
        const QXQXSSkeletonData& skeleton = data.skeleton;

        // Bones: every model there and drawable, every relation between known
        // bones, and every bone in one tree under the anchor.
        const int32_t count = static_cast<int32_t>(skeleton.bones.size());
        ASSERT_GT(count, 0);
        EXPECT_EQ(skeleton.boneCount, count);
        ASSERT_GE(skeleton.anchorBone, 0);
        ASSERT_LT(skeleton.anchorBone, count);
        for (const QXBoneData& bone : skeleton.bones) {
            if (bone.modelName == "Null") continue;
            ASSERT_NE(bone.model, nullptr) << "bone " << bone.name << " names no model";
            expectDrawableModel(*bone.model, "bone " + bone.name);
        }
        std::vector<int> parents(count, -1);
        for (const QXBoneRelationData& relation : skeleton.relations) {
            ASSERT_GE(relation.parent, 0);
            ASSERT_LT(relation.parent, count);
            ASSERT_GE(relation.child, 0);
            ASSERT_LT(relation.child, count);
            EXPECT_EQ(parents[relation.child], -1) << "two parents for bone " << relation.child;
            parents[relation.child] = relation.parent;
        }
        for (int32_t b = 0; b < count; ++b) {
            int32_t at = b, steps = 0;
            while (at != skeleton.anchorBone && at >= 0 && steps++ <= count)
                at = parents[at];
            EXPECT_EQ(at, skeleton.anchorBone)
                << "bone " << skeleton.bones[b].name << " is not under the anchor";
        }

        // Choreography: every set has stances, every stance turns every bone
        // once by a name the skeleton knows, and every set that ends hands
        // over to a set that exists.
        const QXQXAChoreographyManagerData& choreography = data.choreography;
        ASSERT_GT(choreography.entries.size(), 0u);
        for (const QXStanceSetEntry& entry : choreography.entries) {
            SCOPED_TRACE("set " + entry.name);
            ASSERT_GT(entry.stanceSet.stances.size(), 0u) << "no stances (missing file?)";
            for (const QXQXCStanceData& stance : entry.stanceSet.stances) {
                ASSERT_EQ(stance.entries.size(), static_cast<size_t>(count))
                    << "a stance that does not turn every bone (missing file?)";
                std::set<int32_t> seen(stance.boneIndices.begin(), stance.boneIndices.end());
                EXPECT_EQ(seen.size(), static_cast<size_t>(count));
                EXPECT_EQ(seen.count(-1), 0u) << "a stance names a bone the skeleton lacks";
            }
            if (!loops(entry)) {
                EXPECT_EQ(choreography.setIndexMap.count(entry.nextSetName), 1u)
                    << "hands over to the unknown set " << entry.nextSetName;
            }
        }
        // A name the choreography lacks would quietly play set 0 instead.
        for (const std::string& name : files.requiredSets)
            EXPECT_EQ(choreography.setIndexMap.count(name), 1u) << "no stance set " << name;
        EXPECT_EQ(choreography.entries[0].name, "Stand") << "set 0, the fallback, is not an idle";
    }
}

TEST(CharacterFiles, CreeperModelIsOneDrawableBallInItsCell) {
    const std::string path = "Data\\Character\\RolliePollie\\Models\\RolliePollie.obj";
    ASSERT_TRUE(fileExists(path));
    QXOBJData model;
    testing::internal::CaptureStdout();
    model.parse(path);
    testing::internal::GetCapturedStdout();
    expectDrawableModel(model, "RolliePollie");
    float low = 0.0f;
    for (const QXVec4& p : model.dataSet.positions) {
        EXPECT_LE(std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}), 15.0f);
        low = std::min(low, p.y);
    }
    EXPECT_LT(low, -14.0f) << "the ball floats above the floor";
}

// One character instance with its own players, as a character object makes it.
struct Rig {
    QXQXAChoreographyManagerData& choreography;
    std::unique_ptr<QXSkeleton> skeleton;

    explicit Rig(Kind kind) : choreography(loaded(kind).choreography) {
        testing::internal::CaptureStdout();
        skeleton = loaded(kind).skeleton.createSkeleton(choreography);
        testing::internal::GetCapturedStdout();
    }
    int32_t index(const std::string& name) const {
        const auto found = choreography.setIndexMap.find(name);
        return found == choreography.setIndexMap.end() ? -1 : found->second;
    }
    // Makes a set the one playing, from its first stance, nothing queued.
    void play(const std::string& name) {
        QXStanceSetPlayer* player = skeleton->playerList->player(index(name));
        ASSERT_NE(player, nullptr) << name;
        skeleton->currentPlayer = player;
        skeleton->queuedPlayer = nullptr;
        player->restart();
    }
    std::string current() const {
        const int32_t c = skeleton->currentStanceSet();
        return c < 0 ? "(none)" : choreography.entries[c].name;
    }
    // Updates until another set plays; the count, or -1 if none did within limit.
    int untilHandOver(int limit) {
        const int32_t start = skeleton->currentStanceSet();
        for (int n = 1; n <= limit; ++n) {
            skeleton->update();
            if (skeleton->currentStanceSet() != start) return n;
        }
        return -1;
    }
};

const char* kindName(Kind kind) {
    return characters[kind].name;
}

TEST(CharacterFiles, SetsThatEndHandOverToWhatTheGameExpects) {
    // exact: the update on which the next set must show (the attacks that
    // land on the game's timers), 0 when only the successor matters.
    const struct {
        Kind kind;
        const char* set;
        const char* next;
        int exact;
    } rows[] = {
        {Player, "StandToWalk", "Walk", 0},
        {Player, "WalkToStand", "Stand", 0},
        {Player, "Jump", "Flight", 0},
        {Player, "StandToFlight", "Flight", 0},
        {Player, "Land", "Stand", 0},
        {Player, "Attack1", "Attack2", 0},
        {Player, "Attack2", "Stand", 0},
        {Player, "AttackRun1", "AttackRun2", 0},
        {Player, "AttackRun2", "Walk", 0},
        {Player, "AttackFlight1", "AttackFlight2", 0},
        {Player, "AttackFlight2", "Flight", 0},
        {Player, "Pain", "Stand", 0},
        {Player, "PainWalk", "Walk", 0},
        {Player, "PainFlight", "Flight", 0},
        {Player, "Death", "DeadStand", 0},
        {Player, "DeathWalk", "DeadWalk", 0},
        {Player, "DeathFlight", "DeathFall", 0},
        {Player, "DeathFall", "LandDeath", 0},
        {Player, "LandDeath", "DeadLand", 0},
        {Player, "CrankDat", "Stand", 0},
        {Zealot, "SpawnToStand", "Stand", 0},
        {Zealot, "Attack", "FlightAttack", 51}, // the charge, 50 passes after the wind-up's
        {Zealot, "AttackReturn", "Stand", 0},
        {Zealot, "Pain", "Stand", 0},
        {Zealot, "Death", "Dead", 0},
        {Zealot, "StandToWalk", "Walk", 0},
        {Zealot, "WalkToStand", "Stand", 0},
        {Anubis, "Attack1", "Attack2", 51}, // the shot leaves on the 51st update
        {Anubis, "Attack2", "Stand", 0},
        {Anubis, "Pain", "Stand", 0},
        {Anubis, "Death", "Dead", 0},
        {Anubis, "StandToWalk", "Walk", 0},
        {Anubis, "WalkToStand", "Stand", 0},
        {Colossus, "Attack1", "Attack3", 71}, // the crush lands on the 71st update
        {Colossus, "Attack3", "Stand", 0},
        {Colossus, "Attack2", "Stand", 0},
        {Colossus, "StandToLaser", "Laser", 0},
        {Colossus, "LaserToStand", "Stand", 0},
        {Colossus, "Pain", "Stand", 0},
        {Colossus, "Death", "Dead", 0},
        {Colossus, "StandToWalk", "Walk", 0},
        {Colossus, "WalkToStand", "Stand", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << kindName(row.kind) << " " << row.set);
        Rig rig(row.kind);
        rig.play(row.set);
        const int after = rig.untilHandOver(300);
        ASSERT_GT(after, 0) << "never ends";
        EXPECT_EQ(rig.current(), row.next);
        if (row.exact > 0) {
            EXPECT_EQ(after, row.exact);
        }
    }
}

TEST(CharacterFiles, LoopsKeepPlayingAndWalksTakeHalfToFourFifthsOfASecond) {
    const struct {
        Kind kind;
        const char* set;
    } loopsToCheck[] = {
        {Player, "Stand"},    {Player, "Walk"},     {Player, "Flight"},       {Player, "DeadStand"},
        {Player, "DeadWalk"}, {Player, "DeadLand"}, {Zealot, "Stand"},        {Zealot, "Spawn"},
        {Zealot, "Walk"},     {Zealot, "Dead"},     {Zealot, "FlightAttack"}, {Anubis, "Stand"},
        {Anubis, "Walk"},     {Anubis, "Dead"},     {Colossus, "Stand"},      {Colossus, "Walk"},
        {Colossus, "Laser"},  {Colossus, "Dead"},
    };
    for (const auto& row : loopsToCheck) {
        SCOPED_TRACE(testing::Message() << kindName(row.kind) << " " << row.set);
        Rig rig(row.kind);
        rig.play(row.set);
        EXPECT_EQ(rig.untilHandOver(10 * 62), -1) << "ended and became " << rig.current();
    }
    // At 62.5 updates a second, 0.5 to 0.8 s is 31 to 50 updates per cycle;
    // a loop comes round when its player restarts.
    for (Kind kind : {Player, Anubis, Zealot, Colossus}) {
        SCOPED_TRACE(kindName(kind));
        Rig rig(kind);
        rig.play("Walk");
        int cycle = 0;
        for (int n = 1; n <= 100 && cycle == 0; ++n) {
            rig.skeleton->update();
            if (rig.skeleton->currentPlayer->restarted) cycle = n;
        }
        EXPECT_GE(cycle, 31);
        EXPECT_LE(cycle, 50);
    }
}

TEST(CharacterFiles, RequestsStartWaitOrAreDroppedAsTheCharactersNeed) {
    enum Outcome { AtOnce, NextUpdate, Waits, Dropped };
    const char* outcomeNames[] = {"at once", "on the next update", "waits", "dropped"};
    const struct {
        Kind kind;
        const char* playing;
        const char* requested;
        Outcome outcome;
    } rows[] = {
        // The player, alive: walking, jumping, firing and pain start at once
        // or on the next update. Standing sets drop the leave-ground request
        // that a jump's own pass and the bounces of a landing make; landing
        // is ignored while the jump starts, when the floor-layer test fires.
        {Player, "Stand", "StandToWalk", NextUpdate},
        {Player, "Stand", "Jump", NextUpdate},
        {Player, "Stand", "Attack1", NextUpdate},
        {Player, "Stand", "Pain", NextUpdate},
        {Player, "Stand", "Death", AtOnce},
        {Player, "Stand", "StandToFlight", Dropped},
        {Player, "Land", "StandToFlight", Dropped},
        {Player, "Walk", "WalkToStand", AtOnce},
        {Player, "Walk", "Jump", AtOnce},
        {Player, "Walk", "AttackRun1", AtOnce},
        {Player, "Walk", "PainWalk", AtOnce},
        {Player, "Walk", "DeathWalk", AtOnce},
        {Player, "WalkToStand", "StandToWalk", Waits},
        {Player, "Land", "StandToWalk", AtOnce},
        {Player, "Flight", "Land", AtOnce},
        {Player, "Flight", "AttackFlight1", AtOnce},
        {Player, "Flight", "DeathFlight", AtOnce},
        {Player, "Jump", "Land", Dropped},
        // The player, dead: the game keeps asking for walks, jumps, shots and
        // pains, and a corpse ignores them; a restarted level's "Stand" (or
        // "WalkToStand" for a body that died running) brings it back.
        {Player, "Death", "StandToWalk", Dropped},
        {Player, "DeadStand", "StandToWalk", Dropped},
        {Player, "DeadStand", "Jump", Dropped},
        {Player, "DeadStand", "Attack1", Dropped},
        {Player, "DeadStand", "Pain", Dropped},
        {Player, "DeadStand", "Stand", NextUpdate},
        {Player, "DeadWalk", "Jump", Dropped},
        {Player, "DeadWalk", "AttackRun1", Dropped},
        {Player, "DeadWalk", "PainWalk", Dropped},
        {Player, "DeadWalk", "WalkToStand", NextUpdate},
        {Player, "DeadLand", "Stand", NextUpdate},
        {Player, "DeathFall", "Land", Dropped},
        {Player, "DeathFall", "AttackFlight1", Dropped},
        {Player, "DeathFall", "LandDeath", AtOnce},
        {Player, "DeathFlight", "LandDeath", Waits},
        // The Zealot wakes, walks, winds up and recovers.
        {Zealot, "Spawn", "SpawnToStand", AtOnce},
        {Zealot, "Stand", "StandToWalk", AtOnce},
        {Zealot, "Walk", "Attack", AtOnce},
        {Zealot, "AttackReturn", "Attack", AtOnce},
        {Zealot, "FlightAttack", "AttackReturn", AtOnce},
        {Zealot, "AttackReturn", "StandToWalk", Waits},
        {Zealot, "Walk", "Pain", AtOnce},
        {Zealot, "Attack", "Death", AtOnce},
        // The Anubis aims without being cut short by its own walk test; pain
        // cuts the aim (the game cancels the shot as well).
        {Anubis, "Stand", "StandToWalk", AtOnce},
        {Anubis, "Walk", "Attack1", AtOnce},
        {Anubis, "Attack1", "StandToWalk", Dropped},
        {Anubis, "Attack2", "StandToWalk", Waits},
        {Anubis, "Attack1", "Pain", AtOnce},
        {Anubis, "Pain", "Death", AtOnce},
        // The Colossus: "LaserToStand" ends a beam pose, and is ignored when
        // no beam pose plays (a laser attack that started no beam).
        {Colossus, "Stand", "StandToWalk", AtOnce},
        {Colossus, "Walk", "StandToLaser", AtOnce},
        {Colossus, "Walk", "Attack1", AtOnce},
        {Colossus, "Walk", "Attack2", AtOnce},
        {Colossus, "Laser", "LaserToStand", Waits},
        {Colossus, "Stand", "LaserToStand", Dropped},
        {Colossus, "Walk", "LaserToStand", Dropped},
        {Colossus, "Pain", "LaserToStand", Dropped},
        {Colossus, "Attack1", "StandToWalk", Dropped},
        {Colossus, "Attack1", "Pain", AtOnce},
        {Colossus, "Pain", "Death", AtOnce},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << kindName(row.kind) << ": " << row.requested << " while "
                                        << row.playing << " plays");
        Rig rig(row.kind);
        rig.play(row.playing);
        const int32_t wanted = rig.index(row.requested);
        ASSERT_GE(wanted, 0);
        rig.skeleton->requestStanceSet(wanted);
        Outcome got = Dropped;
        if (rig.skeleton->currentStanceSet() == wanted) {
            got = AtOnce;
        } else if (rig.skeleton->queuedPlayer != nullptr &&
                   rig.skeleton->queuedPlayer->setIndex == wanted) {
            rig.skeleton->update();
            got = rig.skeleton->currentStanceSet() == wanted ? NextUpdate : Waits;
        }
        EXPECT_EQ(got, row.outcome)
            << "got " << outcomeNames[got] << ", wanted " << outcomeNames[row.outcome];
    }
    // A waiting "LaserToStand" takes over as the beam loop comes round.
    Rig colossus(Colossus);
    colossus.play("Laser");
    colossus.skeleton->requestStanceSet(colossus.index("LaserToStand"));
    EXPECT_GT(colossus.untilHandOver(10), 0);
    EXPECT_EQ(colossus.current(), "LaserToStand");
}

TEST(CharacterFiles, EveryDeathComesToRestBeforeTheLevelRestarts) {
    // The player's level restarts 151 passes after the fatal hit; by then the
    // body must lie in a dead pose, from which "Stand" revives it.
    for (const char* death : {"Death", "DeathWalk", "DeathFlight"}) {
        SCOPED_TRACE(death);
        Rig rig(Player);
        rig.play(death);
        for (int n = 0; n < 150; ++n)
            rig.skeleton->update();
        const std::string rest = rig.current();
        EXPECT_TRUE(rest == "DeadStand" || rest == "DeadWalk" || rest == "DeadLand") << rest;
    }
}

} // namespace
