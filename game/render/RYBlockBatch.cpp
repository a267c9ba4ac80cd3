// Chunked block meshes. A chunk's signature sums one hash per block in the
// chunk or in the ring of cells around it (id, colour, cell, model), so a
// change next door, which may uncover a face, rebuilds it too. The sum does
// not depend on the order blocks are met in.
#include "game/render/RYBlockBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/model/QXOBJData.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"

namespace {

// Cells stay well inside 21 bits a side, so three pack into one key.
constexpr float placeLimit = 1.0e6f;
constexpr int64_t keyBias = int64_t{1} << 20;

// How close to a side of its cell every corner of a triangle must lie for
// the triangle to count as lying against that side. The generated blocks keep
// their recessed panels and emblems within this of the side; bevels lie
// against two sides (three at a corner).
constexpr float sideDepth = 1.5f;

// The 26 cells around a block, as bit (dx + 1) * 9 + (dy + 1) * 3 + (dz + 1).
constexpr uint32_t cellBit(int dx, int dy, int dz) {
    return uint32_t{1} << ((dx + 1) * 9 + (dy + 1) * 3 + (dz + 1));
}

// For a set of sides (bit 2 * axis for the positive side, 2 * axis + 1 for
// the negative), the cells that must hold blocks for whatever lies against
// all those sides to be shut in: every cell of the box those sides span
// around the block. Against one side that is the neighbour there; on a
// bevel, both neighbours and the cell across the edge.
uint32_t cellsShuttingIn(unsigned sides) {
    int low[3], high[3];
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = sides >> (2 * axis + 1) & 1u ? -1 : 0;
        high[axis] = sides >> (2 * axis) & 1u ? 1 : 0;
    }
    uint32_t cells = 0;
    for (int dx = low[0]; dx <= high[0]; ++dx)
        for (int dy = low[1]; dy <= high[1]; ++dy)
            for (int dz = low[2]; dz <= high[2]; ++dz)
                if (dx != 0 || dy != 0 || dz != 0) cells |= cellBit(dx, dy, dz);
    return cells;
}

uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

uint64_t cellKey(int64_t x, int64_t y, int64_t z) {
    return static_cast<uint64_t>(x + keyBias) << 42 | static_cast<uint64_t>(y + keyBias) << 21 |
           static_cast<uint64_t>(z + keyBias);
}

bool isUnturned(const RYBlock& block) {
    const QXQuat& q = block.orientation;
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
}

// The cell of a block at a finite, sane place; false otherwise.
bool cellOf(const RYBlock& block, int64_t cell[3]) {
    const float p[3] = {block.position.x, block.position.y, block.position.z};
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(p[i]) < placeLimit)) return false;
        cell[i] = static_cast<int64_t>(std::floor(p[i] / RYBlockBatch::cellSize));
    }
    return true;
}

} // namespace

void RYBlockBatch::resize(int32_t cellsX, int32_t cellsZ) {
    const int32_t wantX = (std::max(cellsX, 0) + chunkCells - 1) / chunkCells;
    const int32_t wantZ = (std::max(cellsZ, 0) + chunkCells - 1) / chunkCells;
    if (wantX == chunksX && wantZ == chunksZ) return;
    // The meshes are kept and rebuilt in their new places: GL buffers are
    // never freed, so dropping them would leave them behind.
    const size_t wanted = static_cast<size_t>(wantX) * static_cast<size_t>(wantZ);
    if (chunks.size() < wanted) chunks.resize(wanted);
    for (Chunk& chunk : chunks)
        chunk.known = false;
    chunksX = wantX;
    chunksZ = wantZ;
}

