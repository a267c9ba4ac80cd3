// The level tool's report: one line per made object, help sign and player
// placement, then the game's own console lines, the warnings and a summary.
// Objects the game made are described from the objects themselves (id,
// kind, position and the enemies' patrol bounds, health and top level after
// set-up); the rest from what the command handed over.
#include "game/tools/leveltool/RYLevelReport.h"

#include "game/enemies/RYEnemy.h"
#include "game/enemies/VOIntelligence.h"
#include "game/level/RYHelpTrigger.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYGameObject.h"
#include "game/objects/RYObjectKind.h"

#include <sstream>

namespace {

// Two phases share the lists placements, helpSigns and warnings. While the file is read, the
// listener calls append to them, and placed also checks each cell against the grid and the blocks
// seen so far. Afterwards finish walks the placements for remarks that need the whole file, and
// print turns the lists into text without changing them. Call finish once, after the last command
// and before print, or its warnings are missing or doubled in the listing and the summary.
// Placements hold plain pointers to the world's objects, so those must still exist when print
// runs.
const char* kindName(int kind) {
    switch (kind) {
    case RYObjectKind::BlockMissile:
        return "BlockMissile";
    case RYObjectKind::BasicEnemy:
        return "BasicEnemy";
    case RYObjectKind::Elevator:
        return "Elevator";
    case RYObjectKind::DestroyMissile:
        return "DestroyMissile";
    case RYObjectKind::Blob:
        return "Blob";
    case RYObjectKind::Zealot:
        return "Zealot";
    case RYObjectKind::ChargingZealot:
        return "ChargingZealot";
    case RYObjectKind::Anubis:
        return "Anubis";
    case RYObjectKind::RedMissile:
        return "RedMissile";
    case RYObjectKind::Creeper:
        return "Creeper";
    case RYObjectKind::Colossus:
        return "Colossus";
    case RYObjectKind::InertBlock:
        return "InertBlock";
    case RYObjectKind::RedBlock:
        return "RedBlock";
    case RYObjectKind::BlueBlock:
        return "BlueBlock";
    case RYObjectKind::GreenBlock:
        return "GreenBlock";
    case RYObjectKind::YellowBlock:
        return "YellowBlock";
    case RYObjectKind::BlackBlock:
        return "BlackBlock";
    case RYObjectKind::GoalBlock:
        return "GoalBlock";
    case RYObjectKind::Pickup:
        return "Pickup";
    case RYObjectKind::Player:
        return "Player";
    default:
        return "Unknown";
    }
}

// Stream formatting keeps six significant digits and drops trailing zeros, so 45.0f is written as
// 45, where std::to_string would give 45.000000.
std::string triple(float a, float b, float c) {
    std::ostringstream out;
    out << a << "," << b << "," << c;
    return out.str();
}

std::string triple(int a, int b, int c) {
    return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c);
}

std::string atLine(int line) {
    return "line=" + std::to_string(line) + ": ";
}

} // namespace

void RYLevelReport::placed(const RYLevelPlacement& placement, int line) {
    placements.push_back({placement, line});
    // gridSize is ordered x, height, y, while a cell is written x, y, z with z as the height. So
    // index 1 bounds z and index 2 bounds y: with a gridSize of 20, 10, 30 the cell 5,25,3 is
    // inside, and a warning would call the grid 20 x 30 x 10.
    const int cellsX = world.gridSize[0], cellsHigh = world.gridSize[1], cellsY = world.gridSize[2];
    const std::string cell = triple(placement.x, placement.y, placement.z);
    if (placement.x < 0 || placement.x >= cellsX || placement.y < 0 || placement.y >= cellsY ||
        placement.z < 0 || placement.z >= cellsHigh)
        warnings.push_back(atLine(line) + placement.className + " at cell " + cell +
                           " is outside the " + std::to_string(cellsX) + " x " +
                           std::to_string(cellsY) + " x " + std::to_string(cellsHigh) + " grid");

    if (placement.maker == RYLevelPlacement::Maker::Block) {
        const auto key = std::make_tuple(placement.x, placement.y, placement.z);
        const auto first = blockCells.emplace(key, line);
        if (!first.second)
            warnings.push_back(atLine(line) + "a second block in cell " + cell +
                               " (the first is from line " + std::to_string(first.first->second) +
                               ")");
    }
}

void RYLevelReport::helpSignAdded(const RYHelpTrigger& trigger, const std::string& name, int line) {
    // The trigger is a reference into the world's own list, so its values are copied and the
    // report does not depend on that list staying put. A null texture is what addHelpTrigger
    // leaves when the name has no entry in HelpTextures.
    helpSigns.push_back({name, trigger.position.x, trigger.position.y, trigger.position.z,
                         trigger.radius, trigger.texture != nullptr, line});
}

void RYLevelReport::notACommand(const std::string& text, int line) {
    warnings.push_back(atLine(line) + "not a command: \"" + text + "\"");
}

void RYLevelReport::limitReached(const std::string& message, int line) {
    warnings.push_back(atLine(line) + message);
}

