// The kind codes that the contact rules and explosions dispatch on. An object
// changes how others treat it by changing its kind (a charging Zealot is
// ChargingZealot while it charges), never by its class. Values are fixed:
// blocks are 100 and up, the player 1000.
#pragma once

#include <cstdint>

struct RYObjectKind {
    enum Value : int32_t {
        BlockMissile = 1, // gray ammo of the player, or a shooter's shot
        BasicEnemy = 2,   // basic (pet) and shooter variants of RYEnemy
        Elevator = 3,
        DestroyMissile = 4,
        Blob = 5,
        Zealot = 10,
        ChargingZealot = 11,
        Anubis = 12,
        RedMissile = 13, // red ammo of the player, or an Anubis shot
        Creeper = 14,
        Colossus = 17,
        InertBlock = 100, // grey, target and any unlisted colour
        RedBlock = 101,
        BlueBlock = 102,
        GreenBlock = 103,
        YellowBlock = 104,
        BlackBlock = 105,
        GoalBlock = 107,
        Pickup = 108,
        Player = 1000,
    };
};
