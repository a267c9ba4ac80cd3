// The 18 menu screens as data: items, the images their moves show, the
// highlight bands, the selectable range and the Escape flag. Bands are in
// normalised device coordinates; where a band gives only heights it spans
// the whole width of the screen.
#include "game/scene/RYMenuScreen.h"

#include <utility> // Required for: std::move

namespace {

// Two opposite corners of one highlight, with y growing upwards: the low pair is the lower left,
// the high pair the upper right.
struct Band {
    float lowX, lowY, highX, highY;
};

Band row(float lowY, float highY) {
    return Band{-1.0f, lowY, 1.0f, highY};
}

// Rewrites one screen completely apart from its scene pointer, which buildMenuScreens sets. Images
// and bands are parallel lists indexed by item, and nothing here compares their lengths. An item
// without a band would be highlighted with item 0's.
void describe(RYMenuScreen& screen, int32_t type, std::vector<int32_t> images,
              const std::vector<Band>& bands, int32_t firstItem, int32_t lastItem, bool escapes) {
    screen.screenType = type;
    screen.itemImages = std::move(images);
    screen.selection = 0;
    // Emptied first because the loop appends; describing a screen twice would otherwise leave the
    // old bands in front and shift every item's index.
    screen.lowerCorners.clear();
    screen.upperCorners.clear();
    for (const Band& band : bands) {
        screen.lowerCorners.push_back(QXVec4(band.lowX, band.lowY, 0.0f, 1.0f));
        screen.upperCorners.push_back(QXVec4(band.highX, band.highY, 0.0f, 1.0f));
    }
    screen.firstItem = firstItem;
    screen.lastItem = lastItem;
    screen.escapeFlag = escapes ? -1 : 0;
}

// The bands shared by the six volume-preset screens.
std::vector<Band> presetBands() {
    return {row(0.25f, 0.40f), row(0.05f, 0.20f), row(-0.15f, 0.00f), row(-0.40f, -0.25f)};
}

std::vector<Band> volumeBands() {
    return {row(0.40f, 0.55f), row(0.07f, 0.22f), row(-0.28f, -0.13f), row(-0.57f, -0.42f)};
}

// The level select: 32 cells in four columns of eight, then the back item.
void describeLevelSelect(RYMenuScreen& screen) {
    // A cell starts a level instead of moving to a screen, so its entry is only a filler that
    // keeps the back item's image at index 32.
    std::vector<int32_t> images(RYMenuScreen::levelCellCount, RYMenuScreen::LevelSelect);
    images.push_back(RYMenuScreen::Main);
    std::vector<Band> bands;
    for (int32_t k = 0; k < RYMenuScreen::levelCellCount; ++k) {
        // The division is done in integers before the cast, so cells run down a column first. Cell
        // 10 gives c = 1 and r = 2, a band from (-0.45, 0.22) to (-0.05, 0.37).
        const float c = static_cast<float>(k / 8);
        const float r = static_cast<float>(k % 8);
        bands.push_back(
            Band{-0.9f + 0.45f * c, 0.6f - 0.19f * r, -0.5f + 0.45f * c, 0.75f - 0.19f * r});
    }
    // Has to be added after the cells, so that its index equals levelSelectBackItem.
    bands.push_back(row(-0.91f, -0.76f));
    // The range is not used: the level select moves by the levels reached.
    describe(screen, RYMenuScreen::LevelSelect, images, bands, 0, RYMenuScreen::levelSelectBackItem,
             false);
}

} // namespace

// The result refers into the screen's own list, so describing the screen again invalidates it. The
// static fallback outlives the call, which a local could not.
const QXVec4& RYMenuScreen::lowerCorner(int32_t item) const {
    static const QXVec4 none(0.0f, 0.0f, 0.0f, 1.0f);
    if (lowerCorners.empty()) return none;
    if (item < 0 || item >= static_cast<int32_t>(lowerCorners.size())) item = 0;
    return lowerCorners[item];
}

const QXVec4& RYMenuScreen::upperCorner(int32_t item) const {
    static const QXVec4 none(0.0f, 0.0f, 0.0f, 1.0f);
    if (upperCorners.empty()) return none;
    if (item < 0 || item >= static_cast<int32_t>(upperCorners.size())) item = 0;
    return upperCorners[item];
}

