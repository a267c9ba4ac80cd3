// Open-addressing corner map; see QXOBJCornerMap.h. Keys are small integers
// that often differ only in their low bits, so they are mixed before probing.
#include "engine/model/QXOBJCornerMap.h"

namespace {

size_t hashCorner(const QXOBJVertexIndices& corner) {
    // The cast makes a left-out field (-1) 4294967295 before it is widened. Each field has its own
    // multiplier, so the same numbers in other fields hash differently.
    uint64_t h = static_cast<uint32_t>(corner.position) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<uint32_t>(corner.texture) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<uint32_t>(corner.normal) * 0x165667B19E3779F9ull;
    // Slots are picked by the low bits alone, so the shifts bring the high bits down into them.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<size_t>(h);
}

} // namespace

size_t QXOBJCornerMap::slotOf(const QXOBJVertexIndices& corner) const {
    const size_t mask = slots.size() - 1;
    size_t i = hashCorner(corner) & mask;
    // Ends only because an empty slot exists, which growing at half full ensures; slots must not
    // be empty here. With 64 slots, probing goes from 63 back to 0.
    while (slots[i].vertexIndex >= 0 && !(slots[i].corner == corner))
        i = (i + 1) & mask;
    return i;
}

void QXOBJCornerMap::prefetch(const QXOBJVertexIndices& corner) const {
    if (!slots.empty()) __builtin_prefetch(&slots[hashCorner(corner) & (slots.size() - 1)]);
}

int32_t QXOBJCornerMap::find(const QXOBJVertexIndices& corner) const {
    if (slots.empty()) return -1;
    return slots[slotOf(corner)].vertexIndex;
}

int32_t QXOBJCornerMap::findOrInsert(const QXOBJVertexIndices& corner, int32_t vertexIndex) {
    // Grows before taking the reference, which a resize would invalidate. 64 slots hold 32
    // corners; the next call doubles them, since 33 * 2 > 64.
    if ((count + 1) * 2 > slots.size()) grow();
    Slot& slot = slots[slotOf(corner)];
    if (slot.vertexIndex >= 0) return slot.vertexIndex;
    slot.corner = corner;
    slot.vertexIndex = vertexIndex;
    ++count;
    return vertexIndex;
}

void QXOBJCornerMap::clear() {
    slots.clear();
    count = 0;
}

void QXOBJCornerMap::grow() {
    std::vector<Slot> old;
    old.swap(slots);
    slots.resize(old.empty() ? 64 : old.size() * 2);
    // The mask has changed, so each corner is placed afresh; vertex indices and count stay the
    // same.
    for (const Slot& slot : old)
        if (slot.vertexIndex >= 0) slots[slotOf(slot.corner)] = slot;
}
