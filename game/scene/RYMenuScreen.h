// One of the 18 menu screens: a full-screen menu image with a list of items,
// each with a highlight band (normalised device corners, z 0, w 1) and the
// menu image a move to another screen by that item shows. What Enter does on
// an item is WTMenuInput's; the screens only describe themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/QXVec4.h"

struct RYLevelScene;

struct RYMenuScreen {
    // Screen numbers (they are also the numbers of their menu images).
    enum Type {
        Main = 0,
        LevelSelect = 1,
        Settings = 2,
        Difficulty = 3,
        Controls = 4,
        Volume = 5,
        Pause = 6,
        PauseSettings = 7,
        PauseControls = 8,
        PauseVolume = 9,
        Start = 10,
        AllVolumes = 11,
        MusicVolume = 12,
        SoundVolume = 13,
        PauseAllVolumes = 14,
        PauseMusicVolume = 15,
        PauseSoundVolume = 16,
        Credits = 17,
        ScreenCount = 18
    };
    // The level select's 32 level cells come first, then its back item.
    static constexpr int32_t levelCellCount = 32;
    static constexpr int32_t levelSelectBackItem = 32;

    int32_t screenType = 0;
    std::vector<int32_t> itemImages; // per item, the image shown when the item moves to a screen
    int32_t selection = 0;
    std::vector<QXVec4> lowerCorners; // per item, lower left of its band
    std::vector<QXVec4> upperCorners; // per item, upper right of its band
    int32_t firstItem = 0;            // selectable range (the level select has its own rule)
    int32_t lastItem = 0;
    int32_t escapeFlag = 0;        // negative where Escape resumes or quits
    RYLevelScene* scene = nullptr; // not owned

    int32_t itemCount() const { return static_cast<int32_t>(itemImages.size()); }
    // The band of item (lower left, upper right); item 0's for an item out of range.
    const QXVec4& lowerCorner(int32_t item) const;
    const QXVec4& upperCorner(int32_t item) const;
};

// Fills screens[0 .. ScreenCount - 1] with every screen's items, images,
// bands, range and Escape flag, each bound to scene with selection 0.
void buildMenuScreens(RYMenuScreen* screens, RYLevelScene* scene);
