// The palette's items; see RYEditorPalette.h. Type words are the level
// language's main spellings, so a saved file reads as an author would write it.
#include "game/tools/editor/RYEditorPalette.h"

#include <algorithm> // Required for: std::clamp
#include <utility>

#include "game/objects/RYPickup.h"

namespace {

using Kind = RYEditorObject::Kind;

// Fills only the label and prototype: settings stay empty and line stays None, so a caller whose
// item has settings adds them to the returned copy before pushing it.
RYEditorPalette::Item item(const std::string& label, Kind kind, int colour = 4,
                           const std::string& type = "") {
    RYEditorPalette::Item it;
    it.label = label;
    it.prototype.kind = kind;
    it.prototype.colour = colour;
    it.prototype.type = type;
    return it;
}

// The prototype keeps its default kind here, which means nothing for a level line; code that asks
// about the kind has to test line first, as groupOf and placesBlocks do.
RYEditorPalette::Item lineItem(const std::string& label, RYEditorPalette::Line line) {
    RYEditorPalette::Item it;
    it.label = label;
    it.line = line;
    return it;
}

} // namespace

// The help sign's image setting is an index into this list, from 0 for "movement" to 18 for
// "ammo", so reordering the names changes what a given value selects.
const std::vector<std::string>& helpImageNames() {
    static const std::vector<std::string> names = {
        "movement",    "blueblocks", "camera",   "destroy", "elevators", "shift",    "pet",
        "anubis",      "beware",     "creepers", "goal",    "help",      "red_blue", "stuck",
        "wraithblade", "x",          "z",        "c",       "ammo"};
    return names;
}

// The order of the pushes matters: groups are found as runs of neighbouring items, so an item put
// among another kind splits that group and shifts the digit keys after it.
RYEditorPalette::RYEditorPalette() {
    items.push_back(item("grey block", Kind::Block, 4));
    items.push_back(item("red block", Kind::Block, 0));
    items.push_back(item("blue block", Kind::Block, 1));
    items.push_back(item("green block", Kind::Block, 2));
    items.push_back(item("yellow block", Kind::Block, 3));
    items.push_back(item("black block", Kind::Block, 5));
    items.push_back(item("target block", Kind::Block, 7));
    items.push_back(item("goal", Kind::Block, 6));
    const std::string count = " +" + std::to_string(RYPickup::ammoPerPickup);
    items.push_back(item("gray ammo" + count, Kind::Pickup, 4, "gray"));
    items.push_back(item("red ammo" + count, Kind::Pickup, 4, "red"));
    items.push_back(item("destroy ammo" + count, Kind::Pickup, 4, "destroy"));
    Item elevator = item("elevator", Kind::Elevator);
    // The numbers are value, lowest and highest: the rise begins at 1 and stays within 1 to 4.
    elevator.settings.push_back({"rise", 1, 1, 4});
    items.push_back(elevator);
    items.push_back(item("basic enemy", Kind::Enemy, 4, "basic"));
    items.push_back(item("shooter", Kind::Enemy, 4, "shooter"));
    items.push_back(item("blob", Kind::Enemy, 4, "blob"));
    items.push_back(item("pet", Kind::Enemy, 4, "pet"));
    const std::pair<const char*, const char*> intelligences[] = {{"Zealot", "zealot"},
                                                                 {"Anubis", "anubis"},
                                                                 {"creeper", "creeper"},
                                                                 {"Colossus", "colossus"}};
    for (const auto& [label, type] : intelligences) {
        Item it = item(label, Kind::Intelligence, 4, type);
        // objectAt reads these by position, so their order must match its value(0) to value(3).
        it.settings = {{"from x", 0, -5, 25},
                       {"from y", 0, -5, 25},
                       {"to x", 20, -5, 25},
                       {"to y", 20, -5, 25}};
        items.push_back(it);
    }
    Item sign = item("help sign", Kind::HelpSign);
    // The highest value is the last valid index of the list, which keeps the lookups in objectAt
    // and labelOf in range.
    sign.settings = {{"image", 0, 0, static_cast<int>(helpImageNames().size()) - 1},
                     {"radius", 45, 15, 150}};
    items.push_back(sign);
    Item start = item("player start", Kind::Player);
    // The order is gray, destroy, red, as objectAt expects, not the gray, red, destroy of the
    // pickups.
    start.settings = {{"gray", 10, 0, 999}, {"destroy", 0, 0, 999}, {"red", 0, 0, 999}};
    items.push_back(start);
    items.push_back(lineItem("level name", Line::Name));
    items.push_back(lineItem("mood", Line::Mood));
    items.push_back(lineItem("camera start", Line::CameraTurn));
    items.push_back(lineItem("height", Line::Height));

    // A group is a run of items of one kind; the goal is a block of its own.
    const auto groupOf = [](const Item& it) {
        // One shared number joins the four level lines into a single group, whatever kind their
        // prototypes hold.
        if (it.line != Line::None) return -1;
        if (it.prototype.kind == Kind::Block && it.prototype.colour == 6) return -2;
        return static_cast<int>(it.prototype.kind);
    };
    // With the items above this gives 0, 7, 8, 11, 12, 16, 20, 21 and 22, one start for each digit
    // key from 1 to 9.
    for (size_t i = 0; i < items.size(); ++i)
        if (i == 0 || groupOf(items[i]) != groupOf(items[i - 1])) groupStarts.push_back(i);
}

