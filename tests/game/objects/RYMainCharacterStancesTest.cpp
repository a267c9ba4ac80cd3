// The player's stance transitions: every transition from every stance set,
// checked against the three groups (standing, walking, airborne) and the
// sets of no group; then whole movements driven pass by pass through the
// world, where only the player's own update asks for stances.
#include "tests/game/objects/RYMainCharacterTestSupport.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

using namespace player_test;

enum Group { Standing, Walking, Airborne, NoGroup };

const std::map<std::string, Group> groupOf = {
    {"Stand", Standing},         {"WalkToStand", Standing},   {"Land", Standing},
    {"Attack1", Standing},       {"Attack2", Standing},       {"Pain", Standing},
    {"Death", Standing},         {"DeadStand", Standing},     {"StandToWalk", Walking},
    {"Walk", Walking},           {"AttackRun1", Walking},     {"AttackRun2", Walking},
    {"PainWalk", Walking},       {"DeathWalk", Walking},      {"DeadWalk", Walking},
    {"Jump", Airborne},          {"Flight", Airborne},        {"AttackFlight1", Airborne},
    {"AttackFlight2", Airborne}, {"PainFlight", Airborne},    {"DeathFlight", Airborne},
    {"DeathFall", Airborne},     {"StandToFlight", Airborne}, {"DeadLand", NoGroup},
    {"CrankDat", NoGroup},       {"LandDeath", NoGroup}, // listed in none of the three
};

struct Transition {
    const char* name;
    std::function<void(RYMainCharacter&)> call;
    // What it asks for from each group ("" for nothing), alive and dead.
    const char* alive[4];
    const char* dead[4];
};

