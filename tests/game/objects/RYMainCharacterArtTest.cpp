// The player with the game's own character files from the run directory:
// every stance set the player asks for exists, and the choreography carries
// the player through walking, stopping, jumping, pain, death and getting up
// again the way the scene drives it. Skipped while the files are not there.
#include "tests/game/objects/RYMainCharacterTestSupport.h"

#include <sys/stat.h> // Required for: stat()

#include <algorithm>
#include <vector>

namespace {

using namespace player_test;

// Plays the real character through the same pass loop the game uses and judges it by the names of
// the stance sets that show. A fixture skips each test when either file is absent; otherwise the
// data is parsed and hooked into a level, and a loop applies input, runs the world, then makes the
// scene's stance calls. Each test compares the recorded names and the set showing at the end.
const char* const characterFile = "Data\\Character\\MainCharacter\\MainCharacter.ryc";
const char* const choreographyFile =
    "Data\\Character\\MainCharacter\\Choreography\\MainCharacterChoreography.qxa";

bool exists(std::string path) {
    // Works on its own copy of the path, since stat() on Linux takes a backslash as part of a file
    // name.
    for (char& c : path)
        if (c == '\\') c = '/';
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

struct MainCharacterData {
    QXQXSSkeletonData skeleton;
    QXQXAChoreographyManagerData choreography;
    MainCharacterData() {
        testing::internal::CaptureStdout();
        skeleton.parse(characterFile);
        // The choreography keeps a pointer to the skeleton member, so this object must stay where
        // it was built while the choreography is in use.
        choreography.skeleton = &skeleton;
        choreography.read(choreographyFile);
        testing::internal::GetCapturedStdout();
    }
};

struct RYMainCharacterArt : testing::Test {
    void SetUp() override {
        if (!exists(characterFile) || !exists(choreographyFile))
            GTEST_SKIP() << "the main character's files are not in the run directory yet";
    }
};

// The level of the other player tests, with the real character in the slots.
struct ArtLevel {
    // Declared before the level so that it is destroyed after it: the player uses this data
    // through the global slots.
    MainCharacterData data;
    std::unique_ptr<PlayerLevel> level;
    ArtLevel() {
        level.reset(new PlayerLevel(QXVec4(300, 15, 300, 1), Priorities::FromData));
        MainCharacterSkeleton = &data.skeleton;
        MainCharacterChoreography = &data.choreography;
        // The player picks up its character from the global slots during init, so it needs a
        // second init once they point at the real data.
        level->initAgain(Priorities::FromData);
    }
    // Searches the name-to-index map backwards; an index without a name, such as -1, gives "set
    // -1".
    std::string name(int32_t set) const {
        for (const auto& entry : data.choreography.setIndexMap)
            if (entry.second == set) return entry.first;
        return "set " + std::to_string(set);
    }
    std::string playing() const { return name(level->player.currentStanceSet()); }
    // Passes as the scene runs them; returns every set shown, in order.
    std::vector<std::string> run(int passes, bool keyHeld) {
        // Starts with the set showing before the first pass, so a stance already changed by a jump
        // or hit just before the call is recorded too.
        std::vector<std::string> shown{playing()};
        for (int i = 0; i < passes; ++i) {
            // A dead player gets no push even with the key held, and no brake either.
            if (keyHeld && level->player.health > 0)
                level->player.applyImpulse(QXVec4(0, 0, 0.5f, 1));
            if (!keyHeld) level->player.brake();
            level->world.runPass();
            level->sceneStances(keyHeld);
            // Only changes are added: Stand, Stand, Walk, Walk, Stand is returned as Stand, Walk,
            // Stand.
            if (playing() != shown.back()) shown.push_back(playing());
        }
        return shown;
    }
};

bool contains(const std::vector<std::string>& shown, const std::string& set) {
    return std::find(shown.begin(), shown.end(), set) != shown.end();
}

std::string list(const std::vector<std::string>& shown) {
    std::string text;
    for (const std::string& s : shown)
        text += s + " ";
    return text;
}

TEST_F(RYMainCharacterArt, EveryStanceSetThePlayerAsksForExists) {
    MainCharacterData data;
    const char* const names[] = {
        "Stand",      "Attack1",      "Attack2",   "AttackFlight1", "AttackFlight2", "AttackRun1",
        "AttackRun2", "Death",        "DeadStand", "DeathWalk",     "DeadWalk",      "DeathFlight",
        "DeathFall",  "LandDeath",    "DeadLand",  "Jump",          "Flight",        "Land",
        "Pain",       "PainFlight",   "PainWalk",  "Walk",          "StandToWalk",   "WalkToStand",
        "CrankDat",   "StandToFlight"};
    for (const char* name : names)
        EXPECT_EQ(data.choreography.setIndexMap.count(name), 1u) << name;
}

TEST_F(RYMainCharacterArt, WalkStopJumpAndLand) {
    ArtLevel art;
    EXPECT_EQ(art.playing(), "Stand");
    std::vector<std::string> shown = art.run(90, true);
    EXPECT_EQ(art.playing(), "Walk") << list(shown);
    shown = art.run(150, false);
    EXPECT_EQ(art.playing(), "Stand") << list(shown);

    art.level->player.jump();
    shown = art.run(200, false);
    EXPECT_TRUE(contains(shown, "Jump")) << list(shown);
    EXPECT_TRUE(contains(shown, "Land")) << list(shown);
    EXPECT_EQ(art.playing(), "Stand") << list(shown);
}

TEST_F(RYMainCharacterArt, PainDeathAndGettingUpAgain) {
    ArtLevel art;
    art.run(10, false);
    art.level->player.health = 2;
    art.level->player.takeHit();
    // The hit leaves 1 health and 60 invulnerable passes; 120 passes outlast them, so the next hit
    // counts and is fatal.
    std::vector<std::string> shown = art.run(120, false);
    EXPECT_TRUE(contains(shown, "Pain")) << list(shown);
    EXPECT_EQ(art.playing(), "Stand") << list(shown);

    art.level->player.takeHit();
    ASSERT_TRUE(art.level->player.dying);
    shown = art.run(150, false);
    EXPECT_TRUE(contains(shown, "Death")) << list(shown);
    EXPECT_EQ(art.playing(), "DeadStand") << list(shown);

    // The scene's restart: health back and "Stand" asked for.
    art.level->player.health = 4;
    art.level->player.dying = false;
    // Health must be above zero by now, because stopping gets a player up from "DeadStand" only
    // when it is alive.
    art.level->player.playStanceSet(art.level->player.standSet);
    shown = art.run(150, false);
    EXPECT_EQ(art.playing(), "Stand") << list(shown);
}

} // namespace
