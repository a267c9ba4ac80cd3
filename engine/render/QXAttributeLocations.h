// Which shader attribute location feeds each of a vertex buffer's six
// attribute slots; -1 leaves the slot's array disabled and unbound.
#pragma once

struct QXAttributeLocations {
    static constexpr int slotCount = 6;

    int locations[slotCount] = {-1, -1, -1, -1, -1, -1};

    // An index outside 0..5 is ignored by set and reads -1 from get.
    void set(int index, int location);
    int get(int index) const;
};
