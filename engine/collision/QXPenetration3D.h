// The axis-by-axis overlap of two axis-aligned boxes (elements x, y, z) and
// the axis to separate them along. A box is a position plus min and max
// offsets from it; only x, y and z are read. The separating axis favours y:
// its depth counts 0.25 less when choosing, so objects settle onto what they
// stand on instead of sliding off its edge.
#pragma once

#include "engine/collision/QXPenetration1D.h"
#include "engine/math/QXTuple.h"

struct QXPenetration3D : QXTuple<3, QXPenetration1D> {
    bool exists = false; // all three axes overlap
    int axis = 0;        // 0, 1 or 2: the axis of least (biased) depth; set only when exists

    // prefix "Penetration 3D: ", each axis printed with prefix + "\t", then
    // prefix "\tPenetration Exists: True" or "False".
    void print(const std::string& prefix) const override;
};

// Box A (positionA + [boxMinA, boxMaxA]) against box B. A NaN on an axis
// counts as no overlap there.
void penetrate(QXPenetration3D& result, const QXTuple<4, float>& positionA,
               const QXTuple<4, float>& boxMinA, const QXTuple<4, float>& boxMaxA,
               const QXTuple<4, float>& positionB, const QXTuple<4, float>& boxMinB,
               const QXTuple<4, float>& boxMaxB);

// Index of the element with the smallest depth; ties go to the lower index.
int leastPenetrationAxis(const QXTuple<3, QXPenetration1D>& penetrations);