// The caller provides an array of at least ScreenCount elements, indexed by screen number. The
// order of items here must match the item numbers that WTMenuInput::choose switches on.
void buildMenuScreens(RYMenuScreen* screens, RYLevelScene* scene) {
    using S = RYMenuScreen;
    const std::vector<Band> mainBands = {row(0.25f, 0.40f), row(0.01f, 0.16f), row(-0.23f, -0.08f),
                                         row(-0.45f, -0.30f), row(-0.65f, -0.50f)};
    // Items 0 and 4 start a level and quit. They move to no screen, so their images are never
    // shown.
    describe(screens[S::Main], S::Main, {S::Main, S::LevelSelect, S::Settings, S::Credits, S::Main},
             mainBands, 0, 4, true);
    describeLevelSelect(screens[S::LevelSelect]);
    describe(screens[S::Settings], S::Settings, {S::Difficulty, S::Volume, S::Controls, S::Main},
             {mainBands[0], mainBands[1], mainBands[2], mainBands[3]}, 0, 3, false);
    // Items 0 to 3 form a two by two grid, but Up and Down walk it in index order: left, right,
    // then the next row.
    describe(screens[S::Difficulty], S::Difficulty,
             {S::Difficulty, S::Difficulty, S::Difficulty, S::Difficulty, S::Settings},
             {Band{-0.45f, -0.1f, -0.05f, 0.1f}, Band{-0.03f, -0.1f, 0.42f, 0.1f},
              Band{-0.45f, -0.3f, -0.05f, -0.1f}, Band{-0.03f, -0.3f, 0.42f, -0.1f},
              row(-0.5f, -0.3f)},
             0, 4, false);
    describe(screens[S::Controls], S::Controls, {S::Settings}, {row(-0.9f, -0.8f)}, 0, 0, false);
    describe(screens[S::Volume], S::Volume,
             {S::AllVolumes, S::MusicVolume, S::SoundVolume, S::Settings}, volumeBands(), 0, 3,
             false);
    // The first three items return to play, so only the last two images are used.
    describe(screens[S::Pause], S::Pause, {S::Pause, S::Pause, S::Pause, S::PauseSettings, S::Main},
             {row(0.33f, 0.48f), row(0.08f, 0.23f), row(-0.11f, 0.04f), row(-0.34f, -0.19f),
              row(-0.58f, -0.43f)},
             0, 4, true);
    describe(screens[S::PauseSettings], S::PauseSettings,
             {S::PauseControls, S::PauseVolume, S::Pause},
             {row(0.19f, 0.34f), row(-0.08f, 0.07f), row(-0.32f, -0.17f)}, 0, 2, false);
    describe(screens[S::PauseControls], S::PauseControls, {S::PauseSettings}, {row(-0.9f, -0.8f)},
             0, 0, false);
    describe(screens[S::PauseVolume], S::PauseVolume,
             {S::PauseAllVolumes, S::PauseMusicVolume, S::PauseSoundVolume, S::PauseSettings},
             volumeBands(), 0, 3, false);
    describe(screens[S::Start], S::Start, {S::Main}, {row(-1.0f, -0.34f)}, 0, 0, true);
    const int32_t presetScreens[] = {S::AllVolumes,      S::MusicVolume,      S::SoundVolume,
                                     S::PauseAllVolumes, S::PauseMusicVolume, S::PauseSoundVolume};
    for (int32_t type : presetScreens) {
        // Depends on the enum order: 11 to 13 are the main menu's presets, 14 to 16 the pause
        // menu's. Type 12 goes back to Volume, type 15 to PauseVolume. choose picks the target
        // screen by the same comparison, so image and screen agree.
        const int32_t back = type < S::PauseAllVolumes ? S::Volume : S::PauseVolume;
        describe(screens[type], type, {type, type, type, back}, presetBands(), 0, 3, false);
    }
    describe(screens[S::Credits], S::Credits, {S::Main}, {row(-0.85f, -0.75f)}, 0, 0, false);
    for (int32_t i = 0; i < S::ScreenCount; ++i)
        screens[i].scene = scene;
}
