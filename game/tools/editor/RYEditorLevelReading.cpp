// Opening a level file for the editor; see RYEditorLevelReading.h. A help
// sign's grid position is taken back from its world point: the float that
// the game's 30 * a turns into exactly that point.
#include "game/tools/editor/RYEditorLevelReading.h"

#include <algorithm> // Required for: std::stable_sort
#include <cfloat>    // Required for: FLT_MAX
#include <cmath>     // Required for: std::nextafter, std::isinf
#include <fstream>
#include <iterator>

#include "engine/text/QXHostPath.h"
#include "game/script/RYLevelFileReader.h"
#include "game/tools/editor/RYLevelScriptWriter.h"
#include "game/tools/leveltool/RYLevelCheck.h"

namespace {

float gridOf(float world) {
    const float cell = RYLevelFileReader::cellSize;
    // A grid value so large that 30 times it overflows: the largest float
    // overflows the same way.
    if (std::isinf(world)) return world > 0.0f ? FLT_MAX : -FLT_MAX;
    const float first = world / cell;
    float up = first, down = first;
    for (int step = 0; step < 8; ++step) {
        if (cell * up == world) return up;
        if (cell * down == world) return down;
        up = std::nextafter(up, 1e30f);
        down = std::nextafter(down, -1e30f);
    }
    return first;
}

RYEditorObject objectOf(const RYLevelPlacement& p) {
    using Maker = RYLevelPlacement::Maker;
    using Kind = RYEditorObject::Kind;
    RYEditorObject o;
    o.x = p.x;
    o.y = p.y;
    o.z = p.z;
    o.type = p.typeWord;
    switch (p.maker) {
    case Maker::Block:
        o.kind = Kind::Block;
        o.colour = p.colour;
        break;
    case Maker::Enemy:
        o.kind = Kind::Enemy;
        break;
    case Maker::Intelligence:
        o.kind = Kind::Intelligence;
        o.lowerX = p.lowerX;
        o.lowerY = p.lowerY;
        o.upperX = p.upperX;
        o.upperY = p.upperY;
        break;
    case Maker::Pickup:
        o.kind = Kind::Pickup;
        break;
    case Maker::Elevator:
        o.kind = Kind::Elevator;
        o.top = p.topLevel;
        break;
    case Maker::Player:
        o.kind = Kind::Player;
        o.grey = p.grey;
        o.destroy = p.destroy;
        o.red = p.red;
        break;
    }
    return o;
}

} // namespace

RYEditorLevelReading readEditorLevel(const std::string& path) {
    RYEditorLevelReading reading;
    RYLevelCheck check;
    if (!check.read(path)) return reading;
    reading.opened = true;
    reading.warnings = check.report.warnings;

    RYEditorLevel& level = reading.level;
    RYEditorHeader& header = level.header;
    const RYLevelFileReader& reader = *check.world.levelFileReader;
    header.name = check.levelName;
    header.mood = check.world.mood;
    header.cameraTurns = check.world.cameraTurns;
    header.height = reader.height;
    header.length = reader.length;
    header.width = reader.width;

    // Objects and help signs in the order of their lines (a line makes only
    // one sort of thing, and each list is in file order already).
    std::vector<std::pair<int, RYEditorObject>> lines;
    for (const RYLevelReport::Placement& entry : check.report.placements)
        lines.emplace_back(entry.line, objectOf(entry.placement));
    for (const RYLevelReport::HelpSign& sign : check.report.helpSigns) {
        RYEditorObject o;
        o.kind = RYEditorObject::Kind::HelpSign;
        o.a = gridOf(sign.x);
        o.b = gridOf(sign.z);
        o.c = gridOf(sign.y);
        o.radius = sign.radius;
        o.image = sign.name;
        lines.emplace_back(sign.line, o);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    for (auto& entry : lines)
        level.objects.push_back(std::move(entry.second));

    std::ifstream file(toHostPath(path), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    reading.handWritten = text != writeLevelScript(level);
    return reading;
}