void RYEditorPalette::selectGroup(size_t group) {
    if (group < groupStarts.size()) select(groupStarts[group]);
}

// An index past the end leaves the selection alone. The setting goes back to 0 because the old one
// may lie beyond the new item's settings.
void RYEditorPalette::select(size_t index) {
    if (index >= items.size()) return;
    selected = index;
    setting = 0;
}

void RYEditorPalette::next(int step) {
    const int n = static_cast<int>(items.size());
    // The remainder of a negative number is negative in C++, hence the second one: with 26 items,
    // a step of -1 from 0 gives -1, then 25, the last item.
    select(static_cast<size_t>(((static_cast<int>(selected) + step) % n + n) % n));
}

void RYEditorPalette::nextSetting() {
    const size_t n = items[selected].settings.size();
    // An item without settings is skipped, which also avoids a remainder by zero.
    if (n > 0) setting = (setting + 1) % n;
}

// The value is changed in the palette's own item, so it is still there when the user selects
// another item and comes back.
void RYEditorPalette::changeSetting(int step) {
    std::vector<Setting>& settings = items[selected].settings;
    if (setting >= settings.size()) return;
    Setting& s = settings[setting];
    // A large step stops at the limit: a rise of 1 changed by 10 becomes 4.
    s.value = std::clamp(s.value + step, s.lowest, s.highest);
}

RYEditorObject RYEditorPalette::objectAt(int x, int y, int z) const {
    const Item& it = items[selected];
    // A copy, so the cell and settings written below never reach the palette's prototype.
    RYEditorObject o = it.prototype;
    o.x = x;
    o.y = y;
    o.z = z;
    const auto value = [&](size_t i) { return it.settings[i].value; };
    switch (o.kind) {
    case Kind::Elevator:
        // The setting is relative but top is a layer: a rise of 2 placed at z 3 gives top 5.
        o.top = z + value(0);
        break;
    case Kind::Intelligence:
        // The patrol's corners are level coordinates, not offsets from the cell the object is
        // placed in.
        o.lowerX = value(0);
        o.lowerY = value(1);
        o.upperX = value(2);
        o.upperY = value(3);
        break;
    case Kind::HelpSign:
        // The middle of the cell's floor, where a sign is read walking past.
        o.a = static_cast<float>(x) + 0.5f;
        o.b = static_cast<float>(y) + 0.5f;
        o.c = static_cast<float>(z) + 0.5f;
        o.image = helpImageNames()[static_cast<size_t>(value(0))];
        o.radius = static_cast<float>(value(1));
        break;
    case Kind::Player:
        o.grey = value(0);
        o.destroy = value(1);
        o.red = value(2);
        break;
    default:
        break;
    }
    return o;
}

bool RYEditorPalette::placesBlocks() const {
    // The goal counts as a block here, so a fill can use it too.
    return items[selected].line == Line::None && items[selected].prototype.kind == Kind::Block;
}

std::string RYEditorPalette::labelOf(size_t index) const {
    const Item& it = items[index];
    std::string text = it.label;
    for (size_t i = 0; i < it.settings.size(); ++i) {
        const Setting& s = it.settings[i];
        const bool chosen = index == selected && i == setting;
        std::string value = std::to_string(s.value);
        // The image's value is only an index, so its name is shown instead: a newly selected sign
        // reads "help sign  [image movement]  radius 45".
        if (it.prototype.kind == Kind::HelpSign && i == 0)
            value = helpImageNames()[static_cast<size_t>(s.value)];
        text += std::string(chosen ? "  [" : "  ") + s.label + " " + value + (chosen ? "]" : "");
    }
    return text;
}
