// The level commands' arguments: argument lists, where an item is either a
// keyword and the token after it or a value in its positional place, and the
// fixed forms, read strictly in order. Integers go through evaluateArgument;
// colour and type words are kept as written. Positions are grid cells.
#include "game/script/RYLevelFileReader.h"

#include "engine/text/QXTextConversions.h"

#include <initializer_list>

namespace {

struct Keyword {
    const char* word;
    int slot; // the parameter the value after the keyword goes to
};

int slotOfKeyword(std::initializer_list<Keyword> keywords, const std::string& token) {
    for (const Keyword& keyword : keywords)
        if (token == keyword.word) return keyword.slot;
    return -1;
}

// Reads `items` argument items. An item is a keyword and the value after it,
// or a value for the positional slot of its number (ignored where there is
// none), or nothing once the line is used up. takeValue(slot, firstToken)
// receives each value and may read further tokens (a box's range does).
template <class TakeValue>
void readArgumentItems(QXTokenizer& tokens, int items, std::initializer_list<Keyword> keywords,
                       std::initializer_list<int> positional, TakeValue takeValue) {
    for (int item = 0; item < items; ++item) {
        const std::string token = tokens.nextToken();
        const int keywordSlot = slotOfKeyword(keywords, token);
        if (keywordSlot >= 0) {
            takeValue(keywordSlot, tokens.nextToken());
        } else if (!token.empty() && item < static_cast<int>(positional.size())) {
            takeValue(positional.begin()[item], token);
        }
    }
}

} // namespace

void RYLevelFileReader::readBlock(QXTokenizer& tokens) {
    int cell[3] = {cursorX, cursorY, cursorZ};
    std::string colour = "grey";
    readArgumentItems(tokens, 4, {{"color", 3}, {"x", 0}, {"y", 1}, {"z", 2}}, {0, 1, 2, 3},
                      [&](int slot, const std::string& value) {
                          if (slot == 3)
                              colour = value;
                          else
                              cell[slot] = evaluateArgument(value);
                      });
    createBlock(cell[0], cell[1], cell[2], colourIndex(colour));
}

void RYLevelFileReader::readColumn(QXTokenizer& tokens, int colour) {
    int values[4] = {cursorX, cursorY, cursorZ, cursorZ}; // x, y, z from, z to
    for (int& value : values) {
        const std::string token = tokens.nextToken();
        if (!token.empty()) value = evaluateArgument(token);
    }
    for (long long z = values[2]; z <= values[3]; ++z) {
        if (objectsLeft == 0) {
            takeObjectSlot(); // says once that the limit is reached
            return;
        }
        createBlock(values[0], values[1], static_cast<int>(z), colour);
    }
}

void RYLevelFileReader::readBox(QXTokenizer& tokens) {
    int first[3] = {cursorX, cursorY, cursorZ};
    int last[3] = {cursorX, cursorY, cursorZ};
    std::string colour = "grey";
    readArgumentItems(tokens, 4, {{"color", 3}, {"x", 0}, {"y", 1}, {"z", 2}}, {0, 1, 2, 3},
                      [&](int slot, const std::string& value) {
                          if (slot == 3) {
                              colour = value;
                              return;
                          }
                          first[slot] = evaluateArgument(value);
                          std::string second = tokens.nextToken();
                          if (second == "to" || second == "To") second = tokens.nextToken();
                          last[slot] = evaluateArgument(second);
                      });
    // An empty range anywhere makes no block; checking first keeps a huge
    // outer range over an empty inner one from spinning for nothing.
    for (int axis = 0; axis < 3; ++axis)
        if (first[axis] > last[axis]) return;
    const int colourIndexOfBox = colourIndex(colour);
    for (long long x = first[0]; x <= last[0]; ++x)
        for (long long y = first[1]; y <= last[1]; ++y)
            for (long long z = first[2]; z <= last[2]; ++z) {
                if (objectsLeft == 0) {
                    takeObjectSlot();
                    return;
                }
                createBlock(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z),
                            colourIndexOfBox);
            }
}

void RYLevelFileReader::readEnemy(QXTokenizer& tokens, bool pet) {
    int cell[3] = {cursorX, cursorY, cursorZ};
    std::string type = pet ? "pet" : "basic";
    const auto takeValue = [&](int slot, const std::string& value) {
        if (slot == 3)
            type = value;
        else
            cell[slot] = evaluateArgument(value);
    };
    if (pet)
        readArgumentItems(tokens, 3, {{"x", 0}, {"y", 1}, {"z", 2}}, {0, 1, 2}, takeValue);
    else
        readArgumentItems(tokens, 4, {{"type", 3}, {"x", 0}, {"y", 1}, {"z", 2}}, {0, 1, 2, 3},
                          takeValue);
    createEnemy(cell[0], cell[1], cell[2], type);
}

void RYLevelFileReader::readIntelligence(QXTokenizer& tokens) {
    // Slots: x, y, z, type, lower x, lower y, upper x, upper y.
    int values[8] = {cursorX, cursorY, cursorZ, 0, 0, 0, 20, 20};
    std::string type = "wraithblade";
    readArgumentItems(tokens, 8,
                      {{"type", 3},
                       {"x", 0},
                       {"y", 1},
                       {"z", 2},
                       {"lower_x", 4},
                       {"low_x", 4},
                       {"lowerX", 4},
                       {"lower_y", 5},
                       {"low_y", 5},
                       {"lowerY", 5},
                       {"upper_x", 6},
                       {"up_x", 6},
                       {"upperX", 6},
                       {"upper_y", 7},
                       {"up_y", 7},
                       {"upperY", 7}},
                      {0, 1, 2, 3, 4, 5, 6, 7}, [&](int slot, const std::string& value) {
                          if (slot == 3)
                              type = value;
                          else
                              values[slot] = evaluateArgument(value);
                      });
    createIntelligence(values[0], values[1], values[2], type, values[4], values[5], values[6],
                       values[7]);
}

