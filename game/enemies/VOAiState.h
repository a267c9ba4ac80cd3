// The states of the animated enemies' sense-think-act loop (VOIntelligence).
// The values are fixed: 7 is unused, and Dead is set only by die, after
// which the loop no longer runs.
#pragma once

#include <cstdint>

struct VOAiState {
    enum Value : int32_t {
        Unaware = 0,      // has not seen the player yet
        Alerted = 1,      // saw the player this pass for the first time
        Searching = 2,    // walks its patrol area, or to where it last saw the player
        Engaged = 3,      // sees the player and closes in along the grid
        FirstAttack = 4,  // attack 1 under way
        SecondAttack = 5, // attack 2 under way
        ThirdAttack = 6,  // attack 3 under way
        Dead = 8,
    };
};
