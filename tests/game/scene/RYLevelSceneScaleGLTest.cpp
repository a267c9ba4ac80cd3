// The level drawn at a render scale below 1 through the real scene: the 3D
// picture is there and close to the one drawn at 1, the HUD over it is the
// full-resolution HUD pixel for pixel, and scale 1 afterwards draws what it
// drew before.
#include "tests/game/scene/RYLevelSceneTestDriver.h"

#include <GL/glew.h>

#include <cstdlib>
#include <vector>

using cellbreaker::test::readWindowRGB;
using cellbreaker::test::SceneDriver;
using cellbreaker::test::sceneFixture;

namespace {

// The heart pulses by the drawings, not by the frames: each picture starts
// it from the same phase.
std::vector<unsigned char> frameAt(SceneDriver& game, float scale) {
    game.scene->statusRender.pulsePhase = 0.0f;
    game.scene->renderScale.setFixed(scale);
    game.scene->render();
    return readWindowRGB();
}

// The HUD alone over a cleared frame of one colour.
std::vector<unsigned char> hudOver(SceneDriver& game, float clearValue) {
    glClearColor(clearValue, clearValue, clearValue, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RYLevelScene& scene = *game.scene;
    scene.statusRender.pulsePhase = 0.0f;
    scene.statusRender.begin();
    scene.statusRender.drawHud(scene.player.health, scene.player.grayAmmo, scene.player.destroyAmmo,
                               scene.player.redAmmo);
    scene.statusRender.end();
    SDL_GL_SwapBuffers();
    return readWindowRGB();
}

} // namespace

TEST(LevelSceneScale, HalfScaleDrawsTheLevelSofterAndTheHudAsItIs) {
    SceneDriver game;
    ASSERT_TRUE(game.start({sceneFixture("blocks_ahead.lvl")}));
    game.newGame();
    ASSERT_FALSE(game.scene->inMenu);
    // The level's title ages by the frames drawn: every frame is drawn until
    // it has gone, so that nothing on screen changes from one drawing to the
    // next once the updates stop.
    game.drawEvery = 1;
    game.frames(RYFeedbackOverlay::titleFrames + 10);

    const std::vector<unsigned char> full = frameAt(game, 1.0f);
    const std::vector<unsigned char> half = frameAt(game, 0.5f);
    const std::vector<unsigned char> fullAgain = frameAt(game, 1.0f);
    const std::vector<unsigned char> overBlack = hudOver(game, 0.0f);
    const std::vector<unsigned char> overWhite = hudOver(game, 1.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Two drawings at scale 1 differ by a few pixels by the player, who
    // animates by the drawings too; a target or viewport left behind by the
    // scaled drawing would change far more.
    size_t changedAfterHalf = 0;
    for (size_t i = 0; i < full.size(); ++i)
        changedAfterHalf += full[i] != fullAgain[i];
    EXPECT_LT(changedAfterHalf, 100u) << "scale 1 after 0.5 draws another picture";

    // Opaque HUD pixels are those the clear colour does not show through.
    size_t hudPixels = 0, hudDiffering = 0, scenePixels = 0, sceneDiffering = 0;
    long long sceneDifference = 0;
    long long lowest = 255 * 3, highest = 0;
    for (size_t i = 0; i + 2 < full.size(); i += 3) {
        const bool opaqueHud = overBlack[i] == overWhite[i] &&
                               overBlack[i + 1] == overWhite[i + 1] &&
                               overBlack[i + 2] == overWhite[i + 2];
        const bool differs =
            full[i] != half[i] || full[i + 1] != half[i + 1] || full[i + 2] != half[i + 2];
        if (opaqueHud) {
            ++hudPixels;
            hudDiffering += differs;
            continue;
        }
        ++scenePixels;
        sceneDiffering += differs;
        long long sum = 0;
        for (size_t c = 0; c < 3; ++c) {
            sceneDifference += std::abs(full[i + c] - half[i + c]);
            sum += half[i + c];
        }
        lowest = std::min(lowest, sum);
        highest = std::max(highest, sum);
    }
    EXPECT_GT(hudPixels, 2000u) << "no HUD to compare";
    EXPECT_EQ(hudDiffering, 0u) << "the HUD was drawn at the scale of the 3D";
    ASSERT_GT(scenePixels, 400000u);
    // Drawn, and drawn at the lower resolution: many pixels differ, but by
    // little on average, and the picture still has its darks and lights.
    EXPECT_GT(sceneDiffering, scenePixels / 10);
    const double meanDifference = static_cast<double>(sceneDifference) / (3.0 * scenePixels);
    EXPECT_GT(meanDifference, 0.2);
    EXPECT_LT(meanDifference, 6.0);
    EXPECT_LT(lowest, 150);
    EXPECT_GT(highest, 400);
}
