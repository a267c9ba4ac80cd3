// The start-up data check: before the first frame the game looks for every
// file that its bootstrap and its first scene will open and names each one
// that is missing, with the working directory, so a player who started it
// from the wrong place sees why at once. It only reports; the game goes on
// either way and the loaders print their own messages as before.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The data paths (backslashes, relative to the working directory) of the
// files the game will load, each once, in loading order: the engine
// library's shaders and models, the asset and character files, the sound
// effects, the music, "Data/Level List.txt" and the level files it names
// (when it can be read). Needs no window, GL context or audio device.
std::vector<std::string> requiredDataFiles();

// Prints one line for each required file that is not a readable regular
// file: "MISSING DATA FILE: <path> (working directory: <directory>)", the
// path as the host opens it. Returns true when nothing is missing.
bool checkDataFiles(std::ostream& out);
