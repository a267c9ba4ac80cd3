// The model matrix stack of a render pass. Drawing code pushes, multiplies
// translation and rotation onto the top, uploads and pops; every push is
// paired with a pop. Nesting deeper than the 100 slots is not expected, but a
// runaway push (say from a very wide bone tree in a data file) must not write
// past the array: extra levels share one spare matrix and still pop in order.
#pragma once

#include <cstdint>

#include "engine/math/QXMat4.h"
#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"

struct QXMat4Stack {
    static constexpr int32_t capacity = 100;

    QXMat4 matrices[capacity];
    int32_t topIndex = 0;      // index of the current matrix; matrices[0] is the identity at start
    int32_t overflowDepth = 0; // pushes beyond the last slot, all sharing overflowMatrix
    QXMat4 overflowMatrix;

    QXMat4Stack();

    virtual void push(); // the new top is a copy of the old top
    virtual void pop();  // popping the bottom matrix does nothing

    QXMat4& top();
    const QXMat4& top() const;
    void translate(const QXTuple<4, float>& v); // top <- top * fromTranslation(v)
    void rotate(const QXTuple<4, float>& q);    // top <- top * fromQuaternion(q)
};
