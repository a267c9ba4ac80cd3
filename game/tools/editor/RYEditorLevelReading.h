// A level file as the editor opens it: read by the game's own interpreter
// (through the level tool's RYLevelCheck), so that every variable, loop and
// short form an author wrote by hand turns into the objects the game would
// make, in the game's order. The tool's line-numbered warnings come along.
#pragma once

#include <string>
#include <vector>

#include "game/tools/editor/RYEditorLevel.h"

struct RYEditorLevelReading {
    bool opened = false;               // false: the file could not be read
    RYEditorLevel level;               // what the file makes, with no history
    std::vector<std::string> warnings; // the level tool's, "line=N: ..." or whole-file
    // The file is not in the editor's own form (variables, loops, other
    // spellings, comments): saving it writes the same objects differently.
    bool handWritten = false;
};

// path is a data path (backslashes, relative to the working directory).
RYEditorLevelReading readEditorLevel(const std::string& path);
