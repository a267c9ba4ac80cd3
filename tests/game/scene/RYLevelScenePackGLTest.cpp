// The real scene playing a level pack (tests/packs/tiny): its levels and
// their solutions stand for the campaign's, New Game starts its first level
// and the level select starts the one chosen from the pack's list. (A whole
// game on the pack, F5, F6, the goal and h, is tests/packs/play-pack.replay.)
#include "tests/game/scene/RYLevelSceneTestDriver.h"

#include "game/script/RYLevelFileReader.h"

using cellbreaker::test::SceneDriver;

namespace {

const std::string pack = std::string(CELLBREAKER_SOURCE_DIR) + "/tests/packs/tiny";

} // namespace

TEST(LevelScenePack, ThePacksLevelsAndSolutionsStandForTheList) {
    SceneDriver game;
    // The list given beside the pack is not read.
    ASSERT_TRUE(game.start({cellbreaker::test::sceneFixture("open_floor.lvl")}, pack));
    RYLevelScene& scene = *game.scene;
    EXPECT_EQ(scene.levelFiles,
              (std::vector<std::string>{pack + "/First Walk.txt", pack + "/Second.txt"}));
    EXPECT_EQ(scene.solutionFiles, (std::vector<std::string>{pack + "/Solutions/First Walk.replay",
                                                             pack + "/Solutions/Second.replay"}));
    game.newGame();
    EXPECT_FALSE(scene.inMenu);
    EXPECT_EQ(scene.currentLevel, 0);
    EXPECT_EQ(scene.world.levelFileReader->levelName, "First Walk");
    EXPECT_EQ(game.player().position.x, 165.0f);
    EXPECT_EQ(game.player().position.z, 165.0f);

    // Reach the second level, then choose it from the level select.
    game.tap(SDLK_F6);
    game.tap(SDLK_F5);
    EXPECT_EQ(scene.highestLevel, 1);
    EXPECT_EQ(scene.world.levelFileReader->levelName, "First Walk");
    scene.inMenu = true;
    game.scene->menuInput.currentScreen = game.screen(RYMenuScreen::LevelSelect);
    game.screen()->selection = 0;
    game.frame(); // the menu takes the keys from the next frame on
    game.taps({SDLK_DOWN, SDLK_RETURN});
    EXPECT_FALSE(scene.inMenu);
    EXPECT_EQ(scene.currentLevel, 1);
    EXPECT_EQ(scene.world.levelFileReader->levelName, "Second Step");
    EXPECT_EQ(game.player().position.x, 345.0f);
    EXPECT_EQ(game.player().position.z, 315.0f);
}

TEST(LevelScenePack, WithoutAPackTheCampaignsSolutionsAreBesideItsLevels) {
    SceneDriver game;
    ASSERT_TRUE(game.start({"Data\\Levels\\Level05.txt", "Levels/Other.lvl"}));
    EXPECT_EQ(game.scene->solutionFiles,
              (std::vector<std::string>{"Data\\Solutions\\Level05.replay",
                                        "Data\\Solutions\\Other.replay"}));
}
