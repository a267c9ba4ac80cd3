// A level of the real scene in play, driven by SDL key events: walking with
// each arrow relative to the camera, jumping, pausing, the level keys, dying
// and restarting, reaching the goal and the last level restarting itself.
#include "tests/game/scene/RYLevelSceneTestDriver.h"

#include <algorithm>
#include <cmath>

#include "game/scene/RYLevelSceneInputObserver.h"

using cellbreaker::test::SceneDriver;
using cellbreaker::test::sceneFixture;

namespace {

std::vector<std::string> threeLevels() {
    return {sceneFixture("open_floor.lvl"), sceneFixture("goal_ahead.lvl"),
            sceneFixture("last_goal.lvl")};
}

struct Step {
    float dx, dz;
};

// Holds key for frames frames, lets go, and reports how far the player went.
Step walk(SceneDriver& game, int key, int frames) {
    const QXVec4 from = game.player().position;
    game.press(key);
    game.frames(frames);
    game.release(key);
    game.frame();
    return Step{game.player().position.x - from.x, game.player().position.z - from.z};
}

// The heading the player faces: where its +z axis points.
float headingOf(const RYMainCharacter& player) {
    const QXVec4 ahead = player.orientation.rotate(QXVec4(0.0f, 0.0f, 1.0f, 1.0f));
    return std::atan2(ahead.x, ahead.z);
}

struct Recorder : RYLevelSceneInputObserver {
    std::vector<std::string> events;
    void keyDown(int32_t frame, int sym) override {
        events.push_back(std::to_string(frame) + " down " + std::to_string(sym));
    }
    void keyUp(int32_t frame, int sym) override {
        events.push_back(std::to_string(frame) + " up " + std::to_string(sym));
    }
    void quit(int32_t frame) override { events.push_back(std::to_string(frame) + " quit"); }
};

} // namespace

TEST(LevelScenePlay, EachArrowWalksTheWayTheCameraLooks) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    game.newGame();
    ASSERT_FALSE(game.scene->inMenu);
    game.frames(10); // settle on the floor

    // With no camera turn up walks along +z and right along -x.
    struct Case {
        int key;
        float dx, dz, heading;
    };
    const float pi = 3.14159265f;
    const Case cases[] = {{SDLK_UP, 0, 1, 0},
                          {SDLK_RIGHT, -1, 0, -pi / 2},
                          {SDLK_DOWN, 0, -1, pi},
                          {SDLK_LEFT, 1, 0, pi / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        game.frames(60); // come to rest first
        const Step step = walk(game, c.key, 20);
        EXPECT_GT(step.dx * c.dx + step.dz * c.dz, 40.0f);
        EXPECT_LT(std::fabs(step.dx * c.dz) + std::fabs(step.dz * c.dx), 1.0f);
        EXPECT_NEAR(std::cos(headingOf(game.player())), std::cos(c.heading), 1e-3f);
        EXPECT_NEAR(std::sin(headingOf(game.player())), std::sin(c.heading), 1e-3f);
    }

    // Let go, the player slows down, and brake draws it to its cell's centre.
    game.frames(120);
    const QXVec4& v = game.player().physicsObject->velocity;
    EXPECT_LT(std::fabs(v.x) + std::fabs(v.z), 0.3f);
    const float x = game.player().position.x, z = game.player().position.z;
    EXPECT_NEAR(std::fmod(x, 30.0f), 15.0f, 3.0f);
    EXPECT_NEAR(std::fmod(z, 30.0f), 15.0f, 3.0f);

    // A quarter turn of the camera (d) turns up with it: up walks away from
    // the eye, which now looks along +x.
    game.tap(SDLK_d);
    game.frames(30);
    const Step turned = walk(game, SDLK_UP, 20);
    EXPECT_GT(turned.dx, 40.0f);
    EXPECT_LT(std::fabs(turned.dz), 1.0f);

    // Shift held: the player turns to the camera's left but stays put.
    game.frames(120);
    game.press(SDLK_LSHIFT);
    const Step turning = walk(game, SDLK_LEFT, 20);
    game.release(SDLK_LSHIFT);
    game.frame();
    EXPECT_LT(std::fabs(turning.dx) + std::fabs(turning.dz), 2.0f);
    EXPECT_NEAR(std::cos(headingOf(game.player())), std::cos(pi), 1e-3f);
}

