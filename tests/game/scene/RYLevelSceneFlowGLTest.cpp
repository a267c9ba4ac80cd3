// The course of play around the player's own moves, in the real scene: the
// message while the player is down, a demonstration's keys and its end, the
// ending holding the level still, help strips gone when a level loads.
// Demonstrations are taken from replays built here (the fixture levels have
// no solution files), started as h starts one.
#include "tests/game/scene/RYLevelSceneTestDriver.h"

#include <cmath>

#include "game/assets/RYAssets.h"

using cellbreaker::test::SceneDriver;
using cellbreaker::test::sceneFixture;

namespace {

constexpr auto Down = RYReplayInput::KeyDown;
constexpr auto Up = RYReplayInput::KeyUp;

// As h does, with the keys given instead of a solution file's: the level
// from its start, the demonstration from frame 0.
void startDemonstration(SceneDriver& game, std::vector<RYReplayInput> inputs) {
    RYLevelScene& scene = *game.scene;
    RYReplay replay;
    replay.inputs = std::move(inputs);
    ASSERT_TRUE(scene.demonstration.take(replay));
    scene.loadCurrentLevel();
    scene.demonstration.start();
    scene.statusRender.feedback.demonstration = true;
}

float distance(const QXVec4& a, const QXVec4& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

TEST(LevelSceneFlow, ThePlayerDownIsToldForTheWholeDeathDelay) {
    SceneDriver game;
    ASSERT_TRUE(game.start({sceneFixture("open_floor.lvl")}));
    game.drawEvery = 4; // the message is the HUD's, set as a frame is drawn
    game.newGame();
    RYFeedbackOverlay& feedback = game.scene->statusRender.feedback;
    game.frames(5);
    EXPECT_EQ(feedback.downAge, -1);
    for (int hit = 0; hit < 4; ++hit) {
        game.player().invulnerableTimer = 0;
        game.player().takeHit();
    }
    int shown = 0;
    for (int i = 0; i < 200 && game.player().dying; ++i) {
        game.frame();
        if (game.player().dying) shown += feedback.downAge >= 0 ? 1 : 0;
    }
    ASSERT_FALSE(game.player().dying);
    EXPECT_GE(shown, RYMainCharacter::deathPasses - 4);
    game.frames(4);
    EXPECT_EQ(feedback.downAge, -1); // gone with the restart
}

TEST(LevelSceneFlow, HelpStripsAreClearedWhenALevelLoads) {
    SceneDriver game;
    ASSERT_TRUE(game.start({sceneFixture("open_floor.lvl"), sceneFixture("goal_ahead.lvl")}));
    game.newGame();
    RYLevelScene& scene = *game.scene;
    QXTexture2D* sign = HelpTextures.begin()->second;
    // Every way a level (re)starts: the level keys, a death, a goal.
    struct Case {
        const char* how;
        int key;
    };
    const Case cases[] = {
        {"F6", SDLK_F6}, {"F5", SDLK_F5}, {"F12", SDLK_F12}, {"death", 0}, {"goal", SDLK_UP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        scene.statusRender.showHelpImage(sign);
        game.frames(2);
        ASSERT_TRUE(scene.statusRender.overlays[0].active);
        const int32_t starts = scene.goalCount;
        if (std::string(c.how) == "death") {
            for (int hit = 0; hit < 4; ++hit) {
                game.player().invulnerableTimer = 0;
                game.player().takeHit();
            }
            for (int i = 0; i < 200 && game.player().dying; ++i)
                game.frame();
        } else if (std::string(c.how) == "goal") {
            game.tap(SDLK_F6); // the goal stands three cells ahead in this one
            scene.statusRender.showHelpImage(sign);
            game.press(SDLK_UP);
            for (int i = 0; i < 120 && scene.goalCount == starts; ++i)
                game.frame();
            game.release(SDLK_UP);
            EXPECT_EQ(scene.goalCount, starts + 1);
        } else {
            game.tap(c.key);
        }
        EXPECT_FALSE(scene.statusRender.overlays[0].active);
    }
}

TEST(LevelSceneFlow, TheEndingHoldsTheRestartedLevelUntilAKey) {
    SceneDriver game;
    ASSERT_TRUE(game.start({sceneFixture("open_floor.lvl"), sceneFixture("last_goal.lvl")}));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    game.tap(SDLK_F6);
    game.press(SDLK_UP);
    for (int i = 0; i < 120 && scene.goalCount == 0; ++i)
        game.frame();
    game.release(SDLK_UP);
    game.frame();
    ASSERT_TRUE(scene.statusRender.feedback.endingShown());
    // Something that would move if the level ran: the player pushed upwards.
    game.player().physicsObject->velocity = QXVec4(0.0f, 6.0f, 0.0f, 1.0f);
    const QXVec4 held = game.player().position;
    // The ending is not timed: the HUD drawn longer than any fade (the level
    // pass, the slow part, adds nothing to that), then frames of play.
    RYStatusRender& hud = scene.statusRender;
    for (int i = 0; i < 610; ++i) {
        hud.begin();
        hud.drawHud(4, 0, 0, 0);
        hud.end();
    }
    game.frames(120);
    EXPECT_TRUE(scene.statusRender.feedback.endingShown());
    EXPECT_EQ(game.player().position.y, held.y);
    EXPECT_EQ(game.player().position.z, held.z);
    EXPECT_FALSE(scene.inMenu);
    // A key closes it; from then on the level runs.
    game.tap(SDLK_m);
    EXPECT_FALSE(scene.statusRender.feedback.endingShown());
    EXPECT_GT(game.player().position.y, held.y);
}

TEST(LevelSceneFlow, PlayKeysTakeADemonstrationOverWhereItStands) {
    // The demonstration walks up (+z) for 300 frames.
    const std::vector<RYReplayInput> walkUp = {RYReplayInput{0, Down, SDLK_UP},
                                               RYReplayInput{300, Up, SDLK_UP}};
    struct Case {
        int key;
        bool endsIt;   // the demonstration is over after the key
        bool restarts; // and the player is back at the level's start
        bool inMenu;
    };
    const Case cases[] = {
        {SDLK_LEFT, true, false, false},   {SDLK_SPACE, true, false, false},
        {SDLK_x, true, false, false},      {SDLK_LSHIFT, true, false, false},
        {SDLK_F12, true, true, false},     {SDLK_h, true, true, false},
        {SDLK_a, false, false, false},     {SDLK_EQUALS, false, false, false},
        {SDLK_ESCAPE, false, false, true},
    };
    SceneDriver game;
    ASSERT_TRUE(game.start({sceneFixture("open_floor.lvl")}));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    const QXVec4 start = game.player().position;
    for (const Case& c : cases) {
        SCOPED_TRACE(keyNameOf(c.key));
        startDemonstration(game, walkUp);
        game.frames(25);
        const QXVec4 before = game.player().position;
        ASSERT_GT(before.z - start.z, 40.0f);
        game.press(c.key);
        game.frame();
        EXPECT_EQ(scene.demonstration.active, !c.endsIt);
        EXPECT_EQ(scene.statusRender.feedback.demonstration, !c.endsIt);
        EXPECT_EQ(scene.inMenu, c.inMenu);
        if (c.restarts)
            EXPECT_LT(distance(game.player().position, start), 1.0f);
        else
            EXPECT_LT(distance(game.player().position, before), 12.0f);
        EXPECT_EQ(scene.camera.targetYaw, 0.0f); // a is not for watching
        game.release(c.key);
        game.frame();
        if (c.inMenu) {
            game.tap(SDLK_ESCAPE); // resumed, and the demonstration with it
            EXPECT_FALSE(scene.inMenu);
        }
        // Nothing held by the player: a taken-over level stands, a running
        // demonstration walks on.
        const QXVec4 after = game.player().position;
        game.frames(40);
        if (c.endsIt)
            EXPECT_LT(game.player().position.z - after.z, 60.0f);
        else
            EXPECT_GT(game.player().position.z - after.z, 120.0f);
        scene.loadCurrentLevel();
        EXPECT_FALSE(scene.demonstration.active);
    }

    // Taken over with an arrow held: the player walks on as the key says.
    startDemonstration(game, walkUp);
    game.frames(25);
    const QXVec4 taken = game.player().position;
    game.press(SDLK_LEFT); // left walks along +x
    game.frames(30);
    EXPECT_GT(game.player().position.x - taken.x, 60.0f);
    EXPECT_LT(std::fabs(game.player().position.z - taken.z), 60.0f); // its slide
    game.release(SDLK_LEFT);
    game.frame();
}

TEST(LevelSceneFlow, AKeyHeldBeforeTheDemonstrationDoesNotStopItsWalk) {
    SceneDriver game;
    ASSERT_TRUE(game.start({sceneFixture("open_floor.lvl")}));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    game.press(SDLK_UP);
    game.frame();
    startDemonstration(game, {RYReplayInput{0, Down, SDLK_UP}, RYReplayInput{200, Up, SDLK_UP}});
    game.frames(10);
    game.release(SDLK_UP); // the player's, from before
    game.frame();
    const QXVec4 released = game.player().position;
    game.frames(30);
    EXPECT_TRUE(scene.demonstration.active);
    EXPECT_GT(game.player().position.z - released.z, 60.0f);
}

TEST(LevelSceneFlow, ADemonstrationsGoalIsNoSuccess) {
    // Level 0 and the last level: neither unlocks, claims or ends anything.
    SceneDriver game;
    ASSERT_TRUE(game.start({sceneFixture("goal_ahead.lvl"), sceneFixture("last_goal.lvl")}));
    RYLevelScene& scene = *game.scene;
    RYFeedbackOverlay& feedback = scene.statusRender.feedback;
    game.newGame();
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        if (level == 1) game.tap(SDLK_F6);
        const int32_t highest = scene.highestLevel;
        const int32_t goals = scene.goalCount;
        startDemonstration(game,
                           {RYReplayInput{0, Down, SDLK_UP}, RYReplayInput{200, Up, SDLK_UP}});
        for (int i = 0; i < 150 && scene.goalCount == goals; ++i)
            game.frame();
        ASSERT_EQ(scene.goalCount, goals + 1);
        EXPECT_FALSE(scene.demonstration.active);
        EXPECT_TRUE(feedback.bannerDemonstration);
        EXPECT_GE(feedback.bannerAge, 0);
        EXPECT_FALSE(feedback.endingShown());
        EXPECT_EQ(scene.currentLevel, level);
        EXPECT_EQ(scene.highestLevel, highest);
        // The level back at its start, and running.
        game.frames(5);
        EXPECT_EQ(scene.movement.forwardAxis, 0);
        EXPECT_EQ(scene.goalCount, goals + 1);
    }
    // The player's own goal says "Level complete!" again.
    game.press(SDLK_UP);
    for (int i = 0; i < 150 && scene.goalCount == 2; ++i)
        game.frame();
    game.release(SDLK_UP);
    game.frame();
    EXPECT_FALSE(feedback.bannerDemonstration);
    EXPECT_TRUE(feedback.endingShown());
}

TEST(LevelSceneFlow, ADemonstrationThatRunsOutSaysSoAndRestartsTheLevel) {
    SceneDriver game;
    ASSERT_TRUE(game.start({sceneFixture("open_floor.lvl")}));
    game.drawEvery = 50;
    RYLevelScene& scene = *game.scene;
    game.newGame();
    const QXVec4 start = game.player().position;
    // A step down and nothing after: no goal, so the grace runs out.
    startDemonstration(game, {RYReplayInput{0, Down, SDLK_DOWN}, RYReplayInput{10, Up, SDLK_DOWN}});
    game.frames(30);
    EXPECT_GT(distance(game.player().position, start), 20.0f);
    for (int i = 0; i < RYDemonstration::graceFrames + 20 && scene.demonstration.active; ++i)
        game.frame();
    EXPECT_FALSE(scene.demonstration.active);
    EXPECT_TRUE(scene.statusRender.feedback.bannerDemonstration);
    EXPECT_GE(scene.statusRender.feedback.bannerAge, 0);
    EXPECT_LT(distance(game.player().position, start), 1.0f);
    EXPECT_EQ(scene.goalCount, 0);
}