TEST(RYMainCharacterStances, EveryTransitionFromEverySet) {
    ASSERT_EQ(groupOf.size(), 26u);
    const std::vector<Transition> transitions = {
        {"animateAttack",
         &RYMainCharacter::animateAttack,
         {"Attack1", "AttackRun1", "AttackFlight1", ""},
         {"Attack1", "AttackRun1", "AttackFlight1", ""}},
        {"animatePain",
         &RYMainCharacter::animatePain,
         {"Pain", "PainWalk", "PainFlight", ""},
         {"Pain", "PainWalk", "PainFlight", ""}},
        {"animateDeath",
         &RYMainCharacter::animateDeath,
         {"Death", "DeathWalk", "DeathFlight", ""},
         {"Death", "DeathWalk", "DeathFlight", ""}},
        {"animateJump",
         &RYMainCharacter::animateJump,
         {"Jump", "Jump", "", ""},
         {"Jump", "Jump", "", ""}},
        {"animateMove",
         &RYMainCharacter::animateMove,
         {"StandToWalk", "", "Land", ""},
         {"StandToWalk", "", "Land", ""}},
        {"animateLeaveGround",
         &RYMainCharacter::animateLeaveGround,
         {"StandToFlight", "", "", ""},
         {"StandToFlight", "", "", ""}},
        {"animateStop",
         &RYMainCharacter::animateStop,
         {"", "WalkToStand", "Land", ""},
         {"", "DeadWalk", "LandDeath", ""}},
    };
    PlayerLevel level;
    RYMainCharacter& player = level.player;
    int checked = 0;
    for (const auto& [current, group] : groupOf) {
        for (const Transition& t : transitions) {
            for (int32_t health : {4, 1, 0, -1}) {
                const bool alive = health > 0;
                player.health = health;
                playNow(player, MainCharacterChoreography->stanceSetIndex(current));
                ASSERT_EQ(player.currentStanceSet(),
                          MainCharacterChoreography->stanceSetIndex(current));
                t.call(player);
                std::string expected = alive ? t.alive[group] : t.dead[group];
                // A player that is alive again gets up from the dead sets of
                // the standing group and of no group.
                if (std::string(t.name) == "animateStop" && alive &&
                    (current == "DeadStand" || current == "DeadLand"))
                    expected = "Stand";
                const int32_t wanted =
                    expected.empty() ? -1 : MainCharacterChoreography->stanceSetIndex(expected);
                EXPECT_EQ(setName(requested(player)), setName(wanted))
                    << t.name << " from " << current << " with health " << health;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 26 * 7 * 4);
}

TEST(RYMainCharacterStances, GroupsOfTheSets) {
    PlayerLevel level;
    RYMainCharacter& player = level.player;
    const RYMainCharacter::StanceGroup groups[] = {
        RYMainCharacter::StanceGroup::Standing, RYMainCharacter::StanceGroup::Walking,
        RYMainCharacter::StanceGroup::Airborne, RYMainCharacter::StanceGroup::None};
    for (const auto& [name, group] : groupOf) {
        playNow(player, MainCharacterChoreography->stanceSetIndex(name));
        EXPECT_EQ(player.currentGroup(), groups[group]) << name;
    }
}

// Only "DeadWalk" of the three dead sets is in a group (walking), so a
// living player walking dead goes to "WalkToStand", not "Stand".
TEST(RYMainCharacterStances, StopFromDeadWalkTakesTheWalkingColumn) {
    PlayerLevel level;
    playNow(level.player, level.player.deadWalkSet);
    level.player.animateStop();
    EXPECT_EQ(setName(requested(level.player)), "WalkToStand");
}

// What the skeleton shows pass by pass, without repeats; each pass is the
// world's, then the scene's stance calls.
std::vector<std::string> shownSets(PlayerLevel& level, int passes,
                                   const std::function<void(int)>& before = nullptr,
                                   bool keyHeld = false) {
    std::vector<std::string> shown{setName(level.player.currentStanceSet())};
    for (int pass = 0; pass < passes; ++pass) {
        if (before) before(pass);
        level.world.runPass();
        level.sceneStances(keyHeld);
        const std::string now = setName(level.player.currentStanceSet());
        if (now != shown.back()) shown.push_back(now);
    }
    return shown;
}

std::vector<std::string> firstOf(const std::vector<std::string>& shown, size_t count) {
    return std::vector<std::string>(shown.begin(), shown.begin() + std::min(count, shown.size()));
}

TEST(RYMainCharacterStances, WalkingOffABlockFliesThenLands) {
    PlayerLevel level(QXVec4(315.0f, 45.5f, 315.0f, 1.0f), Priorities::FromData);
    level.block(315.0f, 15.0f, 315.0f);
    // Settling on the block asks for nothing from "Stand".
    EXPECT_EQ(shownSets(level, 10), std::vector<std::string>{"Stand"});
    ASSERT_TRUE(level.player.supported);
    ASSERT_NEAR(level.player.position.y, 45.0f, 0.01f);
    // Pushed along x as the scene does while a key is held (but with the
    // stance left alone), until it is off the block; it falls to the floor.
    const std::vector<std::string> shown = shownSets(level, 80, [&](int) {
        if (level.player.position.x < 350.0f) level.player.applyImpulse(QXVec4(0.5f, 0, 0, 1));
    });
    EXPECT_EQ(firstOf(shown, 4),
              (std::vector<std::string>{"Stand", "StandToFlight", "Flight", "Land"}));
    EXPECT_EQ(shown.back(), "Stand");
    EXPECT_NEAR(level.player.position.y, 15.0f, 0.01f);
    EXPECT_TRUE(level.player.supported);
}

TEST(RYMainCharacterStances, WalkingAndStoppingOnTheFloor) {
    PlayerLevel level(QXVec4(300.0f, 15.0f, 300.0f, 1.0f), Priorities::FromData);
    level.passes(5);
    auto push = [&](int) { level.player.applyImpulse(QXVec4(0, 0, 0.5f, 1)); };
    EXPECT_EQ(shownSets(level, 20, push, true),
              (std::vector<std::string>{"Stand", "StandToWalk", "Walk"}));
    EXPECT_EQ(shownSets(level, 20), (std::vector<std::string>{"Walk", "WalkToStand", "Stand"}));
}

TEST(RYMainCharacterStances, JumpFromTheFloorAndLandAgain) {
    PlayerLevel level(QXVec4(300.0f, 15.0f, 300.0f, 1.0f), Priorities::FromData);
    level.passes(5);
    level.player.jump();
    const std::vector<std::string> shown = shownSets(level, 80);
    EXPECT_EQ(firstOf(shown, 3), (std::vector<std::string>{"Jump", "Flight", "Land"}));
    EXPECT_EQ(shown.back(), "Stand");
}

TEST(RYMainCharacterStances, PainInterruptsAndDeathEndsInTheDeadLoop) {
    PlayerLevel level(QXVec4(300.0f, 15.0f, 300.0f, 1.0f), Priorities::FromData);
    level.passes(5);
    level.player.health = 2;
    level.player.takeHit();
    EXPECT_EQ(shownSets(level, 10), (std::vector<std::string>{"Pain", "Stand"}));
    level.passes(60); // the invulnerable spell
    level.player.takeHit();
    EXPECT_EQ(shownSets(level, 30), (std::vector<std::string>{"Death", "DeadStand"}));
    // A restarted level gives health back; the next stop gets it up.
    level.player.health = 4;
    EXPECT_EQ(shownSets(level, 10), (std::vector<std::string>{"DeadStand", "Stand"}));
}

} // namespace