TEST(LevelScenePlay, SpaceJumpsOffTheFloorAndTheCameraFollows) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    game.newGame();
    game.frames(20);
    RYMainCharacter& player = game.player();
    EXPECT_NEAR(player.position.y, 15.0f, 1.0f);
    game.press(SDLK_SPACE);
    float highest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        game.frame();
        highest = std::fmax(highest, player.position.y);
    }
    game.release(SDLK_SPACE);
    EXPECT_GT(highest, 45.0f);
    EXPECT_LT(highest, 65.0f);
    game.frames(40);
    EXPECT_NEAR(player.position.y, 15.0f, 1.0f);
    // The eye stays at the camera's offset from the player, and light 0 with it.
    const QXVec4& eye = game.scene->levelRender.transformations.view.position;
    EXPECT_NEAR(eye.y - player.position.y, 300.0f, 0.01f);
    EXPECT_NEAR(eye.z - player.position.z, -250.0f, 0.01f);
    EXPECT_EQ(game.scene->spotLights[0].position.y, eye.y);
    EXPECT_TRUE(game.scene->spotLights[0].isOn);
    EXPECT_FALSE(game.scene->spotLights[1].isOn);
}

TEST(LevelScenePlay, PauseFreezesTheLevelAndReleasesHeldKeys) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    game.newGame();
    game.frames(10);
    game.press(SDLK_UP);
    game.frames(5);
    game.tap(SDLK_ESCAPE);
    ASSERT_TRUE(game.scene->inMenu);
    const QXVec4 frozen = game.player().position;
    game.release(SDLK_UP); // let go while the menu is shown
    game.frames(30);
    EXPECT_EQ(game.player().position.z, frozen.z);
    game.tap(SDLK_ESCAPE);
    ASSERT_FALSE(game.scene->inMenu);
    EXPECT_EQ(game.scene->movement.forwardAxis, 0);
    game.frames(120);
    // Only the momentum of before the pause carried it on: no key is held.
    EXPECT_LT(game.player().position.z - frozen.z, 60.0f);
    EXPECT_EQ(game.scene->movement.forwardAxis, 0);
}

TEST(LevelScenePlay, LevelKeysChangeAndRestartTheLevel) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    struct Case {
        int key;
        int level, highest;
        float startX;
    };
    const Case cases[] = {
        {SDLK_F6, 1, 1, 165.0f}, {SDLK_F6, 2, 2, 75.0f},  {SDLK_F6, 2, 2, 75.0f},
        {SDLK_F5, 1, 2, 165.0f}, {SDLK_F5, 0, 2, 315.0f}, {SDLK_F5, 0, 2, 315.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game.tap(c.key);
        EXPECT_EQ(scene.currentLevel, c.level);
        EXPECT_EQ(scene.highestLevel, c.highest);
        EXPECT_NEAR(game.player().position.x, c.startX, 0.5f);
        EXPECT_FALSE(scene.inMenu);
    }
    walk(game, SDLK_LEFT, 20);
    EXPECT_GT(game.player().position.x, 355.0f);
    scene.camera.turn(1.0f);
    game.tap(SDLK_F12);
    EXPECT_EQ(scene.currentLevel, 0);
    EXPECT_NEAR(game.player().position.x, 315.0f, 0.5f);
    EXPECT_EQ(scene.camera.targetYaw, 0.0f);
    // Level 0 gives ammo again; each level starts with what its player line says.
    EXPECT_EQ(game.player().grayAmmo, 5);
    EXPECT_EQ(game.player().destroyAmmo, 2);
    game.tap(SDLK_F6);
    EXPECT_EQ(game.player().grayAmmo, 0);
}

TEST(LevelScenePlay, DyingRestartsTheLevelWithFullHealth) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    RYMainCharacter& player = game.player();
    game.tap(SDLK_z); // one gray missile gone
    EXPECT_EQ(player.grayAmmo, 4);
    walk(game, SDLK_UP, 15);
    for (int hit = 0; hit < 4; ++hit) {
        player.invulnerableTimer = 0;
        player.takeHit();
    }
    ASSERT_TRUE(player.dying);
    const QXVec4 fallen = player.position;
    // Dead: the keys no longer push the player.
    game.press(SDLK_RIGHT);
    game.frames(10);
    game.release(SDLK_RIGHT);
    EXPECT_LT(std::fabs(player.position.x - fallen.x), 1.0f);
    int frames = 10;
    while (player.position.z != 315.0f && frames < 200) {
        game.frame();
        ++frames;
    }
    // The death delay is 150 passes, and the restart comes one pass later.
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 153);
    EXPECT_EQ(player.health, 4);
    EXPECT_EQ(player.grayAmmo, 5);
    EXPECT_FALSE(player.dying);
    EXPECT_EQ(scene.currentLevel, 0);
    EXPECT_FALSE(scene.inMenu);
}

