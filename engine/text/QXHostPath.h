// Data files name paths with backslashes ("Data\Sounds\Jump.wav"). This is the
// one place where such a path becomes a path of the host system; every file
// open in the engine and the game goes through it.
#pragma once

#include <string>

// Returns path with every backslash replaced by the host separator '/'.
std::string toHostPath(const std::string& path);
