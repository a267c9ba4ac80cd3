// The menus of the real scene, driven by SDL key events: the start screen,
// the main menu's wrap-around, Escape, the level select's limits, the
// difficulty, the volume presets and the pause screen's items.
#include "tests/game/scene/RYLevelSceneTestDriver.h"

#include <SDL_mixer.h>

using cellbreaker::test::SceneDriver;
using cellbreaker::test::sceneFixture;

namespace {

std::vector<std::string> threeLevels() {
    return {sceneFixture("open_floor.lvl"), sceneFixture("goal_ahead.lvl"),
            sceneFixture("last_goal.lvl")};
}

void expectBandOf(const RYLevelScene& scene, const RYMenuScreen& screen, int item) {
    EXPECT_EQ(scene.highlightLow.y, screen.lowerCorners[item].y) << "item " << item;
    EXPECT_EQ(scene.highlightHigh.y, screen.upperCorners[item].y) << "item " << item;
    EXPECT_EQ(scene.highlightLow.x, screen.lowerCorners[item].x) << "item " << item;
}

} // namespace

TEST(LevelSceneMenu, StartScreenThenMainMenuWhereEscapeQuits) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    EXPECT_TRUE(scene.inMenu);
    EXPECT_EQ(scene.menuImage, 10);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Start));
    ASSERT_EQ(scene.levelFiles.size(), 3u);
    // Level 0 is loaded behind the start screen.
    EXPECT_EQ(game.player().position.x, 315.0f);
    EXPECT_EQ(game.player().position.z, 315.0f);
    EXPECT_EQ(game.player().grayAmmo, 5);

    game.frame();
    game.tap(SDLK_RETURN);
    EXPECT_EQ(scene.menuImage, 0);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Main));
    expectBandOf(scene, *game.screen(), 0);
    game.tap(SDLK_UP); // wraps to quit
    EXPECT_EQ(game.screen()->selection, 4);
    expectBandOf(scene, *game.screen(), 4);
    game.tap(SDLK_DOWN);
    EXPECT_EQ(game.screen()->selection, 0);
    game.taps({SDLK_DOWN, SDLK_DOWN});
    EXPECT_EQ(game.screen()->selection, 2);
    game.tap(SDLK_a); // not a menu key
    EXPECT_EQ(game.screen()->selection, 2);
    EXPECT_EQ(scene.result, 0);
    // No level has been started yet: Escape ends the program.
    game.tap(SDLK_ESCAPE);
    EXPECT_EQ(scene.result, -1);
}

TEST(LevelSceneMenu, KeysOfTheFirstFrameStillReachTheLevelKeys) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    game.press(SDLK_F6);
    game.frame();
    EXPECT_EQ(game.scene->currentLevel, 1);
    EXPECT_TRUE(game.scene->inMenu);
    EXPECT_EQ(game.player().position.x, 165.0f);
    // From now on the menu has the keys: F6 does nothing, Enter leaves the start screen.
    game.tap(SDLK_F6);
    EXPECT_EQ(game.scene->currentLevel, 1);
    game.tap(SDLK_RETURN);
    EXPECT_EQ(game.scene->menuImage, 0);
}

TEST(LevelSceneMenu, LevelSelectOffersOnlyTheLevelsReached) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    game.taps({SDLK_F6, SDLK_F6});
    EXPECT_EQ(scene.highestLevel, 2);
    game.tap(SDLK_ESCAPE);
    game.taps({SDLK_UP, SDLK_RETURN}); // pause item 4: the main menu
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Main));
    game.taps({SDLK_DOWN, SDLK_RETURN});
    RYMenuScreen* select = game.screen(RYMenuScreen::LevelSelect);
    ASSERT_EQ(game.screen(), select);
    EXPECT_EQ(scene.menuImage, 1);

    const int down[] = {1, 2, 32, 0};
    for (int expected : down) {
        game.tap(SDLK_DOWN);
        EXPECT_EQ(select->selection, expected);
        expectBandOf(scene, *select, expected);
    }
    const int up[] = {32, 2, 1};
    for (int expected : up) {
        game.tap(SDLK_UP);
        EXPECT_EQ(select->selection, expected);
    }
    game.tap(SDLK_RETURN); // cell 1
    EXPECT_FALSE(scene.inMenu);
    EXPECT_EQ(scene.currentLevel, 1);
    EXPECT_EQ(game.player().position.x, 165.0f);
    EXPECT_EQ(select->selection, 0);
}

