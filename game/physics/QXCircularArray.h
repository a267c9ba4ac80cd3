// A fixed-capacity ring of N items: add() writes slot count mod N, so once
// more than N items are added the oldest are overwritten and size() stays at
// N. Nothing is allocated after construction. Used for the physics grid cells
// (100 objects) and the contacts of a step (1000 records).
#pragma once

#include "engine/math/QXTuple.h"

template <int N, class T> struct QXCircularArray : QXTuple<N, T> {
    static constexpr int capacity = N;
    int count = 0; // items added since the last clear, overwritten ones included

    void add(const T& item) {
        this->elements[count % N] = item;
        ++count;
    }
    int size() const { return count < N ? count : N; }
    void clear() { count = 0; }
};
