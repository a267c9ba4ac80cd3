// The one file-system status query of the engine. Paths are data paths
// (backslashes), mapped with toHostPath like every open.
#pragma once

#include <string>

// True when a status query on path succeeds (a file, a directory, anything present).
bool fileExists(std::string path);
