// Grid indexing for the broad phase. Indices are truncated toward zero (so a
// position up to one cell below min still maps to index 0), and every float
// is bounded before it becomes an int: a runaway object far outside the world
// must land in an invalid cell, not in undefined behaviour.
#include "game/physics/RYPhysicsGrid.h"

#include <cmath> // Required for: std::ceil, std::trunc

namespace {

// Far beyond any grid, yet small enough that index + offset cannot overflow.
constexpr float farIndex = 1.0e9f;

int truncateIndex(float quotient) {
    if (!(quotient > -farIndex)) return -static_cast<int>(farIndex); // NaN lands here too
    if (quotient > farIndex) return static_cast<int>(farIndex);
    return static_cast<int>(std::trunc(quotient));
}

int cellsAlong(float extent, float cellSize) {
    float cells = std::ceil(extent / cellSize);
    if (!(cells > 0.0f)) return 0;
    // A grid is a few thousand cells; a nonsense box must not allocate the machine away.
    if (cells > 1000.0f) return 1000;
    return static_cast<int>(cells);
}

int clampIndex(int index, int n) {
    if (index < 0) return 0;
    if (index > n - 1) return n - 1;
    return index;
}

} // namespace

void RYPhysicsGrid::build(const QXVec4& boundsMin, const QXVec4& boundsMax, float cellSize) {
    this->cellSize = cellSize;
    nx = cellsAlong(boundsMax.x - boundsMin.x, cellSize);
    ny = cellsAlong(boundsMax.y - boundsMin.y, cellSize);
    nz = cellsAlong(boundsMax.z - boundsMin.z, cellSize);
    cellCount = nx * ny * nz;
    cells.assign(static_cast<size_t>(cellCount), RYPhysicsCell());
    usedCells.clear();
    usedCells.reserve(static_cast<size_t>(cellCount)); // at most every cell once per step
    min.assignPoint(boundsMin);
    max.assignPoint(boundsMax);
}

RYPhysicsCellIndex RYPhysicsGrid::cellIndex(const QXVec4& position) const {
    RYPhysicsCellIndex index;
    index.i = truncateIndex((position.x - min.x) / cellSize);
    index.j = truncateIndex((position.y - min.y) / cellSize);
    index.k = truncateIndex((position.z - min.z) / cellSize);
    return index;
}

bool RYPhysicsGrid::isValidIndex(int i, int j, int k) const {
    return i >= 0 && i < nx && j >= 0 && j < ny && k >= 0 && k < nz;
}

bool RYPhysicsGrid::isValidCell(const QXVec4& position, int di, int dj, int dk) const {
    RYPhysicsCellIndex index = cellIndex(position);
    return isValidIndex(index.i + di, index.j + dj, index.k + dk);
}

RYPhysicsCell& RYPhysicsGrid::cellAt(int i, int j, int k) {
    i = clampIndex(i, nx);
    j = clampIndex(j, ny);
    k = clampIndex(k, nz);
    return cells[static_cast<size_t>((i * ny + j) * nz + k)];
}

void RYPhysicsGrid::bin(const RYPhysicsCellIndex& index, RYPhysicsObject* object) {
    const int n = (index.i * ny + index.j) * nz + index.k;
    RYPhysicsCell& cell = cells[static_cast<size_t>(n)];
    if (cell.count == 0) usedCells.push_back(n);
    cell.add(object);
}

// Only the cells filled since the last clear are touched: a level fills a
// few hundred of the 8000 cells, and walking all of them would be most of a step.
void RYPhysicsGrid::forget(const RYPhysicsObject* object) {
    for (int n : usedCells) {
        RYPhysicsCell& cell = cells[static_cast<size_t>(n)];
        const int size = cell.size();
        const int oldest = cell.count - size; // the ring holds the latest `size` additions
        RYPhysicsObject* kept[RYPhysicsCell::capacity];
        int keptCount = 0;
        for (int a = 0; a < size; ++a) {
            RYPhysicsObject* item = cell.elements[(oldest + a) % RYPhysicsCell::capacity];
            if (item != object) kept[keptCount++] = item;
        }
        if (keptCount == size) continue;
        cell.clear();
        for (int a = 0; a < keptCount; ++a)
            cell.add(kept[a]);
    }
}

void RYPhysicsGrid::clearCells() {
    for (int n : usedCells)
        cells[static_cast<size_t>(n)].clear();
    usedCells.clear();
}
