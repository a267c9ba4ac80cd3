// How box A overlaps box B along one axis. direction +1: A reaches across
// B's lower face (A lies on the lower side); -1: across B's upper face (A lies
// on the upper side); 0: no overlap, depth 0. Touching faces count as an
// overlap of depth 0.
#pragma once

#include <cstdint>
#include <string>

struct QXPenetration1D {
    int32_t direction = 0;
    float depth = 0.0f; // overlap length in world units, 0 when direction is 0

    bool operator==(const QXPenetration1D& other) const {
        return direction == other.direction && depth == other.depth;
    }

    // prefix "Penetration 1D: ", then "\tPenetration Direction: " and "\tPenetration Depth: ".
    void print(const std::string& prefix) const;
};
