// The players of one skeleton, one per stance set of its choreography, in
// the choreography's order (a player's set index is its position). The list
// owns its players; successors point within the same list.
#pragma once

#include "engine/animation/QXStanceSetPlayer.h"

#include <memory>
#include <vector>

struct QXStanceSetPlayerList {
    std::vector<std::unique_ptr<QXStanceSetPlayer>> players;
    QXStanceSetPlayer* startingPlayer = nullptr; // none for an empty choreography

    // The player of set index, or none when the index is outside the list.
    QXStanceSetPlayer* player(int index) const;
};
