// The level content shared by the on-screen and the shadow passes, and the
// batched floor. Every model goes by the drawing protocol (push, translate,
// rotate, upload, draw, pop); the floor batch holds its tiles already placed
// in world units, so it is drawn once with the untranslated top matrix.
#include "game/level/RYLevelRender.h"

#include <type_traits>
#include <utility>

#include "engine/math/QXQuat.h"
#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYGameObject.h"
#include "game/objects/RYParticlePool.h"

float helpSymbolSpinAngle = 0.0f;

namespace {

constexpr float cellSize = 30.0f;
constexpr float spinStep = 0.01f; // radians per drawing of the content

RYFloorBatch floorBatch;

// The particle pool draws itself once its particles exist; until then the
// level has none to show.
template <class Pool, class = void> struct HasRender : std::false_type {};
template <class Pool>
struct HasRender<Pool, std::void_t<decltype(std::declval<Pool&>().render(
                           std::declval<QXTransformations&>(), std::declval<QXProgram&>()))>>
    : std::true_type {};

template <class Pool>
void drawParticles(Pool& pool, QXTransformations& transformations, QXProgram& program) {
    if constexpr (HasRender<Pool>::value)
        pool.render(transformations, program);
    else {
        (void)pool;
        (void)transformations;
        (void)program;
    }
}

void drawModelAt(const QXOBJData* model, const QXVec4& position, const QXQuat* rotation,
                 QXTransformations& transformations, const QXProgram& program) {
    transformations.matrixStack.push();
    transformations.matrixStack.translate(position);
    if (rotation) transformations.matrixStack.rotate(*rotation);
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (model) model->draw(program);
    transformations.matrixStack.pop();
}

// cellsX x cellsZ copies of tile, each block's indices shifted to its copy.
QXOBJData* buildFloor(const QXOBJData& tile, int32_t cellsX, int32_t cellsZ) {
    auto* floor = new QXOBJData();
    const QXOBJClientVertexDataSet& from = tile.dataSet;
    QXOBJClientVertexDataSet& to = floor->dataSet;
    const size_t tileVertices = from.vertices.size();
    const size_t tiles = static_cast<size_t>(cellsX) * static_cast<size_t>(cellsZ);
    to.positionComponents = from.positionComponents;
    to.normalComponents = from.normalComponents;
    to.textureComponents = from.textureComponents;
    to.vertices.reserve(tileVertices * tiles);
    for (const QXOBJVertexBlock& block : from.blocks)
        to.blocks.emplace_back(block.material);
    for (int32_t x = 0; x < cellsX; ++x) {
        for (int32_t z = 0; z < cellsZ; ++z) {
            const size_t base = to.vertices.size();
            for (QXOBJVertexData vertex : from.vertices) {
                vertex.position.x += cellSize * static_cast<float>(x);
                vertex.position.z += cellSize * static_cast<float>(z);
                to.vertices.push_back(vertex);
            }
            for (size_t b = 0; b < from.blocks.size(); ++b)
                for (int32_t index : from.blocks[b].indices)
                    to.blocks[b].indices.push_back(static_cast<int32_t>(base) + index);
        }
    }
    to.blockCount = static_cast<int32_t>(to.blocks.size());
    to.vertexCount = static_cast<int32_t>(to.vertices.size());
    to.finishBlocks();
    floor->upload();
    return floor;
}

} // namespace

void RYFloorBatch::draw(int32_t cellsX, int32_t cellsZ, QXTransformations& transformations,
                        const QXProgram& program) {
    if (cellsX <= 0 || cellsZ <= 0 || DefaultTileModel == nullptr) return;
    // Rebuilt only when the grid or the tile model changes, which the game
    // never does after start-up: the old batch is kept, as every GL object is.
    if (model == nullptr || this->cellsX != cellsX || this->cellsZ != cellsZ ||
        tileModel != DefaultTileModel) {
        model = buildFloor(*DefaultTileModel, cellsX, cellsZ);
        this->cellsX = cellsX;
        this->cellsZ = cellsZ;
        tileModel = DefaultTileModel;
    }
    drawModelAt(model, QXVec4(0.0f, 0.0f, 0.0f, 1.0f), nullptr, transformations, program);
}

void drawLevelContent(RYWorld& world, QXTransformations& transformations, QXProgram& program) {
    transformations.matrixStack.push();

    helpSymbolSpinAngle += spinStep;
    for (const auto& entry : world.objects)
        if (entry.second) entry.second->render(transformations, program);

    const QXQuat spin(helpSymbolSpinAngle, 0.0f, 1.0f, 0.0f);
    for (const RYHelpTrigger& trigger : world.helpTriggers)
        if (trigger.active)
            drawModelAt(HelpSymbolModel, trigger.position, &spin, transformations, program);

    // The floor always covers the whole grid, whatever the level's own size.
    floorBatch.draw(world.gridSize[0], world.gridSize[2], transformations, program);

    if (world.particlePool) drawParticles(*world.particlePool, transformations, program);

    transformations.matrixStack.pop();
}