void RYBlockBatch::update(RYWorld& world, float shadowHalf) {
    cellsX = world.gridSize[0];
    cellsZ = world.gridSize[2];
    resize(cellsX, cellsZ);
    const size_t used = static_cast<size_t>(chunksX) * static_cast<size_t>(chunksZ);
    incoming.assign(used, Incoming());
    for (size_t i = 0; i < used; ++i)
        chunks[i].blocks.clear();
    loose.clear();
    const size_t tiles = static_cast<size_t>(std::max(cellsX, 0)) * std::max(cellsZ, 0);
    standing.assign(tiles, 0);

    for (const auto& entry : world.objects) {
        auto* block = dynamic_cast<RYBlock*>(entry.second);
        if (block == nullptr) continue;
        const QXOBJData* model = *blockModelSlot(block->colour);
        int64_t cell[3] = {0, 0, 0}; // cellOf leaves it as is for a block at no sane place
        if (!isUnturned(*block) || !cellOf(*block, cell) || cell[0] < 0 || cell[0] >= cellsX ||
            cell[2] < 0 || cell[2] >= cellsZ) {
            loose.push_back(block);
            continue;
        }
        if (model == nullptr) continue; // drawn as nothing, as a lone block would be
        const size_t home = static_cast<size_t>(cell[0] / chunkCells) * chunksZ +
                            static_cast<size_t>(cell[2] / chunkCells);
        chunks[home].blocks.push_back(block);
        if (cell[1] == 0) standing[static_cast<size_t>(cell[0] * cellsZ + cell[2])] = 1;
        const uint64_t hash = mix(
            mix(mix(mix(static_cast<uint64_t>(block->id)) ^ static_cast<uint64_t>(block->colour)) ^
                cellKey(cell[0], cell[1], cell[2])) ^
            reinterpret_cast<uintptr_t>(model));
        // Every chunk within one cell of the block: at most four.
        size_t touched[4];
        int count = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz) {
                const int64_t x = cell[0] + dx, z = cell[2] + dz;
                if (x < 0 || x >= cellsX || z < 0 || z >= cellsZ) continue;
                const size_t index = static_cast<size_t>(x / chunkCells) * chunksZ +
                                     static_cast<size_t>(z / chunkCells);
                if (std::find(touched, touched + count, index) == touched + count)
                    touched[count++] = index;
            }
        for (int i = 0; i < count; ++i) {
            incoming[touched[i]].sum += hash;
            incoming[touched[i]].count += 1;
        }
    }

    // The tiles whose whole neighbourhood has blocks standing on it.
    hiddenTiles.assign(tiles, 0);
    for (int32_t x = 1; x + 1 < cellsX; ++x)
        for (int32_t z = 1; z + 1 < cellsZ; ++z) {
            bool shut = true;
            for (int dx = -1; dx <= 1 && shut; ++dx)
                for (int dz = -1; dz <= 1 && shut; ++dz)
                    shut = standing[static_cast<size_t>((x + dx) * cellsZ + z + dz)] != 0;
            hiddenTiles[static_cast<size_t>(x * cellsZ + z)] = shut ? 1 : 0;
        }

    bool occupancyReady = false;
    for (size_t i = 0; i < used; ++i) {
        Chunk& chunk = chunks[i];
        const uint64_t signature = mix(incoming[i].sum ^ static_cast<uint64_t>(incoming[i].count));
        if (chunk.known && chunk.signature == signature) continue;
        if (!occupancyReady) {
            occupied.clear();
            for (size_t j = 0; j < used; ++j)
                for (const RYBlock* block : chunks[j].blocks) {
                    // Every block in a chunk had its cell found when it was sorted in.
                    int64_t cell[3] = {0, 0, 0};
                    cellOf(*block, cell);
                    occupied.insert(cellKey(cell[0], cell[1], cell[2]));
                }
            occupancyReady = true;
        }
        rebuild(chunk, shadowHalf);
        chunk.signature = signature;
        chunk.known = true;
        ++rebuilds;
    }
}

