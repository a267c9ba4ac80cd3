// What the menu images cannot show because it changes while the game runs,
// drawn over the menu image and under the highlight band: on the level
// select a lock on the corner of each level not reached yet (clear of its
// number), a cover over the cells beyond the level list and the highlighted
// level's name under the grid; on the difficulty screen a mark at the setting in
// use, and on the settings screen the same mark with the setting's name
// beside the Difficulty item, so a choice shows as soon as the settings
// screen comes back; on the volume screens each screen's name and the music and effects
// volumes as bars with their numbers. Bands missing from the state (or too
// short) leave their marks out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/QXVec4.h"

struct QXProgram;

struct RYMenuState {
    int32_t menuImage = 0;     // the image shown (the screen's number for these screens)
    int32_t highestLevel = 0;  // cells 0 to this are reached
    int32_t levelCount = 0;    // cells from this on have no level
    int32_t difficulty = 0;    // 0 to 3
    int32_t musicVolume = 0;   // 0 to 128, as SDL_mixer has it
    int32_t effectsVolume = 0; // the same, of channel 0
    // The bands of the level select's cells and of the difficulty items, as
    // the scene's menu screens hold them (lower left, upper right); not owned.
    const std::vector<QXVec4>* levelCellLows = nullptr;
    const std::vector<QXVec4>* levelCellHighs = nullptr;
    const std::vector<QXVec4>* difficultyLows = nullptr;
    const std::vector<QXVec4>* difficultyHighs = nullptr;
    int32_t selectedCell = -1;                            // the level select's highlighted cell
    const std::vector<std::string>* levelNames = nullptr; // by cell; empty or missing: none known
    const std::vector<QXVec4>* settingsLows = nullptr;    // the settings screen's, Difficulty first
    const std::vector<QXVec4>* settingsHighs = nullptr;
};

// Where a volume bar stands (normalised device coordinates): its label from
// labelLeft, the bar from left to right, its number after it.
struct RYVolumeBarLayout {
    float labelLeft, left, right, bottom;
    float height = 0.09f;    // the bar's
    float textHeight = 0.1f; // the label's and the number's
};

struct RYMenuMarks {
    // The menu images that get marks (the numbers of the HUD's menu images).
    enum Image {
        LevelSelectImage = 1,
        SettingsImage = 2,
        DifficultyImage = 3,
        VolumeImage = 5,
        PauseVolumeImage = 9,
        FirstPresetImage = 11, // all, music and effects volumes, then the same from the pause menu
        LastPresetImage = 16,
    };
    static constexpr int32_t levelCellCount = 32;

    static void draw(const QXProgram& program, const RYMenuState& state);
    // A volume (0 to 128, as SDL_mixer has it) as a bar with its label and
    // number, all faded by alpha: the volume screens' bars, and the HUD's
    // while a volume key is pressed in play.
    static void drawVolumeBar(const QXProgram& program, const char* label, int32_t volume,
                              const RYVolumeBarLayout& layout, float alpha = 1.0f);
};
