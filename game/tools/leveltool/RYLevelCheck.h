// One level file read the way cellbreaker-level reads it: the game's own
// interpreter into a fresh world of its own (the game's physics box and
// gravity, the player as object 0, no window or audio), with RYLevelReport
// listening and the game's console lines captured instead of printed. The
// level tool prints the result; the level editor reads its files through it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/level/RYWorld.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/tools/leveltool/RYLevelReport.h"

struct RYLevelCheck {
    // The members' order is the order of building: the world holds the
    // physics world and the player, the report the world.
    RYPhysicsWorld physicsWorld;
    RYMainCharacter player;
    RYWorld world;
    RYLevelReport report{world};
    std::vector<std::string> consoleLines; // what the game printed while reading
    std::string levelName;                 // the reader's, after the file

    RYLevelCheck();
    RYLevelCheck(const RYLevelCheck&) = delete;
    RYLevelCheck& operator=(const RYLevelCheck&) = delete;

    // Reads path (a data path, as the game names files); false, reading
    // nothing, when the file cannot be opened. Call it once per object.
    bool read(const std::string& path);
    // The report as cellbreaker-level prints it.
    void print(std::ostream& out) const;
};
