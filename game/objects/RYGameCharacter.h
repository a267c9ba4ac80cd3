// The base of the animated characters: a game object whose figure is a
// skeleton playing stance sets of its kind's shared choreography. The player
// is the only class built on it; the enemies animate through their own AI
// base. It adds nothing to the game object but the name of the family.
#pragma once

#include "game/objects/RYGameObject.h"

struct RYGameCharacter : RYGameObject {};
