// The menus' run-time marks; see RYMenuMarks.h. Bands come from the screens
// themselves, so a mark sits where the highlight would.
#include "game/render/RYMenuMarks.h"

#include <algorithm> // Required for: std::clamp, std::min
#include <string>

#include "engine/math/QXVec4.h"
#include "engine/render/QXScreenBatch.h"
#include "game/assets/RYAssets.h"
#include "game/render/RYScreenText.h"

namespace {

constexpr float aspect = 600.0f / 800.0f; // NDC x per NDC y for a square in pixels

bool hasBand(const std::vector<QXVec4>* lows, const std::vector<QXVec4>* highs, int32_t item) {
    return lows != nullptr && highs != nullptr && item >= 0 &&
           item < static_cast<int32_t>(std::min(lows->size(), highs->size()));
}

// Under the grid and its Back item, on the screen's bottom edge: the
// highlighted level's number and name (the name as its file's "Level" line
// has it). Nothing while Back is highlighted or the name is not known.
void drawSelectedLevelName(const QXProgram& program, const RYMenuState& state) {
    const int32_t k = state.selectedCell;
    if (state.levelNames == nullptr || k < 0 || k >= RYMenuMarks::levelCellCount ||
        k >= static_cast<int32_t>(state.levelNames->size()) || (*state.levelNames)[k].empty())
        return;
    constexpr float height = 0.065f, bottom = -0.985f;
    const std::string text = "Level " + std::to_string(k + 1) + ":  " + (*state.levelNames)[k];
    const float half = 0.5f * std::min(RYScreenText::width(text, height), 1.9f);
    RYScreenText::drawImage(program, PlateTexture, -half - 0.03f, bottom - 0.005f, half + 0.03f,
                            bottom + height + 0.01f, QXVec4(0.02f, 0.02f, 0.08f, 0.8f));
    RYScreenText::drawCentred(program, text, 0.0f, bottom, height,
                              QXVec4(1.0f, 0.86f, 0.45f, 1.0f));
}

// The cells do not overlap, so the marks go in three batches (the covers,
// the locked cells' plates, their locks) rather than cell by cell: three
// draws instead of up to two per cell.
void drawLevelCells(const QXProgram& program, const RYMenuState& state) {
    static QXScreenBatch covers, plates, locks; // refilled every frame
    covers.reset(PlateTexture, QXVec4(0.05f, 0.05f, 0.12f, 0.88f));
    plates.reset(PlateTexture, QXVec4(0.0f, 0.0f, 0.0f, 0.6f));
    locks.reset(LockTexture, QXVec4(1.0f, 1.0f, 1.0f, 1.0f));
    for (int32_t k = 0; k < RYMenuMarks::levelCellCount; ++k) {
        if (k <= state.highestLevel && k < state.levelCount) continue;
        if (!hasBand(state.levelCellLows, state.levelCellHighs, k)) continue;
        const QXVec4& low = (*state.levelCellLows)[k];
        const QXVec4& high = (*state.levelCellHighs)[k];
        if (k >= state.levelCount) {
            // No level here: all but hidden.
            covers.add(low.x, low.y, high.x, high.y);
            continue;
        }
        plates.add(low.x, low.y, high.x, high.y);
        // On the cell's top right corner, half outside it: the label
        // ("Level 14") is centred and fills most of the cell's width, so a
        // lock inside the cell's end would cover the last digit.
        const float size = 0.4f * (high.y - low.y);
        const float cx = high.x - 0.6f * size * aspect, cy = high.y;
        locks.add(cx - 0.5f * size * aspect, cy - 0.5f * size, cx + 0.5f * size * aspect,
                  cy + 0.5f * size);
    }
    covers.draw(program);
    plates.draw(program);
    locks.draw(program);
    drawSelectedLevelName(program, state);
}

void drawDifficulty(const QXProgram& program, const RYMenuState& state) {
    if (!hasBand(state.difficultyLows, state.difficultyHighs, state.difficulty)) return;
    const QXVec4& low = (*state.difficultyLows)[state.difficulty];
    const QXVec4& high = (*state.difficultyHighs)[state.difficulty];
    // Beside the band, on the side away from the middle: the items' names
    // fill their bands.
    const float size = 0.7f * (high.y - low.y);
    const float cy = 0.5f * (low.y + high.y);
    const float left = low.x + high.x < 0.0f ? low.x - 0.02f - size * aspect : high.x + 0.02f;
    RYScreenText::drawImage(program, MarkTexture, left, cy - 0.5f * size, left + size * aspect,
                            cy + 0.5f * size, QXVec4(1.0f, 1.0f, 1.0f, 1.0f));
}

// The settings screen's Difficulty item is its first; the names are the
// difficulty screen's items, in the order of the setting's values. Its band
// spans the screen, but the item's plate is 340 pixels wide in the middle
// (the generator's, tools/data/cellart/menus.py): the mark goes right of it.
void drawDifficultySetting(const QXProgram& program, const RYMenuState& state) {
    if (!hasBand(state.settingsLows, state.settingsHighs, 0)) return;
    if (state.difficulty < 0 || state.difficulty > 3) return;
    const char* const names[] = {"Easy", "Normal", "Hard", "Expert"};
    const QXVec4& low = (*state.settingsLows)[0];
    const QXVec4& high = (*state.settingsHighs)[0];
    const float size = 0.6f * (high.y - low.y);
    const float cy = 0.5f * (low.y + high.y);
    const float left = std::min(high.x, 340.0f / 800.0f) + 0.03f;
    RYScreenText::drawImage(program, MarkTexture, left, cy - 0.5f * size, left + size * aspect,
                            cy + 0.5f * size, QXVec4(1.0f, 1.0f, 1.0f, 1.0f));
    RYScreenText::draw(program, names[state.difficulty], left + size * aspect + 0.015f, cy - 0.055f,
                       0.1f, QXVec4(0.9f, 0.92f, 1.0f, 1.0f));
}

void drawVolumes(const QXProgram& program, const RYMenuState& state, float top) {
    RYMenuMarks::drawVolumeBar(program, "Music", state.musicVolume, {-0.72f, -0.3f, 0.42f, top});
    RYMenuMarks::drawVolumeBar(program, "Effects", state.effectsVolume,
                               {-0.72f, -0.3f, 0.42f, top - 0.15f});
}

} // namespace

