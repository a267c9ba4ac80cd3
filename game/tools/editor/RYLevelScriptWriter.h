// The editor's own form of the level language: the header lines, then one
// line per object in the model's order, except that a run of equal blocks
// the model holds one after the other in Fill_Area's order (x outermost, z
// innermost) becomes one Fill_Area line. Read back by the game's
// interpreter, the text makes the model's objects with the same ids, cells,
// kinds and type words, so the level tool's object report is the same.
#pragma once

#include <string>

struct RYEditorLevel;

std::string writeLevelScript(const RYEditorLevel& level);
// The shortest text the game's number reading turns back into value exactly.
std::string numberText(float value);
