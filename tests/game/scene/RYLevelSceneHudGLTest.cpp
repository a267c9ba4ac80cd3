// What the HUD tells about the player's own keys in the real scene, driven
// by SDL key events: a shot without ammunition clicks dry through the mixer
// and flashes its counter, a volume key shows a bar with the new volume for
// about a second, and the pause screens stand over the paused level, dimmed.
#include "tests/game/scene/RYLevelSceneTestDriver.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

#include "game/audio/RYSound.h"

using cellbreaker::test::SceneDriver;
using cellbreaker::test::sceneFixture;

namespace {

// The fixture's player starts with 5 gray, 0 red and 2 destroy missiles.
std::vector<std::string> openFloor() {
    return {sceneFixture("open_floor.lvl")};
}

bool heard(int32_t sound) {
    const std::vector<int32_t>& asked = requestedSounds();
    return std::find(asked.begin(), asked.end(), sound) != asked.end();
}

constexpr int32_t noAmmoSound = 116, fireDestroySound = 115;

} // namespace

TEST(LevelSceneHud, AShotWithoutAmmunitionClicksDryAndFlashesItsCounterOnce) {
    SceneDriver game;
    ASSERT_TRUE(game.start(openFloor()));
    RYStatusRender& hud = game.scene->statusRender;
    game.newGame();
    game.frames(5);
    ASSERT_EQ(game.player().redAmmo, 0);
    ASSERT_EQ(game.player().destroyAmmo, 2);
    clearRequestedSounds();
    game.press(SDLK_c);
    game.frame();
    EXPECT_TRUE(heard(noAmmoSound)) << "the dry click";
    if (audioIsOpen()) {
        ASSERT_GE(lastSoundChannel(), 0) << "the click's file loads and plays";
        EXPECT_TRUE(Mix_Playing(lastSoundChannel()));
    }
    EXPECT_GT(hud.flashStrength(2), 0.0f) << "the red counter flashes";
    EXPECT_EQ(hud.flashStrength(0), 0.0f);
    EXPECT_EQ(hud.flashStrength(1), 0.0f);
    game.release(SDLK_c);
    // The flash runs over drawn frames of play and ends.
    game.drawEvery = 1;
    game.frames(RYStatusRender::flashFrames + 2);
    EXPECT_EQ(hud.flashStrength(2), 0.0f);

    // With ammunition left a shot fires, and nothing flashes.
    clearRequestedSounds();
    game.tap(SDLK_x);
    EXPECT_TRUE(heard(fireDestroySound));
    EXPECT_FALSE(heard(noAmmoSound));
    EXPECT_EQ(hud.flashStrength(1), 0.0f);
    EXPECT_EQ(game.player().destroyAmmo, 1);
}

TEST(LevelSceneHud, VolumeKeysShowTheNewVolumeForAboutASecond) {
    SceneDriver game;
    ASSERT_TRUE(game.start(openFloor()));
    RYStatusRender& hud = game.scene->statusRender;
    game.drawEvery = 1;
    game.newGame();
    game.frames(140); // past the level's title, which stands at the top too
    const auto barPixels = [] {
        const std::vector<unsigned char> window = cellbreaker::test::readWindowRGB();
        int orange = 0;
        // The bar's place, top middle (rows counted from the bottom).
        for (int y = 540; y < 570; ++y)
            for (int x = 340; x < 490; ++x) {
                const unsigned char* p = &window[(static_cast<size_t>(y) * 800 + x) * 3];
                orange += p[0] > 200 && p[1] > 120 && p[1] < 210 && p[2] < 90;
            }
        return orange;
    };
    const int before = barPixels();
    struct Case {
        int key;
        RYStatusRender::VolumeShown shown;
    };
    for (const Case& c :
         {Case{SDLK_MINUS, RYStatusRender::MusicVolume},
          Case{SDLK_9, RYStatusRender::EffectsVolume}, Case{SDLK_0, RYStatusRender::EffectsVolume},
          Case{SDLK_EQUALS, RYStatusRender::MusicVolume}}) {
        game.tap(c.key);
        EXPECT_EQ(hud.volumeShown, c.shown) << c.key;
        EXPECT_EQ(hud.volumeValue,
                  c.shown == RYStatusRender::MusicVolume ? musicVolume() : effectsVolume())
            << c.key;
        game.frame();
        if (audioIsOpen()) {
            EXPECT_GT(barPixels(), before + 200) << c.key << ": the bar shows";
        }
        game.frames(RYStatusRender::volumeFrames);
        EXPECT_EQ(hud.volumeAge, -1) << c.key << ": gone after about a second";
    }
    EXPECT_LT(barPixels(), before + 20);
}

