// Storage of the program-wide asset slots; the bootstrap's loading steps
// fill them.
#include "game/assets/RYAssets.h"

QXOBJData* DefaultBlockModel = nullptr;
QXOBJData* RedBlockModel = nullptr;
QXOBJData* GreenBlockModel = nullptr;
QXOBJData* BlueBlockModel = nullptr;
QXOBJData* YellowBlockModel = nullptr;
QXOBJData* BlackBlockModel = nullptr;
QXOBJData* GoalBlockModel = nullptr;
QXOBJData* PurpleBlockModel = nullptr;

std::map<std::string, QXTexture2D*> HelpTextures;