const std::vector<std::vector<uint8_t>>& RYBlockBatch::sidesOf(const QXOBJData& model) {
    auto found = sidesOfTriangle.find(&model);
    if (found != sidesOfTriangle.end()) return found->second;
    const QXOBJClientVertexDataSet& set = model.dataSet;
    const float half = cellSize / 2.0f;
    // Only a model that fits its cell can be shut in by its neighbours.
    bool fits = true;
    for (const QXOBJVertexData& vertex : set.vertices) {
        const float p[3] = {vertex.position.x, vertex.position.y, vertex.position.z};
        for (float c : p)
            fits = fits && std::fabs(c) <= half + 0.01f;
    }
    std::vector<std::vector<uint8_t>>& sides = sidesOfTriangle[&model];
    for (const QXOBJVertexBlock& block : set.blocks) {
        std::vector<uint8_t>& ofBlock = sides.emplace_back(block.indices.size() / 3, uint8_t{0});
        if (!fits) continue;
        for (size_t t = 0; t < ofBlock.size(); ++t) {
            unsigned against = 0x3fu;
            for (int k = 0; k < 3; ++k) {
                const size_t index = static_cast<size_t>(block.indices[3 * t + k]);
                if (index >= set.vertices.size()) {
                    against = 0;
                    break;
                }
                const QXVec4& p = set.vertices[index].position;
                const float c[3] = {p.x, p.y, p.z};
                for (int axis = 0; axis < 3; ++axis) {
                    if (c[axis] < half - sideDepth) against &= ~(1u << (2 * axis));
                    if (-c[axis] < half - sideDepth) against &= ~(1u << (2 * axis + 1));
                }
            }
            ofBlock[t] = static_cast<uint8_t>(against);
        }
    }
    return sides;
}

namespace {

// The shadow boxes' faces (six indices each, one normal per face) put in the
// order faces up, sides, faces down; their counts and heights noted.
void orderShadowFaces(RYBlockBatch::Chunk& chunk) {
    QXOBJClientVertexDataSet& shadow = chunk.shadow->dataSet;
    chunk.shadowUpIndices = chunk.shadowDownIndices = 0;
    chunk.shadowUpHighest = -std::numeric_limits<float>::infinity();
    chunk.shadowDownLowest = std::numeric_limits<float>::infinity();
    if (shadow.blocks.empty()) return;
    std::vector<int32_t>& indices = shadow.blocks[0].indices;
    const auto facing = [&](size_t face) {
        const QXOBJVertexData& corner = shadow.vertices[static_cast<size_t>(indices[6 * face])];
        return corner.normal.y > 0.5f ? 0 : corner.normal.y < -0.5f ? 2 : 1;
    };
    std::vector<int32_t> ordered;
    ordered.reserve(indices.size());
    for (int group = 0; group < 3; ++group)
        for (size_t face = 0; face < indices.size() / 6; ++face) {
            if (facing(face) != group) continue;
            const float height = shadow.vertices[static_cast<size_t>(indices[6 * face])].position.y;
            if (group == 0) {
                chunk.shadowUpIndices += 6;
                chunk.shadowUpHighest = std::max(chunk.shadowUpHighest, height);
            } else if (group == 2) {
                chunk.shadowDownIndices += 6;
                chunk.shadowDownLowest = std::min(chunk.shadowDownLowest, height);
            }
            ordered.insert(ordered.end(), indices.begin() + static_cast<ptrdiff_t>(6 * face),
                           indices.begin() + static_cast<ptrdiff_t>(6 * face + 6));
        }
    indices.swap(ordered);
}

} // namespace