TEST(LevelSceneMenu, BeyondThirtyTwoLevelsTheSelectionStaysOnTheCells) {
    SceneDriver game;
    std::vector<std::string> levels(40, sceneFixture("open_floor.lvl"));
    ASSERT_TRUE(game.start(levels));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    for (int i = 0; i < 39; ++i)
        game.tap(SDLK_F6);
    EXPECT_EQ(scene.highestLevel, 39);
    game.tap(SDLK_F6); // the last level restarts itself
    EXPECT_EQ(scene.currentLevel, 39);
    game.tap(SDLK_ESCAPE);
    game.taps({SDLK_UP, SDLK_RETURN, SDLK_DOWN, SDLK_RETURN});
    RYMenuScreen* select = game.screen(RYMenuScreen::LevelSelect);
    ASSERT_EQ(game.screen(), select);
    game.tap(SDLK_UP);
    EXPECT_EQ(select->selection, 32);
    game.tap(SDLK_UP);
    EXPECT_EQ(select->selection, 31);
    expectBandOf(scene, *select, 31);
    game.tap(SDLK_DOWN);
    EXPECT_EQ(select->selection, 32);
}

TEST(LevelSceneMenu, WithAnEmptyLevelListNewGameStaysInTheMenu) {
    SceneDriver game;
    ASSERT_TRUE(game.start({}));
    RYLevelScene& scene = *game.scene;
    EXPECT_TRUE(scene.levelFiles.empty());
    game.newGame();
    EXPECT_TRUE(scene.inMenu);
    EXPECT_FALSE(scene.levelStarted);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Main));
    game.taps({SDLK_DOWN, SDLK_RETURN, SDLK_RETURN}); // level select, cell 0
    EXPECT_TRUE(scene.inMenu);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::LevelSelect));
    game.tap(SDLK_DOWN);
    EXPECT_EQ(game.screen()->selection, 32);
    game.tap(SDLK_RETURN);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Main));
    // The player stays where load put it, alone in the world.
    EXPECT_EQ(scene.world.objects.size(), 1u);
    EXPECT_EQ(game.player().position.x, 300.0f);
}

TEST(LevelSceneMenu, DifficultyIsStoredAndTheSettingsScreenReturns) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    game.frame();
    game.tap(SDLK_RETURN);
    game.taps({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}); // settings
    EXPECT_EQ(scene.menuImage, 2);
    game.tap(SDLK_RETURN); // difficulty
    EXPECT_EQ(scene.menuImage, 3);
    game.taps({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ(scene.difficulty, 2);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Settings));
    EXPECT_EQ(scene.menuImage, 2);
    EXPECT_EQ(game.screen()->selection, 0);
    // Controls and back: any item of the controls screen returns.
    game.taps({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ(scene.menuImage, 4);
    game.tap(SDLK_RETURN);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Settings));
    game.taps({SDLK_UP, SDLK_RETURN}); // back to the main menu
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Main));
    EXPECT_EQ(scene.menuImage, 0);
}