void RYMenuMarks::draw(const QXProgram& program, const RYMenuState& state) {
    switch (state.menuImage) {
    case LevelSelectImage:
        drawLevelCells(program, state);
        break;
    case SettingsImage:
        drawDifficultySetting(program, state);
        break;
    case DifficultyImage:
        drawDifficulty(program, state);
        break;
    case VolumeImage:
    case PauseVolumeImage:
        drawVolumes(program, state, -0.72f);
        break;
    default:
        if (state.menuImage >= FirstPresetImage && state.menuImage <= LastPresetImage) {
            // The image is shared; its heading is written here, where the
            // generator leaves room for it.
            const char* const names[] = {"A L L   V O L U M E S", "M U S I C   V O L U M E",
                                         "S O U N D   E F F E C T S   V O L U M E"};
            RYScreenText::drawCentred(program, names[(state.menuImage - FirstPresetImage) % 3],
                                      0.0f, 0.48f, 0.1f, QXVec4(0.55f, 0.78f, 1.0f, 1.0f));
            drawVolumes(program, state, -0.6f);
        }
        break;
    }
}

void RYMenuMarks::drawVolumeBar(const QXProgram& program, const char* label, int32_t volume,
                                const RYVolumeBarLayout& layout, float alpha) {
    const QXVec4 text(0.9f, 0.92f, 1.0f, alpha);
    const float bottom = layout.bottom, top = layout.bottom + layout.height;
    // The text's top level with the bar's.
    const float textBottom = top - layout.textHeight;
    RYScreenText::draw(program, label, layout.labelLeft, textBottom, layout.textHeight, text);
    RYScreenText::drawImage(program, PlateTexture, layout.left, bottom, layout.right, top,
                            QXVec4(0.02f, 0.02f, 0.08f, 0.85f * alpha));
    const int32_t shown = std::clamp(volume, 0, 128);
    const float share = static_cast<float>(shown) / 128.0f;
    if (share > 0.0f)
        RYScreenText::drawImage(program, PlateTexture, layout.left, bottom,
                                layout.left + share * (layout.right - layout.left), top,
                                QXVec4(1.0f, 0.7f, 0.2f, alpha));
    RYScreenText::draw(program, std::to_string(shown), layout.right + 0.04f, textBottom,
                       layout.textHeight, text);
}
