// The shadow stand-ins and the shadow boxes; see RYShadowStandIn.h.
#include "game/objects/RYShadowStandIn.h"

#include <algorithm> // Required for: std::min, std::max
#include <cmath>     // Required for: std::isfinite
#include <unordered_map>

#include "engine/model/QXOBJClientVertexDataSet.h"
#include "engine/model/QXOBJData.h"

namespace {

// The box's share of the bounds' half sides: about the box whose corners lie
// on an ellipsoid filling the bounds (1 / sqrt 3) and the one inside a
// cylinder (1 / sqrt 2), the two shapes the figures' parts come closest to.
constexpr float boundsShare = 0.65f;

// Built on first use, kept until exit; keyed by the model they stand in for,
// which lives as long.
std::unordered_map<const QXOBJData*, QXOBJData*> standIns;

} // namespace

void appendShadowBox(QXOBJClientVertexDataSet& set, const QXVec4& centre, const QXVec4& halves,
                     unsigned leftOut) {
    if (set.blocks.empty()) set.blocks.emplace_back(QXOBJMaterialProperty());
    const float middle[3] = {centre.x, centre.y, centre.z};
    for (int axis = 0; axis < 3; ++axis) {
        const int a = (axis + 1) % 3;
        const int b = (axis + 2) % 3;
        for (float sign : {1.0f, -1.0f}) {
            if (leftOut >> (2 * axis + (sign > 0.0f ? 0 : 1)) & 1u) continue;
            const size_t base = set.vertices.size();
            const float corners[4][2] = {
                {-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
            for (const auto& corner : corners) {
                float position[3] = {middle[0], middle[1], middle[2]};
                float normal[3] = {0.0f, 0.0f, 0.0f};
                position[axis] += sign * halves.elements[axis];
                position[a] += corner[0] * halves.elements[a];
                position[b] += corner[1] * halves.elements[b];
                normal[axis] = sign;
                QXOBJVertexData vertex;
                vertex.position = QXVec4(position[0], position[1], position[2], 1.0f);
                vertex.normal = QXVec4(normal[0], normal[1], normal[2], 1.0f);
                set.vertices.push_back(vertex);
            }
            // (a, b) corners run counter-clockwise seen from +axis; flip for -axis.
            const int order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
            for (int k : order[sign > 0.0f ? 0 : 1])
                set.blocks[0].indices.push_back(static_cast<int32_t>(base) + k);
        }
    }
}

bool shadowStandInBox(const QXOBJClientVertexDataSet& model, QXVec4& centre, QXVec4& halves) {
    if (model.vertices.empty()) return false;
    QXVec4 low = model.vertices.front().position;
    QXVec4 high = low;
    for (const QXOBJVertexData& vertex : model.vertices)
        for (int c = 0; c < 3; ++c) {
            low.elements[c] = std::min(low.elements[c], vertex.position.elements[c]);
            high.elements[c] = std::max(high.elements[c], vertex.position.elements[c]);
        }
    QXVec4 half(0.0f, 0.0f, 0.0f, 1.0f);
    centre = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c) {
        centre.elements[c] = 0.5f * (low.elements[c] + high.elements[c]);
        half.elements[c] = 0.5f * (high.elements[c] - low.elements[c]);
        // A NaN in a model must not reach the box: it would cover everything.
        if (!std::isfinite(centre.elements[c]) || !std::isfinite(half.elements[c])) return false;
    }
    halves = QXVec4(half.x * boundsShare, half.y * boundsShare, half.z * boundsShare, 1.0f);
    return true;
}

const QXOBJData* shadowStandIn(const QXOBJData* model) {
    if (model == nullptr) return nullptr;
    const auto found = standIns.find(model);
    if (found != standIns.end()) return found->second;
    // A model not read yet is asked again next time: it may be read later.
    QXVec4 centre, halves;
    if (!shadowStandInBox(model->dataSet, centre, halves)) return nullptr;
    auto* box = new QXOBJData();
    appendShadowBox(box->dataSet, centre, halves);
    box->uploadAssembled();
    standIns.emplace(model, box);
    return box;
}