TEST(LevelScenePlay, ARestartDuringTheDeathDelayIsNotUndoneByIt) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    game.newGame();
    RYMainCharacter& player = game.player();
    for (int hit = 0; hit < 4; ++hit) {
        player.invulnerableTimer = 0;
        player.takeHit();
    }
    game.frames(50);
    game.tap(SDLK_F6); // on to level 1 while the death delay still runs
    game.frames(200);
    EXPECT_EQ(game.scene->currentLevel, 1);
    EXPECT_FALSE(player.deathFinished);
    EXPECT_EQ(player.health, 4);
    walk(game, SDLK_LEFT, 10);
    EXPECT_GT(player.position.x, 180.0f); // not put back at the level's start
}

TEST(LevelScenePlay, TouchingTheGoalStartsTheNextLevelAndTheLastOneRestarts) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    game.tap(SDLK_F6);
    ASSERT_EQ(scene.currentLevel, 1);
    // The goal block stands three cells ahead.
    game.press(SDLK_UP);
    for (int i = 0; i < 120 && scene.currentLevel == 1; ++i)
        game.frame();
    game.release(SDLK_UP);
    game.frame();
    EXPECT_EQ(scene.currentLevel, 2);
    EXPECT_EQ(scene.highestLevel, 2);
    EXPECT_EQ(scene.goalCount, 1);
    EXPECT_NEAR(game.player().position.z, 75.0f, 6.0f);

    // The last level: its goal starts it again.
    game.frames(60);
    game.press(SDLK_UP);
    for (int i = 0; i < 120 && scene.goalCount == 1; ++i)
        game.frame();
    game.release(SDLK_UP);
    game.frame();
    EXPECT_EQ(scene.goalCount, 2);
    EXPECT_EQ(scene.currentLevel, 2);
    EXPECT_NEAR(game.player().position.z, 75.0f, 6.0f);
}

TEST(LevelScenePlay, GoalsAreCelebratedAndTheLastOneEndsTheCampaign) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    RYFeedbackOverlay& feedback = scene.statusRender.feedback;
    game.newGame();
    EXPECT_EQ(feedback.titleNumber, 1);
    game.taps({SDLK_F6, SDLK_F6});
    ASSERT_EQ(scene.currentLevel, 2);
    EXPECT_EQ(feedback.titleNumber, 3);
    clearRequestedSounds();
    game.press(SDLK_UP);
    for (int i = 0; i < 120 && scene.goalCount == 0; ++i)
        game.frame();
    game.release(SDLK_UP);
    game.frame();
    ASSERT_EQ(scene.goalCount, 1);
    const std::vector<int32_t>& heard = requestedSounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), levelCompleteSound), heard.end());
    EXPECT_GE(feedback.bannerAge, 0);
    // The last level restarts behind the ending, which a key puts away; the
    // key still does what it does (here: a jump).
    EXPECT_EQ(scene.currentLevel, 2);
    EXPECT_TRUE(feedback.endingShown());
    EXPECT_EQ(feedback.endingLevels, 3);
    game.tap(SDLK_SPACE);
    EXPECT_FALSE(feedback.endingShown());
    EXPECT_GT(game.player().position.y, 20.0f);
}

TEST(LevelScenePlay, HWithoutASolutionSaysSoAndTheLevelPlaysOn) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    game.press(SDLK_UP);
    game.frames(10);
    const QXVec4 before = game.player().position;
    testing::internal::CaptureStdout();
    game.tap(SDLK_h);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "No demonstration: cannot read Data/Solutions/open_floor.replay\n");
    EXPECT_FALSE(scene.demonstration.active);
    EXPECT_FALSE(scene.statusRender.feedback.demonstration);
    // Not restarted: the player walked on.
    EXPECT_GT(game.player().position.z, before.z);
    game.release(SDLK_UP);
    game.frame();
}

TEST(LevelScenePlay, ClosingTheWindowEndsTheGameInPlayAndInMenus) {
    for (bool inMenu : {false, true}) {
        SCOPED_TRACE(inMenu);
        SceneDriver game;
        ASSERT_TRUE(game.start(threeLevels()));
        game.newGame();
        if (inMenu) game.tap(SDLK_ESCAPE);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        game.frame();
        EXPECT_EQ(game.scene->result, -1);
    }
}

TEST(LevelScenePlay, TheObserverHearsEveryKeyWithItsFrame) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    Recorder recorder;
    game.scene->inputObserver = &recorder;
    game.newGame();   // frames 0 to 4
    game.tap(SDLK_q); // no meaning, still heard
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    game.frame();
    const std::vector<std::string> expected = {"1 down 13",  "2 up 13",  "3 down 13", "4 up 13",
                                               "5 down 113", "6 up 113", "7 quit"};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(game.scene->frameNumber, 8);
}
