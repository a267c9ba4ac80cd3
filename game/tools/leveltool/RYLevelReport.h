// What the level tool tells a level author about one file: a listener on the
// level interpreter that notes every placement, help sign and stray line with
// its line number, then prints the object list, the warnings and a summary in
// the stable format that docs/level-format.md describes.
#pragma once

#include "game/script/RYLevelFileReaderListener.h"

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

struct RYWorld;

struct RYLevelReport : RYLevelFileReaderListener {
    struct Placement {
        RYLevelPlacement placement;
        int line;
    };
    struct HelpSign {
        std::string name;
        float x, y, z, radius; // world units
        bool hasTexture;
        int line;
    };

    std::vector<Placement> placements; // in the order the file made them
    std::vector<HelpSign> helpSigns;
    std::vector<std::string> warnings; // each "line=N: ..." or a whole-file remark

    explicit RYLevelReport(const RYWorld& world) : world(world) {}

    void placed(const RYLevelPlacement& placement, int line) override;
    void helpSignAdded(const RYHelpTrigger& trigger, const std::string& name, int line) override;
    void notACommand(const std::string& text, int line) override;
    void limitReached(const std::string& message, int line) override;

    // After the file: the whole-file warnings (no player command, no goal block).
    void finish();
    // The objects, help signs, player, console lines, warnings and summary.
    void print(std::ostream& out, const std::string& levelName,
               const std::vector<std::string>& consoleLines) const;

private:
    const RYWorld& world; // the world the file fills; its grid bounds the level
    std::map<std::tuple<int, int, int>, int> blockCells; // cell -> line of its first block
};
