// The editor's level model and its undo stack; see RYEditorLevel.h. Applying
// a change erases its removed objects from the highest index down and then
// inserts its added ones from the lowest up, so every stored index means the
// same slot again; reverting runs the same steps backwards.
#include "game/tools/editor/RYEditorLevel.h"

#include <algorithm> // Required for: std::min, std::max
#include <cmath>     // Required for: std::floor

#include "game/objects/RYPickup.h"

namespace {

// Indexed by a block's colour number, 0 to 8. describe() clamps to exactly that range, so the
// table and the clamp have to change together.
const char* const colourNames[] = {"red",   "blue", "green",  "yellow", "grey",
                                   "black", "goal", "target", "unnamed"};

// A grid coordinate of a help sign's point; a point beyond any cell (a file
// may put one anywhere) is held at a cell far outside the grid.
int gridCellOf(float value) {
    // Both tests are negated so that a NaN, which fails every comparison, leaves at the first one.
    // Only finite values within the limit reach the cast, because converting a float that does not
    // fit an int is undefined.
    constexpr float limit = 1.0e6f;
    if (!(value > -limit)) return -static_cast<int>(limit);
    if (!(value < limit)) return static_cast<int>(limit);
    // Rounds down, not towards zero: -0.5 lies in cell -1, where a plain cast would put it in cell
    // 0.
    return static_cast<int>(std::floor(value));
}

// A help sign shares its cell with whatever stands there, so placing or filling with other objects
// leaves it alone.
bool occupies(const RYEditorObject& object) {
    return object.kind != RYEditorObject::Kind::HelpSign;
}

} // namespace

// A help sign's position is only in a, b and c; its x, y and z are not consulted. Code that
// compares cells should go through here instead of reading x, y and z directly.
void RYEditorObject::cell(int& cx, int& cy, int& cz) const {
    if (kind == Kind::HelpSign) {
        cx = gridCellOf(a);
        cy = gridCellOf(b);
        cz = gridCellOf(c);
        return;
    }
    cx = x;
    cy = y;
    cz = z;
}

bool RYEditorObject::inCell(int cx, int cy, int cz) const {
    int ox, oy, oz;
    cell(ox, oy, oz);
    return ox == cx && oy == cy && oz == cz;
}

std::string RYEditorObject::describe() const {
    switch (kind) {
    case Kind::Block:
        if (colour == 6) return "goal block";
        // The clamp keeps an odd colour number from reading outside the table: 12 is shown as
        // "unnamed block" and -3 as "red block".
        return std::string(colourNames[std::clamp(colour, 0, 8)]) + " block";
    case Kind::Enemy:
        if (type == "pet") return "pet";
        if (type == "shooter" || type == "shoot" || type == "basic_shooter") return "shooter";
        if (type == "blob" || type == "Blob" || type == "amoeba" || type == "Amoeba" ||
            type == "bacteria" || type == "Bacteria")
            return "blob";
        // Any type word not matched above ends here; the AI enemies and the pickups have a
        // catch-all last line in the same way.
        return "basic enemy";
    case Kind::Intelligence:
        if (type == "zealot" || type == "wraith" || type == "wraithblade" || type == "charger")
            return "Zealot, patrolling " + std::to_string(lowerX) + "," + std::to_string(lowerY) +
                   " to " + std::to_string(upperX) + "," + std::to_string(upperY);
        if (type == "creeper" || type == "rolliepollie" || type == "suicide") return "creeper";
        if (type == "colossus" || type == "finalboss" || type == "Colossus" || type == "FinalBoss")
            return "Colossus";
        return "Anubis";
    case Kind::Pickup: {
        const std::string count = " (+" + std::to_string(RYPickup::ammoPerPickup) + ")";
        if (type == "destroy" || type == "destroyammo") return "destroy ammo" + count;
        if (type == "red" || type == "redammo") return "red ammo" + count;
        return "gray ammo" + count;
    }
    case Kind::Elevator:
        return "elevator to level " + std::to_string(top);
    case Kind::Player:
        return "player start: " + std::to_string(grey) + " gray, " + std::to_string(destroy) +
               " destroy, " + std::to_string(red) + " red";
    case Kind::HelpSign:
        return "help sign \"" + image + "\"";
    }
    return "";
}

// Compares every field, including those the kind does not use, and the floats exactly. place()
// relies on this to recognise an edit that changes nothing, so a new field belongs here too.
bool RYEditorObject::operator==(const RYEditorObject& o) const {
    return kind == o.kind && x == o.x && y == o.y && z == o.z && colour == o.colour &&
           type == o.type && lowerX == o.lowerX && lowerY == o.lowerY && upperX == o.upperX &&
           upperY == o.upperY && top == o.top && grey == o.grey && destroy == o.destroy &&
           red == o.red && a == o.a && b == o.b && c == o.c && radius == o.radius &&
           image == o.image;
}

bool RYEditorHeader::operator==(const RYEditorHeader& o) const {
    return name == o.name && mood == o.mood && cameraTurns == o.cameraTurns && height == o.height &&
           length == o.length && width == o.width;
}

// The indices come out in rising order, which removeAt() passes straight on as the order a Change
// must have.
std::vector<size_t> RYEditorLevel::objectsIn(int x, int y, int z) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].inCell(x, y, z)) found.push_back(i);
    return found;
}

