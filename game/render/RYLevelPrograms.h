// The game's own shader programs of the level pass, beside the engine
// library's: the sky drawn behind the arena, the flat silhouette of a figure
// seen through what hides it and the goal's beacon of light. Each is built on first use (a GL
// context is current then: only the level pass asks) and kept until the process ends.
#pragma once

#include <string>
#include <vector>

struct QXProgram;

QXProgram* skyProgram();        // "Data\Shaders\ry_sky"
QXProgram* silhouetteProgram(); // "Data\Shaders\ry_silhouette"
QXProgram* beaconProgram();     // "Data\Shaders\ry_beacon"

// The shader files the programs read, for the start-up data check.
std::vector<std::string> levelProgramFiles();