TEST(LevelSceneHud, ThePauseScreensStandOverTheLevelDimmed) {
    SceneDriver game;
    ASSERT_TRUE(game.start(openFloor()));
    RYLevelScene& scene = *game.scene;
    game.drawEvery = 1;
    game.newGame();
    game.frames(30);
    // The last frame of play, then the pause opens over it.
    scene.render();
    const std::vector<unsigned char> play = cellbreaker::test::readWindowRGB();
    cellbreaker::test::pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    scene.input->pollEvents();
    scene.update();
    ASSERT_TRUE(scene.inMenu);
    ASSERT_EQ(scene.menuImage, RYLevelScene::pauseMenuImage);
    game.release(SDLK_ESCAPE);
    game.frame();
    const auto compare = [&](const std::vector<unsigned char>& menu, const char* what) {
        // Beside the panel (the window's left 110 pixels) the level shows at
        // a little under half its light, in its own shapes; the rows of the
        // highlight band (the first item's, across the window) left out.
        long shown = 0, dimmed = 0, levelLight = 0, off = 0;
        int darkest = 255 * 3, lightest = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 110; ++x) {
                if (y >= 340 && y < 470) continue;
                const size_t i = (static_cast<size_t>(y) * 800 + x) * 3;
                const int level = play[i] + play[i + 1] + play[i + 2];
                const int now = menu[i] + menu[i + 1] + menu[i + 2];
                darkest = std::min(darkest, level);
                lightest = std::max(lightest, level);
                levelLight += level;
                shown += now;
                dimmed += level * 45 / 100;
                off += std::abs(now - level * 45 / 100) > 12;
            }
        EXPECT_GT(lightest - darkest, 150) << "the level has shapes to show";
        EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(dimmed), 0.05 * levelLight)
            << what;
        EXPECT_LT(off, 110 * 470 / 50) << what << ": the level's own picture";
    };
    compare(cellbreaker::test::readWindowRGB(), "the pause screen");
    // Settings (item 3) from the pause screen: the same level behind it.
    game.taps({SDLK_UP, SDLK_UP, SDLK_RETURN});
    ASSERT_EQ(scene.menuImage, 7);
    game.frame();
    compare(cellbreaker::test::readWindowRGB(), "the pause settings");
    // The menus move as ever: Back, Resume.
    game.taps({SDLK_UP, SDLK_RETURN});
    EXPECT_EQ(scene.menuImage, RYLevelScene::pauseMenuImage);
    game.taps({SDLK_DOWN, SDLK_RETURN});
    EXPECT_FALSE(scene.inMenu);
}

// The browser draws one picture for the passes a slow frame carried: the
// HUD's ages and the heart's beat count those passes, so what the HUD shows
// lasts as long in game time as on the desktop, which draws every pass.
TEST(LevelSceneHud, APictureDrawnForSeveralPassesAgesTheHudByThemAll) {
    SceneDriver game;
    ASSERT_TRUE(game.start(openFloor()));
    RYStatusRender& hud = game.scene->statusRender;
    constexpr int32_t carried = 3;
    game.drawEvery = carried;
    hud.passesDrawn = carried;
    game.newGame();
    ASSERT_FALSE(game.scene->inMenu);
    const int32_t titleStart = game.framesRun;
    ASSERT_GE(hud.feedback.titleAge, 0) << "the level's title shows";
    const float phase = hud.pulsePhase;
    game.press(SDLK_c); // no red missiles: the red counter flashes
    game.frame();
    game.release(SDLK_c);
    ASSERT_GT(hud.flashStrength(2), 0.0f);
    game.tap(SDLK_MINUS);
    ASSERT_GE(hud.volumeAge, 0);
    // Drawn a third as often, each of them gone after its own passes.
    game.frames(RYStatusRender::flashFrames + 2 * carried);
    EXPECT_EQ(hud.flashStrength(2), 0.0f) << "the flash is over";
    EXPECT_NEAR(hud.pulsePhase - phase,
                hud.pulseSpeed * static_cast<float>(game.framesRun - titleStart), 0.5f)
        << "the heart beats once a pass";
    game.frames(RYStatusRender::volumeFrames - RYStatusRender::flashFrames);
    EXPECT_EQ(hud.volumeAge, -1) << "the volume bar is gone";
    game.frames(RYFeedbackOverlay::titleFrames - (game.framesRun - titleStart) - 2 * carried);
    EXPECT_GE(hud.feedback.titleAge, 0) << "the title still shows just before its time";
    game.frames(4 * carried);
    EXPECT_EQ(hud.feedback.titleAge, -1) << "and is gone after it";
}
