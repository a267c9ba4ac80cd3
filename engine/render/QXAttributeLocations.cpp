// Slot-to-location record of a vertex buffer; see QXAttributeLocations.h.
#include "engine/render/QXAttributeLocations.h"

void QXAttributeLocations::set(int index, int location) {
    if (index >= 0 && index < slotCount) locations[index] = location;
}

int QXAttributeLocations::get(int index) const {
    return index >= 0 && index < slotCount ? locations[index] : -1;
}
