// The broad phase: a uniform grid of cubic cells over the world box, each a
// ring of the objects whose centre lies in it. Cell (i, j, k) is
// cells[(i * ny + j) * nz + k]; indices come from truncating toward zero, so
// positions just below min fall into index 0 and are still "valid".
#pragma once

#include <vector>

#include "engine/math/QXVec4.h"
#include "game/physics/QXCircularArray.h"

struct RYPhysicsObject;

using RYPhysicsCell = QXCircularArray<100, RYPhysicsObject*>;

struct RYPhysicsCellIndex {
    int i = 0, j = 0, k = 0;
};

struct RYPhysicsGrid {
    float cellSize = 30.0f;
    int nx = 0, ny = 0, nz = 0; // cells per axis
    int cellCount = 0;          // nx * ny * nz
    std::vector<RYPhysicsCell> cells;
    std::vector<int> usedCells; // indices of the cells binned into since the last clear
    QXVec4 min{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 max{0.0f, 0.0f, 0.0f, 1.0f};

    // Allocates every cell once; each axis gets ceil(extent / cellSize) cells.
    void build(const QXVec4& boundsMin, const QXVec4& boundsMax, float cellSize);
    // Far-away or NaN positions give indices far outside the grid (never
    // valid) instead of an undefined float-to-int conversion.
    RYPhysicsCellIndex cellIndex(const QXVec4& position) const;
    bool isValidCell(const QXVec4& position, int di, int dj, int dk) const;
    bool isValidIndex(int i, int j, int k) const;
    RYPhysicsCell& cellAt(int i, int j, int k); // each index clamped into the grid first
    void bin(const RYPhysicsCellIndex& index, RYPhysicsObject* object); // index must be valid
    void clearCells(); // empties the cells binned into; allocates nothing
    // Takes object out of every cell binned into since the last clear, keeping
    // the order of the others.
    void forget(const RYPhysicsObject* object);
};