void RYLevelReport::finish() {
    bool player = false, goal = false;
    int playerLine = 0;
    for (const Placement& entry : placements) {
        const RYLevelPlacement& placement = entry.placement;
        if (placement.maker == RYLevelPlacement::Maker::Player) {
            if (player)
                warnings.push_back(atLine(entry.line) +
                                   "the player is placed again (first at line " +
                                   std::to_string(playerLine) + "); the last placement counts");
            else
                playerLine = entry.line;
            player = true;
        }
        // The goal is recognised by the command's colour number, 6, not by the kind of the made
        // object.
        if (placement.maker == RYLevelPlacement::Maker::Block && placement.colour == 6) goal = true;
    }
    // These two remarks belong to no single line, so they carry no line= prefix. An empty level
    // file gets both.
    if (!player) warnings.push_back("no player command: the player stays where it was");
    if (!goal) warnings.push_back("no goal block: the level cannot be finished");
}

void RYLevelReport::print(std::ostream& out, const std::string& levelName,
                          const std::vector<std::string>& consoleLines) const {
    out << "level name=\"" << levelName << "\"\n";

    // Both maps are sorted by key, so the count lines come out in the same order however the file
    // orders its commands.
    std::map<int, int> madeByKind;             // kind code -> count
    std::map<std::string, int> skippedByClass; // class -> count
    int made = 0, skipped = 0;
    for (const Placement& entry : placements) {
        const RYLevelPlacement& placement = entry.placement;
        using Maker = RYLevelPlacement::Maker;
        // Players are neither made nor skipped objects; they stay out of both tallies and get
        // their own lines further down.
        if (placement.maker == Maker::Player) continue;
        const RYGameObject* object = placement.object;
        out << "object id=" << (object ? std::to_string(object->id) : "-")
            << " class=" << placement.className
            << " kind=" << (object ? kindName(object->kind) : "-");
        switch (placement.maker) {
        case Maker::Block:
            out << " colour=" << placement.colour;
            break;
        case Maker::Enemy:
        case Maker::Elevator:
            out << " variant=" << placement.variant;
            break;
        default:
            break;
        }
        // The script's own word is shown beside the class because unknown words fall back to a
        // default: an AI type "foo" reads class=NUAnubis type="foo".
        if (placement.maker == Maker::Enemy || placement.maker == Maker::Intelligence ||
            placement.maker == Maker::Pickup)
            out << " type=\"" << placement.typeWord << "\"";
        const QXVec4& position = object ? object->position : placement.position;
        // Cell z is the height and becomes the second world coordinate: a block in cell 2,3,1 is
        // handed over at position 60,30,90.
        out << " cell=" << triple(placement.x, placement.y, placement.z)
            << " position=" << triple(position.x, position.y, position.z);
        // A made enemy tells what it holds after its set-up; a skipped one
        // what the command would have handed over.
        if (placement.maker == Maker::Intelligence) {
            // The cast relies on createIntelligence storing nothing but VOIntelligence objects
            // under this maker; a null pointer stays null and takes the else branch. The elevator
            // cast below relies on createElevator in the same way.
            const auto* enemy = static_cast<const VOIntelligence*>(object);
            if (enemy)
                out << " bounds=" << enemy->areaLowerX << "," << enemy->areaLowerY << ","
                    << enemy->areaUpperX << "," << enemy->areaUpperY << " health=" << enemy->health;
            else
                out << " bounds=" << placement.lowerX << "," << placement.lowerY << ","
                    << placement.upperX << "," << placement.upperY;
        }
        if (placement.maker == Maker::Elevator) {
            const auto* elevator = static_cast<const RYEnemy*>(object);
            out << " top=" << (elevator ? elevator->topLevel : placement.topLevel);
        }
        out << " line=" << entry.line << (object ? "" : " skipped") << "\n";
        if (object) {
            ++made;
            ++madeByKind[object->kind];
        } else {
            ++skipped;
            ++skippedByClass[placement.className];
        }
    }

    for (const HelpSign& sign : helpSigns)
        out << "help name=" << sign.name << " position=" << triple(sign.x, sign.y, sign.z)
            << " radius=" << sign.radius << " texture=" << (sign.hasTexture ? "yes" : "none")
            << " line=" << sign.line << "\n";

    // A second pass puts the players after the objects and signs, wherever their commands stood.
    // The position comes from the placement because every placement shares the one player object,
    // which by now holds only the last position.
    for (const Placement& entry : placements) {
        const RYLevelPlacement& placement = entry.placement;
        if (placement.maker != RYLevelPlacement::Maker::Player) continue;
        const QXVec4& position = placement.position;
        out << "player cell=" << triple(placement.x, placement.y, placement.z)
            << " position=" << triple(position.x, position.y, position.z)
            << " grey=" << placement.grey << " destroy=" << placement.destroy
            << " red=" << placement.red << " line=" << entry.line
            << (placement.object ? "" : " skipped") << "\n";
    }

    // An empty console line prints as a bare "console" without a trailing blank.
    for (const std::string& line : consoleLines)
        out << "console" << (line.empty() ? "" : " ") << line << "\n";
    for (const std::string& warning : warnings)
        out << "warning " << warning << "\n";

    out << "summary objects=" << made << " skipped=" << skipped << " help=" << helpSigns.size()
        << " warnings=" << warnings.size() << "\n";
    // The counts add up to the summary's objects figure. Codes that kindName does not know stay
    // separate entries, so Unknown can appear on more than one line.
    for (const auto& [kind, count] : madeByKind)
        out << "count kind=" << kindName(kind) << " n=" << count << "\n";
    for (const auto& [className, count] : skippedByClass)
        out << "count skipped=" << className << " n=" << count << "\n";
}
