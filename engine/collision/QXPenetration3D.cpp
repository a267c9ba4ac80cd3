// Box-against-box penetration, axis by axis. On each axis the shallower of
// the two ways out (across B's lower face or across its upper face) is the
// one reported; a tie goes to the upper face.
#include "engine/collision/QXPenetration3D.h"

#include <cmath> // Required for: std::isnan

namespace {

// A NaN on only one end (a NaN box offset, say) would pass the comparisons
// below as an overlap through the other end, so it is ruled out first.
QXPenetration1D penetrateAxis(float aMin, float aMax, float bMin, float bMax) {
    QXPenetration1D result;
    float d1 = aMax - bMin; // how far A reaches past B's lower face
    float d2 = bMax - aMin; // how far B reaches past A's lower face
    if (std::isnan(d1) || std::isnan(d2)) return result;
    if (d2 > d1) {
        if (d1 >= 0.0f) {
            result.direction = 1;
            result.depth = d1;
        }
    } else if (d2 >= 0.0f) {
        result.direction = -1;
        result.depth = d2;
    }
    return result;
}

// Resolving along y is favoured unless another axis is more than this much
// shallower: boxes resting on a floor of blocks would otherwise snag on the
// seams between neighbouring blocks.
constexpr float verticalBias = 0.25f;

} // namespace

void QXPenetration3D::print(const std::string& prefix) const {
    std::cout << prefix << "Penetration 3D: \n";
    for (int i = 0; i < 3; ++i)
        elements[i].print(prefix + "\t");
    std::cout << prefix << "\tPenetration Exists: " << (exists ? "True" : "False") << "\n";
}

void penetrate(QXPenetration3D& result, const QXTuple<4, float>& positionA,
               const QXTuple<4, float>& boxMinA, const QXTuple<4, float>& boxMaxA,
               const QXTuple<4, float>& positionB, const QXTuple<4, float>& boxMinB,
               const QXTuple<4, float>& boxMaxB) {
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        result.elements[i] = penetrateAxis(
            positionA.element(i) + boxMinA.element(i), positionA.element(i) + boxMaxA.element(i),
            positionB.element(i) + boxMinB.element(i), positionB.element(i) + boxMaxB.element(i));
        if (result.elements[i].direction == 0) all = false;
    }
    result.exists = all;
    if (!all) return;

    QXTuple<3, QXPenetration1D> biased = result;
    biased.elements[1].depth -= verticalBias;
    result.axis = leastPenetrationAxis(biased);
}

int leastPenetrationAxis(const QXTuple<3, QXPenetration1D>& penetrations) {
    int least = 0;
    for (int i = 1; i < 3; ++i)
        if (penetrations.element(least).depth > penetrations.element(i).depth) least = i;
    return least;
}
