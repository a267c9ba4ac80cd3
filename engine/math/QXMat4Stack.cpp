// The model matrix stack. Past the last slot, pushes are counted instead of
// stored: all those levels share overflowMatrix, so drawing goes on (deep
// levels may inherit a sibling's transform) and pops still unwind in order.
#include "engine/math/QXMat4Stack.h"

QXMat4Stack::QXMat4Stack() {
    matrices[0].setIdentity();
    overflowMatrix.setIdentity();
}

void QXMat4Stack::push() {
    if (overflowDepth == 0 && topIndex < capacity - 1) {
        matrices[topIndex + 1] = matrices[topIndex];
        ++topIndex;
        return;
    }
    if (overflowDepth == 0) overflowMatrix = matrices[topIndex];
    ++overflowDepth;
}

void QXMat4Stack::pop() {
    if (overflowDepth > 0)
        --overflowDepth;
    else if (topIndex > 0)
        --topIndex;
}

QXMat4& QXMat4Stack::top() {
    return overflowDepth > 0 ? overflowMatrix : matrices[topIndex];
}

const QXMat4& QXMat4Stack::top() const {
    return overflowDepth > 0 ? overflowMatrix : matrices[topIndex];
}

void QXMat4Stack::translate(const QXTuple<4, float>& v) {
    QXMat4& current = top();
    current = QXMat4(QXMat4::fromTranslation(v), current);
}

void QXMat4Stack::rotate(const QXTuple<4, float>& q) {
    QXMat4& current = top();
    current = QXMat4(QXMat4::fromQuaternion(q), current);
}
