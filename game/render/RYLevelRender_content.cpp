// The level content shared by the on-screen and the shadow passes, and the
// batched floor. Every model goes by the drawing protocol (push, translate,
// rotate, upload, draw, pop); the floor batch and the block chunks hold their
// models already placed in world units, so each is drawn with the
// untranslated top matrix. Block chunks (and the few blocks drawn alone) are
// culled against the pass's view volume and drawn nearest first, after the
// other objects; blocks have no side effects when drawn, unlike other
// objects' (animations, first-draw uploads), which are always drawn, in the
// shadow pass as their stand-ins. The shadow pass sends no chunk face that
// faces its light: the pass culls those anyway.
#include "game/render/RYLevelRender.h"

#include <GL/glew.h>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/QXQuat.h"
#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXProgram.h"
#include "game/assets/RYAssets.h"
#include "game/enemies/VOIntelligence.h"
#include "game/level/RYMood.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlastEffects.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYGameObject.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYParticlePool.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/render/RYBlockBatch.h"
#include "game/render/RYLevelSight.h"

float helpSymbolSpinAngle = 0.0f;

namespace {

constexpr float cellSize = 30.0f;
constexpr float spinStep = 0.01f; // radians per drawing of the content

// The lit pass leaves out the tiles blocks hide. The shadow pass draws the
// whole grid as one quad (the floor only receives, so it needs no grooves),
// so light passing between the shadow boxes still meets the floor.
RYFloorBatch floorBatch;
QXOBJData* shadowFloor = nullptr; // built on the first shadow pass; lives until exit
int32_t shadowFloorCells[2] = {0, 0};
RYBlockBatch blockBatch;
QXOBJData* shadowBox = nullptr; // built on the first shadow pass; lives until exit

// The silhouettes: the player's a bright cyan, an enemy's a warning red, each
// laid at a little over half strength on what hides it, so the hiding
// block's shape still reads. Enemies get one only within this many world
// units of the player (four cells), where the player has to watch them.
const QXVec4 playerSilhouette(0.1f, 0.85f, 1.0f, 0.75f);
const QXVec4 enemySilhouette(1.0f, 0.3f, 0.25f, 0.6f);
constexpr float enemySilhouetteRange = 120.0f;
// The sight test looks at an enemy's box scaled by this about its feet: the
// biggest any enemy is drawn (the Zealot).
constexpr float enemyDrawnScale = 1.6f;

// The figures the lit pass draws last, after everything that may hide them,
// and what besides the blocks may hide them; kept between frames so they
// stop allocating.
std::vector<std::pair<RYGameObject*, const QXVec4*>> lastFigures;
std::vector<const RYGameObject*> unbatchedObjects;
std::vector<QXVec4> goalPlaces; // the goal blocks' centres, for their beacons

// Half the side of the shadow box: well inside the block models' faces (at
// 15), so a block never shadows itself.
constexpr float shadowBoxHalf = 12.0f;
// A block's bounding sphere: its cell's half diagonal, with a margin.
constexpr float blockRadius = 27.0f;
constexpr float helpRadius = 16.0f; // the help symbol's, turning about its centre
// How far beyond the camera's view a caster's blurred shadow may still reach
// into it: the shadow map's texels are several units wide there.
constexpr float shadowRimMargin = 30.0f;

float distanceSquared(const QXVec4& a, const QXVec4& b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

// The view volume of a pass: six planes (a, b, c, d) of viewProjection * top
// with unit normals pointing inside. A sphere wholly outside one is not seen.
struct ViewVolume {
    float planes[6][4] = {};
    float depthRow[4] = {}; // clip w: the distance along the view direction

    explicit ViewVolume(const QXMat4& m) {
        for (int c = 0; c < 4; ++c)
            depthRow[c] = m.elements[4 * c + 3];
        for (int p = 0; p < 6; ++p) {
            const int row = p / 2;
            const float sign = p % 2 == 0 ? 1.0f : -1.0f;
            for (int c = 0; c < 4; ++c)
                planes[p][c] = m.elements[4 * c + 3] + sign * m.elements[4 * c + row];
            const float length =
                std::sqrt(planes[p][0] * planes[p][0] + planes[p][1] * planes[p][1] +
                          planes[p][2] * planes[p][2]);
            // A degenerate plane (a broken camera) must not hide anything.
            for (int c = 0; c < 4; ++c)
                planes[p][c] =
                    length > 0.0f && std::isfinite(length) ? planes[p][c] / length : 0.0f;
        }
    }

    // False only when the sphere is certainly outside; NaN positions are drawn.
    bool mayShow(const QXVec4& centre, float radius) const {
        for (const auto& plane : planes) {
            const float distance =
                plane[0] * centre.x + plane[1] * centre.y + plane[2] * centre.z + plane[3];
            if (distance < -radius) return false;
        }
        return true;
    }

    float depth(const QXVec4& point) const {
        return depthRow[0] * point.x + depthRow[1] * point.y + depthRow[2] * point.z + depthRow[3];
    }
};

// The block chunks and the loose blocks of one pass, nearest first: hidden
// fragments then fail the depth test before they are shaded. Kept between
// frames so they stop allocating.
std::vector<std::pair<float, const RYBlockBatch::Chunk*>> visibleChunks;
std::vector<std::pair<float, RYBlock*>> visibleBlocks;

// Sorts entries nearest first; id or chunk order breaks ties, so the order is
// the same every frame. NaN depths (a block gone wild) are kept apart at the
// end: they would break the sort.
template <class Entry> void sortNearestFirst(std::vector<Entry>& entries) {
    const auto finite = std::stable_partition(entries.begin(), entries.end(),
                                              [](const Entry& e) { return !std::isnan(e.first); });
    std::stable_sort(entries.begin(), finite,
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
}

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

// Fills floor with cellsX x cellsZ copies of tile, each block's indices
// shifted to its copy, leaving out the tiles marked in hidden.
void buildFloor(QXOBJData& floor, const QXOBJData& tile, int32_t cellsX, int32_t cellsZ,
                const std::vector<uint8_t>& hidden) {
    const QXOBJClientVertexDataSet& from = tile.dataSet;
    QXOBJClientVertexDataSet& to = floor.dataSet;
    const size_t tileVertices = from.vertices.size();
    const size_t tiles = static_cast<size_t>(cellsX) * static_cast<size_t>(cellsZ);
    to.positionComponents = from.positionComponents;
    to.normalComponents = from.normalComponents;
    to.textureComponents = from.textureComponents;
    to.vertices.clear();
    to.blocks.clear();
    to.vertices.reserve(tileVertices * tiles);
    for (const QXOBJVertexBlock& block : from.blocks)
        to.blocks.emplace_back(block.material);
    for (int32_t x = 0; x < cellsX; ++x) {
        for (int32_t z = 0; z < cellsZ; ++z) {
            const size_t cell =
                static_cast<size_t>(x) * static_cast<size_t>(cellsZ) + static_cast<size_t>(z);
            if (cell < hidden.size() && hidden[cell]) continue;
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
    floor.uploadAssembled();
}

// The floor's top, cellsX x cellsZ cells from the origin at height 0, as one
// quad facing up, rebuilt in the same buffer when the grid changes.
void drawShadowFloor(int32_t cellsX, int32_t cellsZ, QXTransformations& transformations,
                     const QXProgram& program) {
    if (cellsX <= 0 || cellsZ <= 0) return;
    if (shadowFloor == nullptr || shadowFloorCells[0] != cellsX || shadowFloorCells[1] != cellsZ) {
        if (shadowFloor == nullptr) shadowFloor = new QXOBJData();
        QXOBJClientVertexDataSet& set = shadowFloor->dataSet;
        set.vertices.clear();
        set.blocks.clear();
        set.blocks.emplace_back(QXOBJMaterialProperty());
        const float x = cellSize * static_cast<float>(cellsX);
        const float z = cellSize * static_cast<float>(cellsZ);
        // Counter-clockwise seen from above.
        const float corners[4][2] = {{0.0f, z}, {x, z}, {x, 0.0f}, {0.0f, 0.0f}};
        for (const auto& corner : corners) {
            QXOBJVertexData vertex;
            vertex.position = QXVec4(corner[0], 0.0f, corner[1], 1.0f);
            vertex.normal = QXVec4(0.0f, 1.0f, 0.0f, 1.0f);
            set.vertices.push_back(vertex);
        }
        set.blocks[0].indices = {0, 1, 2, 0, 2, 3};
        shadowFloor->uploadAssembled();
        shadowFloorCells[0] = cellsX;
        shadowFloorCells[1] = cellsZ;
    }
    drawModelAt(shadowFloor, QXVec4(0.0f, 0.0f, 0.0f, 1.0f), nullptr, transformations, program);
}

// A closed box of half side half, centred on the origin, one flat normal per face.
QXOBJData* buildShadowBox(float half) {
    auto* box = new QXOBJData();
    appendShadowBox(box->dataSet, QXVec4(0.0f, 0.0f, 0.0f, 1.0f), half);
    box->uploadAssembled();
    return box;
}

} // namespace

void RYFloorBatch::draw(int32_t cellsX, int32_t cellsZ, const std::vector<uint8_t>& hidden,
                        QXTransformations& transformations, const QXProgram& program) {
    if (cellsX <= 0 || cellsZ <= 0 || DefaultTileModel == nullptr) return;
    // Rebuilt in the same buffer when the grid, the tile model or the hidden
    // tiles change: when a level loads or a block on the floor comes or goes.
    if (model == nullptr || this->cellsX != cellsX || this->cellsZ != cellsZ ||
        tileModel != DefaultTileModel || hiddenTiles != hidden) {
        if (model == nullptr) model = new QXOBJData();
        buildFloor(*model, *DefaultTileModel, cellsX, cellsZ, hidden);
        tintApplied = QXVec4(1.0f, 1.0f, 1.0f, 1.0f); // a new build has the tile's own colours
        this->cellsX = cellsX;
        this->cellsZ = cellsZ;
        tileModel = DefaultTileModel;
        hiddenTiles = hidden;
    }
    if (!tint.equals(tintApplied)) {
        // The batch's materials are the tile's, multiplied by the tint.
        const size_t blocks =
            std::min(model->dataSet.blocks.size(), tileModel->dataSet.blocks.size());
        for (size_t b = 0; b < blocks; ++b) {
            const QXOBJMaterialProperty& from = tileModel->dataSet.blocks[b].material;
            QXOBJMaterialProperty& to = model->dataSet.blocks[b].material;
            for (int c = 0; c < 3; ++c) {
                to.ambientColor.elements[c] = from.ambientColor.elements[c] * tint.elements[c];
                to.diffuseColor.elements[c] = from.diffuseColor.elements[c] * tint.elements[c];
            }
        }
        tintApplied = tint;
    }
    drawModelAt(model, QXVec4(0.0f, 0.0f, 0.0f, 1.0f), nullptr, transformations, program);
}

void drawLevelContent(RYWorld& world, QXTransformations& transformations, QXProgram& program,
                      RYContentPass pass, const QXTransformations* seenFrom) {
    transformations.matrixStack.push();
    const ViewVolume volume(
        QXMat4(transformations.matrixStack.top(), transformations.viewProjectionMatrix));
    const bool lightAtEye =
        pass == RYContentPass::Shadow && seenFrom != nullptr &&
        distanceSquared(seenFrom->view.position, transformations.view.position) < 1.0f;
    const ViewVolume cameraVolume(
        QXMat4(transformations.matrixStack.top(),
               (lightAtEye ? *seenFrom : transformations).viewProjectionMatrix));
    // A sphere whose shadow may show: in the pass's view and, for a light at
    // the eye, in the camera's, with a margin for the blurred shadow's rim.
    const auto mayCast = [&](const QXVec4& centre, float radius) {
        return volume.mayShow(centre, radius) &&
               (!lightAtEye || cameraVolume.mayShow(centre, radius + shadowRimMargin));
    };
    if (pass == RYContentPass::Shadow && shadowBox == nullptr)
        shadowBox = buildShadowBox(shadowBoxHalf);

    helpSymbolSpinAngle += spinStep;
    lastFigures.clear();
    unbatchedObjects.clear();
    goalPlaces.clear();
    for (const auto& entry : world.objects) {
        RYGameObject* object = entry.second;
        if (object == nullptr) continue;
        if (dynamic_cast<RYBlock*>(object) != nullptr) {
            if (object->kind == RYObjectKind::GoalBlock) goalPlaces.push_back(object->position);
            continue;
        }
        if (pass == RYContentPass::Lit) {
            unbatchedObjects.push_back(object);
            if (object == world.playerObject) {
                lastFigures.emplace_back(object, &playerSilhouette);
                continue;
            }
            if (world.playerObject != nullptr && dynamic_cast<VOIntelligence*>(object) != nullptr) {
                const QXVec4 away = object->position - world.playerObject->position;
                if (away.x * away.x + away.z * away.z <
                    enemySilhouetteRange * enemySilhouetteRange) {
                    lastFigures.emplace_back(object, &enemySilhouette);
                    continue;
                }
            }
        }
        if (pass == RYContentPass::Shadow)
            object->renderShadowCaster(transformations, program);
        else
            object->render(transformations, program);
    }

    blockBatch.update(world, shadowBoxHalf);
    visibleChunks.clear();
    for (int32_t i = 0; i < blockBatch.chunksX * blockBatch.chunksZ; ++i) {
        const RYBlockBatch::Chunk& chunk = blockBatch.chunks[static_cast<size_t>(i)];
        if (chunk.blockCount > 0 && mayCast(chunk.centre, chunk.radius))
            visibleChunks.emplace_back(volume.depth(chunk.centre), &chunk);
    }
    sortNearestFirst(visibleChunks);
    visibleBlocks.clear();
    for (RYBlock* block : blockBatch.loose)
        if (mayCast(block->position, blockRadius))
            visibleBlocks.emplace_back(volume.depth(block->position), block);
    sortNearestFirst(visibleBlocks);

    // Blocks and floor tiles are closed or face up, wound counter-clockwise
    // seen from outside: their far sides are dropped before rasterising. The
    // shadow pass keeps the far sides instead and drops the near ones: the
    // shadow boxes are open towards their neighbours (see RYBlockBatch.h).
    // The other models keep both sides drawn, as they were made for.
    glEnable(GL_CULL_FACE);
    if (pass == RYContentPass::Shadow) glCullFace(GL_FRONT);
    const QXVec4 origin(0.0f, 0.0f, 0.0f, 1.0f);
    const float lightHeight = transformations.view.position.y;
    for (const auto& entry : visibleChunks) {
        const RYBlockBatch::Chunk& chunk = *entry.second;
        if (pass == RYContentPass::Lit) {
            drawModelAt(chunk.lit, origin, nullptr, transformations, program);
            continue;
        }
        // The faces that face the light would be culled: they are not sent.
        int32_t first = 0;
        int32_t last = chunk.shadow->dataSet.blocks.empty()
                           ? 0
                           : chunk.shadow->dataSet.blocks[0].drawIndexCount;
        if (lightHeight > chunk.shadowUpHighest) first = chunk.shadowUpIndices;
        if (lightHeight < chunk.shadowDownLowest) last -= chunk.shadowDownIndices;
        transformations.uploadModelView();
        transformations.uploadModelViewProjection();
        chunk.shadow->drawPart(program, 0, first, last - first);
    }
    for (const auto& entry : visibleBlocks) {
        RYBlock* block = entry.second;
        if (pass == RYContentPass::Shadow)
            drawModelAt(shadowBox, block->position, &block->orientation, transformations, program);
        else
            block->render(transformations, program);
    }

    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    const QXQuat spin(helpSymbolSpinAngle, 0.0f, 1.0f, 0.0f);
    for (const RYHelpTrigger& trigger : world.helpTriggers)
        if (trigger.active && (pass == RYContentPass::Lit || mayCast(trigger.position, helpRadius)))
            drawModelAt(HelpSymbolModel, trigger.position, &spin, transformations, program);

    // The floor always covers the whole grid, whatever the level's own size.
    if (pass == RYContentPass::Shadow) {
        drawShadowFloor(world.gridSize[0], world.gridSize[2], transformations, program);
    } else {
        glEnable(GL_CULL_FACE);
        floorBatch.tint = moodAt(world.mood).floorTint;
        floorBatch.draw(world.gridSize[0], world.gridSize[2], blockBatch.hiddenTiles,
                        transformations, program);
        glDisable(GL_CULL_FACE);
    }

    // Enemies first, the player last: the player's silhouette then shows
    // through an enemy in front of it too.
    std::stable_sort(lastFigures.begin(), lastFigures.end(), [&](const auto& a, const auto& b) {
        return a.first != world.playerObject && b.first == world.playerObject;
    });
    // Only figures that something may hide get a silhouette: it costs a
    // second drawing of the whole figure, which shows nothing where the
    // figure is in sight.
    const RYPhysicsGrid* grid = world.physicsWorld ? &world.physicsWorld->grid : nullptr;
    for (const auto& figure : lastFigures) {
        const float drawnScale = figure.first == world.playerObject ? 1.0f : enemyDrawnScale;
        if (figureMayBeHidden(grid, unbatchedObjects, *figure.first, transformations.view.position,
                              drawnScale)) {
            drawSilhouette(*figure.first, transformations, *figure.second);
            program.use();
            transformations.bindMatrixLocations(program);
        }
        figure.first->render(transformations, program);
    }

    // The goal's light goes over the opaque content, through what hides it.
    if (pass == RYContentPass::Lit && !goalPlaces.empty()) {
        drawGoalBeacons(goalPlaces, transformations);
        program.use();
        transformations.bindMatrixLocations(program);
    }

    // Particles glow and live a second: their shadows would be specks under a
    // burst of hundreds, each as dear to draw as the particle itself.
    if (world.particlePool && pass == RYContentPass::Lit)
        drawParticles(*world.particlePool, transformations, program);
    // Chips and flashes are too small and short to shadow anything.
    if (pass == RYContentPass::Lit && world.blasts) world.blasts->render(transformations, program);

    transformations.matrixStack.pop();
}
