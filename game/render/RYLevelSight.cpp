// The sky, the silhouettes, the goal's beacon and the test that says which
// figures may need a silhouette; see RYLevelSight.h. They save nothing of the
// GL state but what they change, and put back the pass's own settings (depth
// test on, depth writes on, depth function GL_LESS, blending off).
#include "game/render/RYLevelSight.h"

#include <GL/glew.h>
#include <algorithm> // Required for: std::min, std::max, std::fill, std::swap
#include <cmath>     // Required for: std::fabs, std::isfinite, std::sqrt, std::atan2

#include "engine/math/QXQuat.h"
#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "game/level/RYMood.h"
#include "game/objects/RYGameObject.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsGrid.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/render/RYLevelPrograms.h"

void drawSky(const RYMood& mood, QXTransformations& transformations) {
    QXProgram* program = skyProgram();
    const QXOBJData* cube = qxLibrary.cubeBackgroundModel;
    if (program == nullptr || program->vertexLocation < 0 || cube == nullptr) return;
    program->use();
    transformations.bindMatrixLocations(*program);
    // The sky program reads its three colours from the material slots.
    QXOBJMaterialProperty sky;
    sky.ambientColor = mood.zenith;
    sky.diffuseColor = mood.horizon;
    sky.specularColor = mood.depths;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(transformations.view.position);
    transformations.uploadModelViewProjection();
    cube->drawWithMaterial(*program, sky);
    stack.pop();
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void drawSilhouette(RYGameObject& figure, QXTransformations& transformations, const QXVec4& tint) {
    QXProgram* program = silhouetteProgram();
    if (program == nullptr || program->vertexLocation < 0) return;
    program->use();
    transformations.bindMatrixLocations(*program);
    if (program->colorInputLocation >= 0)
        glUniform4f(program->colorInputLocation, tint.x, tint.y, tint.z, tint.w);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    figure.renderFigure(transformations, *program);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

namespace {

// The beacon's warm light, and its strength where nothing hides it and
// through what does: enough to find the goal, not to hide what is behind it.
const QXVec4 beaconColour(1.0f, 0.82f, 0.42f, 1.0f);
constexpr float beaconInSight = 0.55f;
constexpr float beaconThroughBlocks = 0.3f;
constexpr float goalHalfHeight = 15.0f; // the beacon rises from the block's top
// The sizes ry_beacon.vs stretches the unit quad to, in world units.
constexpr float beaconHalfWidth = 20.0f;
constexpr float beaconHeight = 540.0f;
// A goal out of view: a glow on the screen's edge, in normalised device
// coordinates (half its length along the edge, its depth into the screen).
constexpr float edgeGlowHalfLength = 0.3f;
constexpr float edgeGlowDepth = 0.42f;
constexpr float edgeGlowStrength = 1.1f;

// The beacon's quad in unit coordinates (ry_beacon.vs stretches it); built on
// first use, lives until exit.
QXOBJData* beaconQuad = nullptr;

QXOBJData* buildBeaconQuad() {
    auto* quad = new QXOBJData();
    QXOBJClientVertexDataSet& set = quad->dataSet;
    set.blocks.emplace_back(QXOBJMaterialProperty());
    const float corners[4][2] = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    for (const auto& corner : corners) {
        QXOBJVertexData vertex;
        vertex.position = QXVec4(corner[0], corner[1], 0.0f, 1.0f);
        vertex.normal = QXVec4(0.0f, 0.0f, 1.0f, 1.0f);
        set.vertices.push_back(vertex);
    }
    set.blocks[0].indices = {0, 1, 2, 0, 2, 3};
    quad->uploadAssembled();
    return quad;
}

// Whether a good length of the column shows well inside the view (a sliver
// on the screen's edge is easily missed): then the column itself shows where
// the goal is. Points are taken up its brighter lower three quarters.
bool columnInView(const QXVec4& base, const QXMat4& viewProjection) {
    constexpr int samples = 12;
    constexpr int enough = 3;      // a quarter of the samples
    constexpr float inside = 0.8f; // of the way from the screen's centre to its edge
    int seen = 0;
    for (int k = 0; k < samples; ++k) {
        const float rise = 0.75f * static_cast<float>(k) / (samples - 1);
        const QXVec4 clip =
            viewProjection.transform(QXVec4(base.x, base.y + rise * beaconHeight, base.z, 1.0f));
        const float edge = inside * clip.w;
        if (clip.w > 0.0f && std::fabs(clip.x) <= edge && std::fabs(clip.y) <= edge) ++seen;
    }
    return seen >= enough;
}

// For a goal out of view: the matrix that lays the beacon's quad on the
// screen's edge towards it, its foot on the edge and its light reaching in,
// in normalised device coordinates. False when no direction can be told.
bool edgeGlowMatrix(const QXVec4& base, const QXMat4& viewProjection, QXMat4& glow) {
    const QXVec4 clip = viewProjection.transform(base);
    // Behind the eye the projection turns over: the goal lies the other way.
    float dx = clip.x, dy = clip.y;
    if (clip.w < 0.0f) {
        dx = -dx;
        dy = -dy;
    }
    const float reach = std::max(std::fabs(dx), std::fabs(dy));
    if (!std::isfinite(reach) || reach <= 0.0f) return false;
    const float px = dx / reach, py = dy / reach; // on the screen's border
    // Outward normal and tangent of the edge reached.
    const bool side = std::fabs(dx) >= std::fabs(dy);
    const float nx = side ? (dx > 0.0f ? 1.0f : -1.0f) : 0.0f;
    const float ny = side ? 0.0f : (dy > 0.0f ? 1.0f : -1.0f);
    const float tx = -ny, ty = nx;
    for (float& e : glow.elements)
        e = 0.0f;
    // The quad's local x (stretched by beaconHalfWidth) runs along the edge,
    // its y (stretched by beaconHeight) from the edge inwards. Sizes are in
    // units of the screen's half height; across they are three fourths as
    // wide in device coordinates (the window is 4:3), so the glow keeps its
    // shape on every edge.
    glow.elements[0] = tx * 0.75f * edgeGlowHalfLength / beaconHalfWidth;
    glow.elements[1] = ty * edgeGlowHalfLength / beaconHalfWidth;
    glow.elements[4] = -nx * 0.75f * edgeGlowDepth / beaconHeight;
    glow.elements[5] = -ny * edgeGlowDepth / beaconHeight;
    glow.elements[12] = px;
    glow.elements[13] = py;
    glow.elements[15] = 1.0f;
    return true;
}

} // namespace

void drawGoalBeacons(const std::vector<QXVec4>& goals, QXTransformations& transformations) {
    if (goals.empty()) return;
    QXProgram* program = beaconProgram();
    if (program == nullptr || program->vertexLocation < 0) return;
    if (beaconQuad == nullptr) beaconQuad = buildBeaconQuad();
    program->use();
    transformations.bindMatrixLocations(*program);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE); // light adds to what is behind it
    const QXVec4& eye = transformations.view.position;
    QXMat4Stack& stack = transformations.matrixStack;
    const QXMat4 viewProjection(stack.top(), transformations.viewProjectionMatrix);
    QXOBJMaterialProperty light;
    light.ambientColor = beaconColour;
    for (const QXVec4& goal : goals) {
        const QXVec4 base(goal.x, goal.y + goalHalfHeight, goal.z, 1.0f);
        const float dx = eye.x - base.x, dz = eye.z - base.z;
        if (!std::isfinite(dx) || !std::isfinite(dz) || !std::isfinite(base.y)) continue;
        if (!columnInView(base, viewProjection)) {
            // Out of view (or on its very edge) the column cannot show: its
            // light gathers on the screen's edge towards the goal instead.
            QXMat4 glow;
            if (!edgeGlowMatrix(base, viewProjection, glow)) continue;
            glDisable(GL_DEPTH_TEST);
            glow.uploadUniform(program->modelViewProjectionMatrixLocation);
            light.ambientColor.w = edgeGlowStrength;
            beaconQuad->drawWithMaterial(*program, light);
            glEnable(GL_DEPTH_TEST);
            continue;
        }
        // The quad faces +z: turned by the eye's bearing, it faces the eye.
        const QXQuat facing(std::atan2(dx, dz), 0.0f, 1.0f, 0.0f);
        stack.push();
        stack.translate(base);
        stack.rotate(facing);
        transformations.uploadModelViewProjection();
        // Where something nearer covers the column, then where nothing does:
        // each pixel gets one of the two.
        glDepthFunc(GL_GREATER);
        light.ambientColor.w = beaconThroughBlocks;
        beaconQuad->drawWithMaterial(*program, light);
        glDepthFunc(GL_LEQUAL);
        light.ambientColor.w = beaconInSight;
        beaconQuad->drawWithMaterial(*program, light);
        stack.pop();
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

namespace {

// A line is walked in steps of half a cell; every cell within one of a step
// is looked at, which holds every block whose box (half a cell) the line can
// meet between two steps.
constexpr float walkStep = 15.0f;
constexpr float pointInset = 0.8f; // the sample points' share of the box's half sides

bool isBlock(int32_t kind) {
    return kind >= RYObjectKind::InertBlock && kind <= RYObjectKind::GoalBlock;
}

bool isMissile(int32_t kind) {
    return kind == RYObjectKind::BlockMissile || kind == RYObjectKind::DestroyMissile ||
           kind == RYObjectKind::RedMissile;
}

// The part of the segment from a to b inside the box low..high, as the
// fractions enter..leave of the way (the slab test); false when none is.
bool clipSegment(const QXVec4& a, const QXVec4& b, const QXVec4& low, const QXVec4& high,
                 float& enter, float& leave) {
    enter = 0.0f;
    leave = 1.0f;
    for (int c = 0; c < 3; ++c) {
        const float from = a.elements[c], along = b.elements[c] - from;
        if (std::fabs(along) < 1e-6f) {
            if (from < low.elements[c] || from > high.elements[c]) return false;
            continue;
        }
        float t0 = (low.elements[c] - from) / along, t1 = (high.elements[c] - from) / along;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

bool segmentMeetsBox(const QXVec4& a, const QXVec4& b, const QXVec4& low, const QXVec4& high) {
    float enter, leave;
    return clipSegment(a, b, low, high, enter, leave);
}

bool meetsObject(const QXVec4& a, const QXVec4& b, const QXVec4& at,
                 const RYPhysicalProperties& body) {
    return segmentMeetsBox(a, b, at + body.boxMin, at + body.boxMax);
}

// The cells looked at for the current line; a cell is looked at once per line.
std::vector<uint32_t> cellStamps;
uint32_t lineStamp = 0;

bool gridBlockMeets(const RYPhysicsGrid& grid, const QXVec4& from, const QXVec4& to) {
    if (cellStamps.size() != static_cast<size_t>(grid.cellCount))
        cellStamps.assign(static_cast<size_t>(std::max(grid.cellCount, 0)), 0u);
    if (++lineStamp == 0) {
        std::fill(cellStamps.begin(), cellStamps.end(), 0u);
        lineStamp = 1;
    }
    // Only the part of the line within a cell of the grid can meet a block
    // in it: the walk is as long as the grid is wide, however far the eye.
    QXVec4 low = grid.min, high = grid.max;
    for (int c = 0; c < 3; ++c) {
        low.elements[c] -= grid.cellSize;
        high.elements[c] += grid.cellSize;
    }
    float enter, leave;
    if (!clipSegment(from, to, low, high, enter, leave)) return false;
    const QXVec4 along = to - from;
    const float length =
        (leave - enter) * std::sqrt(along.x * along.x + along.y * along.y + along.z * along.z);
    const int steps = static_cast<int>(std::min(length / walkStep, 1.0e4f)) + 1;
    for (int s = 0; s <= steps; ++s) {
        const float t = enter + (leave - enter) * static_cast<float>(s) / static_cast<float>(steps);
        QXVec4 point = along;
        point *= t;
        const RYPhysicsCellIndex centre = grid.cellIndex(from + point);
        for (int di = -1; di <= 1; ++di)
            for (int dj = -1; dj <= 1; ++dj)
                for (int dk = -1; dk <= 1; ++dk) {
                    const int i = centre.i + di, j = centre.j + dj, k = centre.k + dk;
                    if (!grid.isValidIndex(i, j, k)) continue;
                    const size_t index = static_cast<size_t>((i * grid.ny + j) * grid.nz + k);
                    if (cellStamps[index] == lineStamp) continue;
                    cellStamps[index] = lineStamp;
                    const RYPhysicsCell& cell = grid.cells[index];
                    for (int n = 0; n < cell.size(); ++n) {
                        const RYPhysicsObject* body = cell.elements[n];
                        if (body && body->properties && isBlock(body->properties->kind) &&
                            meetsObject(from, to, body->position, *body->properties))
                            return true;
                    }
                }
    }
    return false;
}

} // namespace

bool figureMayBeHidden(const RYPhysicsGrid* grid, const std::vector<const RYGameObject*>& others,
                       const RYGameObject& figure, const QXVec4& eye, float drawnScale) {
    QXVec4 low = figure.position + figure.boxMin;
    QXVec4 high = figure.position + figure.boxMax;
    high.y = low.y + (high.y - low.y) * drawnScale;
    QXVec4 middle = low + high;
    middle *= 0.5f;
    QXVec4 half = high - low;
    half *= 0.5f * pointInset;
    for (const float value :
         {middle.x, middle.y, middle.z, half.x, half.y, half.z, eye.x, eye.y, eye.z})
        if (!std::isfinite(value)) return true;
    if (grid == nullptr || grid->cellCount <= 0 ||
        grid->cells.size() != static_cast<size_t>(grid->cellCount))
        return true;
    for (int corner = -1; corner < 8; ++corner) {
        QXVec4 point = middle;
        if (corner >= 0) {
            point.x += (corner & 1 ? 1.0f : -1.0f) * half.x;
            point.y += (corner & 2 ? 1.0f : -1.0f) * half.y;
            point.z += (corner & 4 ? 1.0f : -1.0f) * half.z;
        }
        for (const RYGameObject* other : others)
            if (other != &figure && !isMissile(other->kind) &&
                meetsObject(eye, point, other->position, *other))
                return true;
        if (gridBlockMeets(*grid, point, eye)) return true;
    }
    return false;
}
