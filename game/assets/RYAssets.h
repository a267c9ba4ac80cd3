// The program-wide asset slots, filled once by the bootstrap and never
// released. Models are reached by slot name; a slot stays null until its
// loading step has run (or when its file could not be read).
#pragma once

#include <map>
#include <string>

struct QXOBJData;
struct QXTexture2D;

// Block models, one per block look, shared by every block of the level.
extern QXOBJData* DefaultBlockModel;
extern QXOBJData* RedBlockModel;
extern QXOBJData* GreenBlockModel;
extern QXOBJData* BlueBlockModel;
extern QXOBJData* YellowBlockModel;
extern QXOBJData* BlackBlockModel;
extern QXOBJData* GoalBlockModel;
extern QXOBJData* PurpleBlockModel;

// Help-sign images by name ("movement", "blueblocks", ...); a level's help
// signs look theirs up here, and a name with no entry shows nothing.
extern std::map<std::string, QXTexture2D*> HelpTextures;
