// The sky, the silhouettes and the test that says which figures may need
// one; see RYLevelSight.h. Both save nothing of the
// GL state but what they change, and put back the pass's own settings (depth
// test on, depth writes on, depth function GL_LESS, blending off).
#include "game/render/RYLevelSight.h"

#include <GL/glew.h>
#include <algorithm> // Required for: std::min, std::max, std::fill, std::swap
#include <cmath>     // Required for: std::fabs, std::isfinite, std::sqrt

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
