// A fixed-size inline array of N elements with a small virtual interface, the
// base of the engine's vectors, quaternions, matrices and penetration results
// and of the physics rings. Elements compare with T's ==, so a record type
// stored here needs one (floats compare exactly: 0 == -0, NaN equals nothing).
// The tuple itself prints no elements; the math types print their own.
#pragma once

#include <iostream> // Required for: std::cout in print
#include <string>

// Storage is split from the interface only so that the 4-float instance can
// name its elements x, y, z, w while still being the array the rest reads.
template <int N, class T> struct QXTupleStorage {
    T elements[N] = {};
};

template <> struct QXTupleStorage<4, float> {
    union {
        float elements[4] = {};
        struct {
            float x, y, z, w; // vectors: homogeneous point; quaternions: vector part then scalar
        };
    };
};

template <int N, class T> struct QXTuple : QXTupleStorage<N, T> {
    static constexpr int size = N;

    virtual void setElements(const T* array) {
        for (int i = 0; i < N; ++i)
            this->elements[i] = array[i];
    }
    virtual void copy(const QXTuple& other) {
        for (int i = 0; i < N; ++i)
            this->elements[i] = other.elements[i];
    }
    virtual bool equals(const QXTuple& other) const {
        for (int i = 0; i < N; ++i)
            if (!(this->elements[i] == other.elements[i])) return false;
        return true;
    }
    // Neither access checks the index: callers index with constants or loop bounds.
    virtual const T& element(int index) const { return this->elements[index]; }
    virtual T& element(int index) { return this->elements[index]; }
    virtual void print(const std::string& prefix) const {
        std::cout << prefix << "Tuple:\n" << prefix << "\t[]\n";
    }
    // Declared last so the six operations keep their slots. Derived tuples
    // live in standard containers, which destroy them through this type.
    virtual ~QXTuple() = default;
};