void RYBlockBatch::rebuild(Chunk& chunk, float shadowHalf) {
    static const std::array<uint32_t, 64> shutInCells = [] {
        std::array<uint32_t, 64> cells{};
        for (unsigned against = 0; against < 64; ++against)
            cells[against] = cellsShuttingIn(against);
        return cells;
    }();
    if (chunk.lit == nullptr) chunk.lit = new QXOBJData();
    if (chunk.shadow == nullptr) chunk.shadow = new QXOBJData();
    QXOBJClientVertexDataSet& lit = chunk.lit->dataSet;
    QXOBJClientVertexDataSet& shadow = chunk.shadow->dataSet;
    lit.vertices.clear();
    lit.blocks.clear();
    shadow.vertices.clear();
    shadow.blocks.clear();
    // Which source material each mesh block holds, in order of first use.
    std::vector<std::pair<const QXOBJData*, size_t>> sources;

    float low[3] = {0.0f, 0.0f, 0.0f}, high[3] = {0.0f, 0.0f, 0.0f};
    for (size_t n = 0; n < chunk.blocks.size(); ++n) {
        const RYBlock& block = *chunk.blocks[n];
        const QXOBJData& model = **blockModelSlot(block.colour);
        const QXOBJClientVertexDataSet& from = model.dataSet;
        const std::vector<std::vector<uint8_t>>& sides = sidesOf(model);
        int64_t cell[3] = {0, 0, 0}; // found when the block was sorted into this chunk
        cellOf(block, cell);
        const float p[3] = {block.position.x, block.position.y, block.position.z};
        for (int i = 0; i < 3; ++i) {
            low[i] = n == 0 ? p[i] : std::min(low[i], p[i]);
            high[i] = n == 0 ? p[i] : std::max(high[i], p[i]);
        }

        // Which of the 26 cells around hold a block; the floor fills the
        // layer below the grid, where no camera looks from.
        uint32_t around = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    const int64_t x = cell[0] + dx, y = cell[1] + dy, z = cell[2] + dz;
                    const bool floor = y == -1 && x >= 0 && x < cellsX && z >= 0 && z < cellsZ;
                    if (floor || occupied.count(cellKey(x, y, z)) != 0)
                        around |= cellBit(dx, dy, dz);
                }
        bool shutIn[64];
        for (unsigned against = 0; against < 64; ++against)
            shutIn[against] = against != 0 && (shutInCells[against] & ~around) == 0;

        if (remap.size() < from.vertices.size()) {
            remap.resize(from.vertices.size());
            remapStamp.resize(from.vertices.size(), 0);
        }
        ++stamp;
        for (size_t b = 0; b < from.blocks.size(); ++b) {
            const std::vector<int32_t>& indices = from.blocks[b].indices;
            QXOBJVertexBlock* target = nullptr;
            for (size_t t = 0; t < sides[b].size(); ++t) {
                if (shutIn[sides[b][t]]) continue;
                if (target == nullptr) {
                    const std::pair<const QXOBJData*, size_t> source(&model, b);
                    auto at = std::find(sources.begin(), sources.end(), source);
                    if (at == sources.end()) {
                        sources.push_back(source);
                        lit.blocks.emplace_back(from.blocks[b].material);
                        at = sources.end() - 1;
                    }
                    target = &lit.blocks[static_cast<size_t>(at - sources.begin())];
                }
                for (int k = 0; k < 3; ++k) {
                    const size_t index = static_cast<size_t>(indices[3 * t + k]);
                    if (remapStamp[index] != stamp) {
                        QXOBJVertexData vertex = from.vertices[index];
                        vertex.position.x += p[0];
                        vertex.position.y += p[1];
                        vertex.position.z += p[2];
                        remap[index] = static_cast<int32_t>(lit.vertices.size());
                        remapStamp[index] = stamp;
                        lit.vertices.push_back(vertex);
                    }
                    target->indices.push_back(remap[index]);
                }
            }
        }
        unsigned closedSides = 0;
        for (int axis = 0; axis < 3; ++axis)
            for (int side = 0; side < 2; ++side) {
                int d[3] = {0, 0, 0};
                d[axis] = side == 0 ? 1 : -1;
                if (around & cellBit(d[0], d[1], d[2])) closedSides |= 1u << (2 * axis + side);
            }
        appendShadowBox(shadow, block.position, shadowHalf, closedSides);
    }

    orderShadowFaces(chunk);
    chunk.blockCount = static_cast<int32_t>(chunk.blocks.size());
    chunk.centre = QXVec4((low[0] + high[0]) / 2.0f, (low[1] + high[1]) / 2.0f,
                          (low[2] + high[2]) / 2.0f, 1.0f);
    // Half the span of the block centres, plus one block's own bounding sphere.
    chunk.radius = std::sqrt((high[0] - low[0]) * (high[0] - low[0]) +
                             (high[1] - low[1]) * (high[1] - low[1]) +
                             (high[2] - low[2]) * (high[2] - low[2])) /
                       2.0f +
                   cellSize * 0.9f;
    chunk.lit->uploadAssembled();
    chunk.shadow->uploadAssembled();
}
