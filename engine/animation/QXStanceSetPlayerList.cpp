// Index lookup of a skeleton's players; see QXStanceSetPlayerList.h.
#include "engine/animation/QXStanceSetPlayerList.h"

QXStanceSetPlayer* QXStanceSetPlayerList::player(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= players.size()) return nullptr;
    return players[index].get();
}
