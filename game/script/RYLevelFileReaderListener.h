// What the level interpreter can tell an onlooker (the level tool) while it
// runs a file: every placement with the values it handed to the maker, help
// signs, lines that are no command, and limits it hit. The game itself has
// no listener; every call carries the 1-based line number of the file.
#pragma once

#include "engine/math/QXVec4.h"

#include <string>

struct RYGameObject;
struct RYHelpTrigger;

// One object made (or the player moved) by a command, as the script gave it.
struct RYLevelPlacement {
    enum class Maker { Block, Enemy, Intelligence, Pickup, Elevator, Player };

    Maker maker = Maker::Block;
    const char* className = "";     // the class the command makes ("RYBlock", "NUAnubis", ...)
    RYGameObject* object = nullptr; // not owned; null while that class is not in the game yet
    int x = 0, y = 0, z = 0;        // grid cell; for an elevator z is its bottom level
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f}; // world point handed to the object, before set-up
    int colour = -1;                         // blocks: colour index
    int variant = -1;                        // basic enemies, pets and elevators
    std::string typeWord;                    // enemies, AI enemies and pickups, as written
    int lowerX = 0, lowerY = 0;              // AI patrol bounds, grid cells
    int upperX = 0, upperY = 0;              //
    int topLevel = 0;                        // elevators: grid height of the top stop
    int grey = 0, destroy = 0, red = 0;      // player ammo
};

struct RYLevelFileReaderListener {
    virtual void placed(const RYLevelPlacement& /*placement*/, int /*line*/) {}
    virtual void helpSignAdded(const RYHelpTrigger& /*trigger*/, const std::string& /*name*/,
                               int /*line*/) {}
    // A non-blank line whose first word is no command (the game echoes it).
    virtual void notACommand(const std::string& /*text*/, int /*line*/) {}
    // A loop or object limit stopped part of the file (the game prints it too).
    virtual void limitReached(const std::string& /*message*/, int /*line*/) {}
    virtual ~RYLevelFileReaderListener() = default;
};
