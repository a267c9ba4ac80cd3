// Everything the level language can make, as the editor offers it: every
// block colour and the goal, the three ammunition pickups, the elevator,
// every enemy kind, the help sign with its image, the player's start, and
// the level's own lines. An item may carry settings (an elevator's rise, a
// patrol rectangle, the player's ammunition, a sign's image) that Tab picks
// and + and - change.
#pragma once

#include <string>
#include <vector>

#include "game/tools/editor/RYEditorLevel.h"

struct RYEditorPalette {
    enum class Line { None, Name, Mood, CameraTurn, Height }; // the level's own lines
    struct Setting {
        std::string label;
        int value = 0, lowest = 0, highest = 0;
    };
    struct Item {
        std::string label;
        RYEditorObject prototype; // placed at the cursor, the settings applied
        Line line = Line::None;
        std::vector<Setting> settings;
    };
    std::vector<Item> items;
    size_t selected = 0;
    size_t setting = 0; // of the selected item
    // Where each kind of item begins (blocks, the goal, pickups, the
    // elevator, enemies, patrolling enemies, the help sign, the start, the
    // level's lines): the digit keys 1 to 9 jump there.
    std::vector<size_t> groupStarts;

    RYEditorPalette();
    const Item& current() const { return items[selected]; }
    void select(size_t index);      // the first setting of the item
    void next(int step);            // wraps around
    void selectGroup(size_t group); // the first item of groupStarts[group]; none beyond them
    void nextSetting();
    void changeSetting(int step); // held within the setting's range
    // The selected item's object for cell (x, y, z), settings applied.
    RYEditorObject objectAt(int x, int y, int z) const;
    bool placesBlocks() const; // Fill fills with it
    // "Zealot", or "elevator  rise 1" with the chosen setting marked.
    std::string labelOf(size_t index) const;
};

// The help images the game has, in the order the palette offers them.
const std::vector<std::string>& helpImageNames();
