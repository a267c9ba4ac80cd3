// The level's blocks drawn in chunks of the grid: every chunk of 5 x 5 cell
// columns holds the blocks standing in it as one mesh per material, already
// placed in world units, and the same blocks as plain shadow boxes. A chunk
// is rebuilt only when a block in or next to it appears, goes or changes, so
// a level of a thousand blocks costs a few dozen draws instead of thousands.
// Whatever lies against a side of a block's cell is left out of the mesh
// when blocks fill the cells on that side (or the floor lies under it):
// touching blocks hide it from every side. The shadow boxes lose the faces
// towards such cells too: the shadow pass draws their far sides (it culls
// the sides facing the light), so a ray entering a box is stopped where it
// leaves the blocks as a whole.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/QXVec4.h"
#include "game/objects/RYShadowStandIn.h" // appendShadowBox, which the chunks build with

struct QXOBJClientVertexDataSet;
struct QXOBJData;
struct RYBlock;
struct RYWorld;

struct RYBlockBatch {
    static constexpr int32_t chunkCells = 5; // cell columns per chunk side
    static constexpr float cellSize = 30.0f;

    struct Chunk {
        bool known = false;                    // signature describes the mesh below
        uint64_t signature = 0;                // of the blocks in and around the chunk when built
        QXOBJData* lit = nullptr;              // the blocks' models, one block per material; owned
        QXOBJData* shadow = nullptr;           // one open plain box per block; owned
        QXVec4 centre{0.0f, 0.0f, 0.0f, 1.0f}; // bounding sphere of the blocks
        float radius = 0.0f;
        int32_t blockCount = 0;
        // The shadow mesh holds its faces up first and its faces down last,
        // so a light above every face up (or below every face down) can skip
        // them in one draw: they face it, and the shadow pass culls those.
        int32_t shadowUpIndices = 0;
        int32_t shadowDownIndices = 0;
        float shadowUpHighest = 0.0f;  // height of the highest face up
        float shadowDownLowest = 0.0f; // height of the lowest face down
        std::vector<RYBlock*> blocks;  // this frame's blocks standing in the chunk
    };

    int32_t chunksX = 0, chunksZ = 0;
    std::vector<Chunk> chunks;
    // Blocks the chunks cannot hold (turned, outside the grid, not at a
    // finite place): drawn one by one, as any model.
    std::vector<RYBlock*> loose;
    // The floor tiles that blocks hide wholly (x * cellsZ + z): a block stands
    // on the tile and on all eight around it, so every seam near it is shut.
    std::vector<uint8_t> hiddenTiles;
    int64_t rebuilds = 0; // chunk meshes built since start-up

    // Sorts the world's blocks into chunks and rebuilds the chunks whose
    // blocks changed. shadowHalf is the half side of each block's shadow box.
    void update(RYWorld& world, float shadowHalf);

private:
    struct Incoming {
        uint64_t sum = 0;
        int32_t count = 0;
    };
    std::vector<Incoming> incoming;        // signatures being summed this frame
    std::vector<uint8_t> standing;         // tiles with a block on them this frame
    std::unordered_set<uint64_t> occupied; // cells of every chunked block, for hidden faces
    // Per model, per material block, per triangle: the sides of the cell the
    // triangle lies against (bit 2 * axis positive, 2 * axis + 1 negative).
    // Blocks in every cell those sides face shut it in, and it is left out.
    std::unordered_map<const QXOBJData*, std::vector<std::vector<uint8_t>>> sidesOfTriangle;
    int32_t cellsX = 0, cellsZ = 0; // the grid of this update
    std::vector<int32_t> remap;     // source vertex -> mesh vertex, for one block
    std::vector<uint32_t> remapStamp;
    uint32_t stamp = 0;

    void resize(int32_t cellsX, int32_t cellsZ);
    void rebuild(Chunk& chunk, float shadowHalf);
    const std::vector<std::vector<uint8_t>>& sidesOf(const QXOBJData& model);
};
