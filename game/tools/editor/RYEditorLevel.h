// The level being edited: its header lines and its objects in the order the
// level file makes them (that order is the order of the game's object ids,
// so it is kept through every edit and every save). Cells are level-script
// cells: x and y along the floor, z the height. Every edit is one Change on
// an undo stack that has no limit; a new edit clears the redo stack.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RYEditorObject {
    enum class Kind { Block, Enemy, Intelligence, Pickup, Elevator, Player, HelpSign };
    Kind kind = Kind::Block;
    int x = 0, y = 0, z = 0;    // the cell; an elevator's z is its bottom level
    int colour = 4;             // blocks: the colour index (grey)
    std::string type;           // enemies, AI enemies and pickups: the type word as written
    int lowerX = 0, lowerY = 0; // AI enemies: the patrol rectangle, cells
    int upperX = 20, upperY = 20;
    int top = 0;                        // elevators: the top level
    int grey = 0, destroy = 0, red = 0; // the player's ammunition
    float a = 0.0f, b = 0.0f, c = 0.0f; // help signs: grid position (c the height), fractions kept
    float radius = 45.0f;               // help signs: world units
    std::string image;                  // help signs: the help image's name

    // The cell the object stands in (a help sign's is the cell its point lies in).
    void cell(int& cx, int& cy, int& cz) const;
    bool inCell(int cx, int cy, int cz) const;
    // What an author calls it: "blue block", "Zealot", "gray ammo", ...
    std::string describe() const;
    bool operator==(const RYEditorObject& other) const;
};

// The level's own lines.
struct RYEditorHeader {
    std::string name;        // "Level"
    int32_t mood = 0;        // "Mood", an index of RYMood.h
    int32_t cameraTurns = 0; // "Camera_Turn", quarter turns
    int32_t height = 5;      // "Height"; with "Length" and "Width" read only by "Add_Walls"
    int32_t length = 30;     //
    int32_t width = 30;      //
    bool operator==(const RYEditorHeader& other) const;
};

struct RYEditorLevel {
    RYEditorHeader header;
    std::vector<RYEditorObject> objects; // in file order

    // One edit: the objects it took out (with the indices they had) and the
    // ones it put in (with the indices they got, counted after the removal),
    // both in rising index order, and the header before and after.
    struct Change {
        std::vector<std::pair<size_t, RYEditorObject>> removed, added;
        RYEditorHeader headerBefore, headerAfter;
        int64_t id = 0; // which state this change leads to
    };

    // The edits; each returns false, and changes nothing, when it would
    // change nothing (removing from an empty cell).
    // Puts object in its cell: whatever else stands there goes (a help sign
    // only replaces a help sign, and a player start every other start).
    bool place(const RYEditorObject& object);
    bool removeAt(int x, int y, int z); // everything in the cell, help signs too
    // Fills the box between two corners (any order) with blocks of colour, in
    // the order the level language's Fill_Area makes them.
    bool fill(int x0, int y0, int z0, int x1, int y1, int z1, int colour);
    bool setHeader(const RYEditorHeader& newHeader);

    bool undo();
    bool redo();
    bool canUndo() const { return !undoStack.empty(); }
    bool canRedo() const { return !redoStack.empty(); }
    size_t undoDepth() const { return undoStack.size(); }

    // Which state the level is in: changes with every edit, undo and redo, and
    // comes back to the same number when an undo returns to a state.
    int64_t state() const { return undoStack.empty() ? 0 : undoStack.back().id; }
    // Forgets the history (a level newly opened).
    void clearHistory();

    // Every object in the cell, by index.
    std::vector<size_t> objectsIn(int x, int y, int z) const;

private:
    void commit(Change change);
    void apply(const Change& change);
    void revert(const Change& change);
    std::vector<Change> undoStack, redoStack;
    int64_t nextId = 1;
};
