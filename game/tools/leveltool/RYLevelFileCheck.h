// One level file through the game's own interpreter into a real world (the
// physics box, gravity and player as the level scene has them; no display,
// GL or audio), with RYLevelReport listening: what the level tool prints for
// a file, and what it checks of every level of a pack.
#pragma once

#include <ostream>
#include <string>

// Writes the report of path to out. Returns the number of warnings, or -1
// (and nothing on out) when the file cannot be read.
int checkLevelFile(const std::string& path, std::ostream& out);