TEST(LevelSceneMenu, VolumePresetsSetTheMixerAndTheScreenStays) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    // Load lowered the effects nine steps from the mixer's 128.
    EXPECT_EQ(Mix_Volume(0, -1), 38);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
    game.newGame();
    game.tap(SDLK_ESCAPE);
    game.taps({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}); // pause settings
    game.taps({SDLK_DOWN, SDLK_RETURN});                       // volume
    EXPECT_EQ(scene.menuImage, 9);
    game.tap(SDLK_RETURN); // all volumes
    ASSERT_EQ(game.screen(), game.screen(RYMenuScreen::PauseAllVolumes));
    game.taps({SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ(Mix_VolumeMusic(-1), 60);
    for (int channel = 0; channel < 8; ++channel)
        EXPECT_EQ(Mix_Volume(channel, -1), 60);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::PauseAllVolumes));
    EXPECT_EQ(scene.menuImage, 14);
    EXPECT_EQ(game.screen()->selection, 1);

    game.taps({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}); // back to the volume screen
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::PauseVolume));
    game.taps({SDLK_DOWN, SDLK_RETURN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}); // music 100
    EXPECT_EQ(Mix_VolumeMusic(-1), 100);
    EXPECT_EQ(Mix_Volume(0, -1), 60);
    game.taps({SDLK_DOWN, SDLK_RETURN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_RETURN}); // sound 30
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::PauseSoundVolume));
    EXPECT_EQ(Mix_Volume(7, -1), 30);
    EXPECT_EQ(Mix_VolumeMusic(-1), 100);

    // The level keys step the volumes too.
    game.taps({SDLK_UP, SDLK_RETURN, SDLK_UP, SDLK_RETURN, SDLK_UP, SDLK_RETURN}); // back to pause
    ASSERT_EQ(game.screen(), game.screen(RYMenuScreen::Pause));
    game.tap(SDLK_ESCAPE);
    ASSERT_FALSE(scene.inMenu);
    game.taps({SDLK_EQUALS, SDLK_PLUS, SDLK_0, SDLK_9, SDLK_9, SDLK_MINUS});
    EXPECT_EQ(Mix_VolumeMusic(-1), 110);
    EXPECT_EQ(Mix_Volume(3, -1), 20);
}

TEST(LevelSceneMenu, PauseScreenResumesRestartsAndTracksItsBand) {
    SceneDriver game;
    ASSERT_TRUE(game.start(threeLevels()));
    RYLevelScene& scene = *game.scene;
    game.newGame();
    ASSERT_FALSE(scene.inMenu);
    EXPECT_TRUE(scene.levelStarted);
    RYMenuScreen* pause = game.screen(RYMenuScreen::Pause);

    game.tap(SDLK_ESCAPE);
    EXPECT_TRUE(scene.inMenu);
    EXPECT_EQ(scene.menuImage, 6);
    EXPECT_EQ(game.screen(), pause);
    expectBandOf(scene, *pause, 0);
    game.tap(SDLK_ESCAPE);
    EXPECT_FALSE(scene.inMenu);

    // Restart level (item 1): back at the level's start; the pause screen
    // keeps its selection for the next Escape.
    game.press(SDLK_UP);
    game.frames(20);
    game.release(SDLK_UP);
    game.frame();
    EXPECT_GT(game.player().position.z, 330.0f);
    game.tap(SDLK_ESCAPE);
    game.taps({SDLK_DOWN, SDLK_RETURN});
    EXPECT_FALSE(scene.inMenu);
    EXPECT_EQ(game.player().position.z, 315.0f);
    game.tap(SDLK_ESCAPE);
    EXPECT_EQ(pause->selection, 1);
    expectBandOf(scene, *pause, 1);

    // Restart game (item 2) from level 2. Escape on the pause screen
    // resumes at its first item.
    game.tap(SDLK_ESCAPE);
    game.taps({SDLK_F6, SDLK_F6, SDLK_ESCAPE, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});
    EXPECT_FALSE(scene.inMenu);
    EXPECT_EQ(scene.currentLevel, 0);
    EXPECT_EQ(scene.highestLevel, 2);

    // Item 4 leads to the main menu, where Escape resumes the level; the
    // next pause shows the band where the pause selection is.
    game.tap(SDLK_ESCAPE);
    game.taps({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Main));
    game.tap(SDLK_ESCAPE);
    EXPECT_FALSE(scene.inMenu);
    EXPECT_EQ(scene.menuImage, 6);
    game.tap(SDLK_ESCAPE);
    EXPECT_EQ(game.screen(), pause);
    expectBandOf(scene, *pause, pause->selection);
    game.tap(SDLK_RETURN);
    EXPECT_EQ(game.screen(), game.screen(RYMenuScreen::Main));
    // Main menu quit.
    game.taps({SDLK_UP, SDLK_RETURN});
    EXPECT_EQ(scene.result, -1);
}
