// One key pose in a player's chain. The orientations belong to a stance of
// the shared stance set; the node only points at them. Progress runs from 0
// to just under 1 across the move to the next node, by `rate` per update.
#pragma once

#include "engine/math/QXQuat.h"

#include <cstdint>
#include <vector>

struct QXStanceNode {
    const std::vector<QXQuat>* orientations = nullptr; // not owned; one per bone, in bone order
    QXStanceNode* next = nullptr;                      // none for the last node; not owned
    float rate = 0.0f;           // progress per update towards next; 0 on the last node
    float progress = 0.0f;       // 0 to just under 1
    int32_t frameIdentifier = 0; // negated on the way back of a mirrored chain; informative only

    // Adds one update's progress; past the end of the move, returns the next
    // node with its progress reset (the overshoot is dropped), else this node.
    QXStanceNode* advance();
};
