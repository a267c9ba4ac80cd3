// The creeper's path step: the grid search of the AI base with no cell
// blocked (a creeper rolls at whatever stands in its way), and the stuck
// count that turns its step upward into a hop when it makes no progress.
// Cells are 30 units on world x and z, held to the 20 x 20 path maps.
#include "game/enemies/NUCreeper.h"

#include <cmath>   // Required for: std::floor, std::fabs
#include <cstring> // Required for: std::memset

#include "game/level/RYWorld.h"

namespace {

constexpr int32_t gridCells = RYWorld::pathGridSize;

// A coordinate's cell on the path maps; outside (and NaN) values land on
// the nearest edge cell, as for every enemy.
int32_t mapCellOf(float v) {
    const float cell = std::floor(v / VOIntelligence::cellSize);
    if (!(cell >= 0.0f)) return 0;
    if (cell >= static_cast<float>(gridCells)) return gridCells - 1;
    return static_cast<int32_t>(cell);
}

int32_t sign(int32_t v) {
    return (v > 0) - (v < 0);
}

} // namespace

QXVec4 NUCreeper::pathStep(const QXVec4& target) {
    // The maps are cleared as by every search; nothing is marked blocked.
    if (world) std::memset(world->pathGrid, 0, sizeof(world->pathGrid));

    // With no cell blocked every cell between start and goal is free, and
    // the breadth-first search's first move is the first direction of its
    // neighbour order that brings the start nearer the goal: x first when
    // the goal is farther off along z, z first otherwise.
    const int32_t dx = mapCellOf(target.x) - mapCellOf(position.x);
    const int32_t dz = mapCellOf(target.z) - mapCellOf(position.z);
    const int32_t spanX = dx < 0 ? -dx : dx, spanZ = dz < 0 ? -dz : dz;
    QXVec4 step(0.0f, 0.0f, 0.0f, 1.0f);
    if (spanX < spanZ) {
        if (dx != 0)
            step.x = static_cast<float>(sign(dx));
        else
            step.z = static_cast<float>(sign(dz));
    } else {
        if (dz != 0)
            step.z = static_cast<float>(sign(dz));
        else if (dx != 0)
            step.x = static_cast<float>(sign(dx));
    }

    if (stuckCounter == 0) lastPosition = QXVec4(position.x, position.y, position.z, 1.0f);
    if (std::fabs(lastPosition.x - position.x) < stuckDistance &&
        std::fabs(lastPosition.z - position.z) < stuckDistance) {
        // Held below the int limit: a creeper can be stuck for a whole game.
        if (stuckCounter < stuckSteps + 1) stuckCounter += 1;
        if (stuckCounter > stuckSteps) step.y = hopStep;
    } else {
        stuckCounter = 0;
    }
    return step;
}