void RYLevelFileReader::readIntelligenceFixed(QXTokenizer& tokens, const std::string& type) {
    const int x = evaluateArgument(tokens.nextToken());
    const int y = evaluateArgument(tokens.nextToken());
    const int z = evaluateArgument(tokens.nextToken());
    tokens.nextToken(); // a word authors write for readability ("area")
    const int lowerX = evaluateArgument(tokens.nextToken());
    const int lowerY = evaluateArgument(tokens.nextToken());
    const int upperX = evaluateArgument(tokens.nextToken());
    const int upperY = evaluateArgument(tokens.nextToken());
    createIntelligence(x, y, z, type, lowerX, lowerY, upperX, upperY);
}

void RYLevelFileReader::readPickup(QXTokenizer& tokens) {
    int cell[3] = {cursorX, cursorY, cursorZ};
    std::string type = "gray";
    readArgumentItems(tokens, 4, {{"type", 3}, {"x", 0}, {"y", 1}, {"z", 2}}, {0, 1, 2, 3},
                      [&](int slot, const std::string& value) {
                          if (slot == 3)
                              type = value;
                          else
                              cell[slot] = evaluateArgument(value);
                      });
    createPickup(cell[0], cell[1], cell[2], type);
}

void RYLevelFileReader::readPickupFixed(QXTokenizer& tokens, const std::string& type) {
    const int x = evaluateArgument(tokens.nextToken());
    const int y = evaluateArgument(tokens.nextToken());
    const int z = evaluateArgument(tokens.nextToken());
    createPickup(x, y, z, type); // anything after z is ignored
}

void RYLevelFileReader::readElevator(QXTokenizer& tokens) {
    int values[4] = {cursorX, cursorY, cursorZ, cursorZ}; // x, y, z1 (bottom), z2 (top)
    readArgumentItems(
        tokens, 4, {{"x", 0}, {"y", 1}, {"z1", 2}, {"z2", 3}}, {0, 1, 2, 3},
        [&](int slot, const std::string& value) { values[slot] = evaluateArgument(value); });
    createElevator(values[0], values[1], values[2], values[3]);
}

void RYLevelFileReader::readPlayer(QXTokenizer& tokens) {
    int values[5] = {cursorX, cursorY, cursorZ, 0, 0}; // x, y, z, grey ammo, destroy ammo
    readArgumentItems(tokens, 9, {{"x", 0},           {"y", 1},           {"z", 2},
                                  {"grey", 3},        {"num_grey", 3},    {"grey_ammo", 3},
                                  {"greyAmmo", 3},    {"Grey", 3},        {"Grey_Ammo", 3},
                                  {"gray", 3},        {"num_gray", 3},    {"gray_ammo", 3},
                                  {"grayAmmo", 3},    {"Gray", 3},        {"Gray_Ammo", 3},
                                  {"destroy", 4},     {"num_destroy", 4}, {"destroy_ammo", 4},
                                  {"destroyAmmo", 4}, {"Destroy", 4},     {"Destroy_Ammo", 4}},
                      {0, 1, 2, 3, 4}, [&](int slot, const std::string& value) {
                          values[slot] = evaluateArgument(value);
                      });
    placePlayer(values[0], values[1], values[2], values[3], values[4], 0);
}

void RYLevelFileReader::readPlayerFixed(QXTokenizer& tokens) {
    const int x = evaluateArgument(tokens.nextToken());
    const int y = evaluateArgument(tokens.nextToken());
    const int z = evaluateArgument(tokens.nextToken());
    tokens.nextToken(); // a word authors write for readability ("ammo")
    const int grey = evaluateArgument(tokens.nextToken());
    const int destroy = evaluateArgument(tokens.nextToken());
    const int red = evaluateArgument(tokens.nextToken());
    placePlayer(x, y, z, grey, destroy, red);
}

void RYLevelFileReader::addWalls() {
    // The perimeter of the length x width floor, from the cursor's height up
    // to height - 1, one grey block per cell. The cursor is left as it was.
    if (length <= 0 || width <= 0) return;
    const long long lastX = length - 1LL, lastY = width - 1LL;
    for (long long z = cursorZ; z < height; ++z) {
        const auto wall = [&](long long x, long long y) {
            if (objectsLeft == 0) {
                takeObjectSlot();
                return false;
            }
            createBlock(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z), 4);
            return true;
        };
        for (long long x = 0; x <= lastX; ++x) {
            if (!wall(x, 0)) return;
            if (lastY > 0 && !wall(x, lastY)) return;
        }
        for (long long y = 1; y < lastY; ++y) {
            if (!wall(0, y)) return;
            if (lastX > 0 && !wall(lastX, y)) return;
        }
    }
}

void RYLevelFileReader::addHelpSign(QXTokenizer& tokens) {
    const float a = toFloat(tokens.nextToken());
    const float b = toFloat(tokens.nextToken());
    const float c = toFloat(tokens.nextToken());
    const float radius = toFloat(tokens.nextToken());
    const std::string name = tokens.nextToken();
    addHelpTrigger(a, b, c, radius, name);
}
