// The corner map of a model: the vertex index already made for each distinct
// face corner. Every corner of every face is looked up once, so this is an
// open-addressing hash table (linear probing, power-of-two capacity, at most
// half full) rather than a tree: the order of the keys is never used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/model/QXOBJVertexIndices.h"

struct QXOBJCornerMap {
    // Returns the vertex index stored for corner, or -1 when there is none.
    int32_t find(const QXOBJVertexIndices& corner) const;
    // Returns the stored vertex index of corner; if it has none yet, stores
    // vertexIndex (which must not be negative) and returns it.
    int32_t findOrInsert(const QXOBJVertexIndices& corner, int32_t vertexIndex);
    // Starts loading corner's slot into the cache: a face looks up all its
    // corners at once, so their cache misses can overlap.
    void prefetch(const QXOBJVertexIndices& corner) const;
    size_t size() const { return count; }
    void clear();

private:
    struct Slot {
        QXOBJVertexIndices corner;
        int32_t vertexIndex = -1; // -1: empty slot
    };
    std::vector<Slot> slots; // capacity a power of two, or empty
    size_t count = 0;

    size_t slotOf(const QXOBJVertexIndices& corner) const;
    void grow();
};