bool RYEditorLevel::place(const RYEditorObject& object) {
    Change change;
    change.headerBefore = change.headerAfter = header;
    int cx, cy, cz;
    object.cell(cx, cy, cz);
    using Kind = RYEditorObject::Kind;
    // Collects what has to go without touching the list yet, so the indices stay those of the list
    // before the edit. A player start can remove two objects at once: the old start elsewhere and
    // whatever occupies the new cell.
    for (size_t i = 0; i < objects.size(); ++i) {
        const RYEditorObject& old = objects[i];
        const bool sameCell = old.inCell(cx, cy, cz);
        const bool replaced =
            (object.kind == Kind::HelpSign ? old.kind == Kind::HelpSign && sameCell
                                           : occupies(old) && sameCell) ||
            (object.kind == Kind::Player && old.kind == Kind::Player);
        if (replaced) change.removed.emplace_back(i, old);
    }
    // Putting down an exact copy of the one object it would replace is no edit: the object keeps
    // its place in the order, and the redo stack survives.
    if (change.removed.size() == 1 && change.removed[0].second == object) return false;
    // The new object goes to the end, counted after the removal: with 5 objects and the one at
    // index 2 replaced, it gets index 4, not 2.
    change.added.emplace_back(objects.size() - change.removed.size(), object);
    commit(std::move(change));
    return true;
}

bool RYEditorLevel::removeAt(int x, int y, int z) {
    Change change;
    change.headerBefore = change.headerAfter = header;
    for (size_t i : objectsIn(x, y, z))
        change.removed.emplace_back(i, objects[i]);
    if (change.removed.empty()) return false;
    commit(std::move(change));
    return true;
}

bool RYEditorLevel::fill(int x0, int y0, int z0, int x1, int y1, int z1, int colour) {
    // Both corners are inclusive, so the box holds at least one cell: x0 = 3 and x1 = 1 fill x =
    // 1, 2 and 3.
    const int lx = std::min(x0, x1), hx = std::max(x0, x1);
    const int ly = std::min(y0, y1), hy = std::max(y0, y1);
    const int lz = std::min(z0, z1), hz = std::max(z0, z1);
    Change change;
    change.headerBefore = change.headerAfter = header;
    for (size_t i = 0; i < objects.size(); ++i) {
        int cx, cy, cz;
        objects[i].cell(cx, cy, cz);
        if (occupies(objects[i]) && cx >= lx && cx <= hx && cy >= ly && cy <= hy && cz >= lz &&
            cz <= hz)
            change.removed.emplace_back(i, objects[i]);
    }
    // First free index once the removed objects are gone: with 10 objects and 3 removed, the
    // blocks get 7, 8, 9 and so on, the rising order that apply() needs.
    size_t at = objects.size() - change.removed.size();
    // Fill_Area's order: x outermost, z innermost.
    for (int x = lx; x <= hx; ++x)
        for (int y = ly; y <= hy; ++y)
            for (int z = lz; z <= hz; ++z) {
                RYEditorObject block;
                block.x = x;
                block.y = y;
                block.z = z;
                block.colour = colour;
                change.added.emplace_back(at++, block);
            }
    commit(std::move(change));
    return true;
}

bool RYEditorLevel::setHeader(const RYEditorHeader& newHeader) {
    // Returning before commit() keeps the redo stack when the header stays the same.
    if (newHeader == header) return false;
    Change change;
    change.headerBefore = header;
    change.headerAfter = newHeader;
    commit(std::move(change));
    return true;
}

// The change moves to the redo stack with its id, and state() then reports the id of the change
// below it, or 0 when none is left.
bool RYEditorLevel::undo() {
    if (undoStack.empty()) return false;
    Change change = std::move(undoStack.back());
    undoStack.pop_back();
    revert(change);
    redoStack.push_back(std::move(change));
    return true;
}

// Since the id is kept, redoing back to the saved state gives the saved number again and the level
// counts as unmodified.
bool RYEditorLevel::redo() {
    if (redoStack.empty()) return false;
    Change change = std::move(redoStack.back());
    redoStack.pop_back();
    apply(change);
    undoStack.push_back(std::move(change));
    return true;
}

// The objects and header stay, but state() drops to 0 whatever they hold, so a saved state number
// taken earlier no longer describes the level. nextId runs on.
void RYEditorLevel::clearHistory() {
    undoStack.clear();
    redoStack.clear();
}

void RYEditorLevel::commit(Change change) {
    // Ids are not reused: after edits 1 and 2 and one undo, a new edit gets 3, so it cannot be
    // mistaken for a saved state 2.
    change.id = nextId++;
    apply(change);
    undoStack.push_back(std::move(change));
    // Undone changes hold indices into a list that this edit has just altered, so they can't be
    // applied any more.
    redoStack.clear();
}

void RYEditorLevel::apply(const Change& change) {
    // With 1 and 3 removed, 3 must go first; erasing 1 first would shift that object to index 2.
    // The list must be exactly as it was when the change was made, which the stack order ensures.
    for (auto it = change.removed.rbegin(); it != change.removed.rend(); ++it)
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(it->first));
    for (const auto& [index, object] : change.added)
        objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(index), object);
    header = change.headerAfter;
}

void RYEditorLevel::revert(const Change& change) {
    for (auto it = change.added.rbegin(); it != change.added.rend(); ++it)
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(it->first));
    // Rising order puts each object back in its old slot: index 1 goes in first, so that index 3
    // again counts it among those before it.
    for (const auto& [index, object] : change.removed)
        objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(index), object);
    header = change.headerBefore;
}
