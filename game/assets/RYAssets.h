// The program-wide asset slots, filled once by the bootstrap and never
// released. Models are reached by slot name; a slot stays null until its
// loading step has run (or when its file could not be read).
#pragma once

struct QXOBJData;

// Block models, one per block look, shared by every block of the level.
extern QXOBJData* DefaultBlockModel;
extern QXOBJData* RedBlockModel;
extern QXOBJData* GreenBlockModel;
extern QXOBJData* BlueBlockModel;
extern QXOBJData* YellowBlockModel;
extern QXOBJData* BlackBlockModel;
extern QXOBJData* GoalBlockModel;
extern QXOBJData* PurpleBlockModel;
