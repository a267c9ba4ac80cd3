// The start-up data check: before the first frame the game looks for every
// file that its bootstrap and its first scene will open and names each one
// that is missing, with the working directory, so a player who started it
// from the wrong place sees why at once. Without the files it cannot run at
// all (the shaders, the menu images, the level list) the game stops before
// its window opens; without any other (a sound, a track, a help image) it
// goes on and the loaders print their own messages as before.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The data paths (backslashes, relative to the working directory) of the
// files the game will load, each once, in loading order: the engine
// library's shaders and models, the asset and character files, the sound
// effects, the music (not in the browser, whose page fetches it later),
// "Data/Level List.txt" and the level files it names (when it can be read).
// Needs no window, GL context or audio device.
std::vector<std::string> requiredDataFiles();

// True for the files without which the game cannot be used: the engine
// library's shaders, the menu images and the level list.
bool isEssentialDataFile(const std::string& dataPath);

struct RYDataCheckResult {
    int missing = 0;          // required files not found
    int missingEssential = 0; // of those, the ones the game cannot run without
    bool complete() const { return missing == 0; }
    bool canStart() const { return missingEssential == 0; }
};

// Prints one line for each required file that is not a readable regular
// file: "MISSING DATA FILE: <path> (working directory: <directory>)", the
// path as the host opens it. When an essential file is among them, one more
// line follows: "N data files missing under <directory>; is this the game's
// data directory?".
RYDataCheckResult checkDataFiles(std::ostream& out);
