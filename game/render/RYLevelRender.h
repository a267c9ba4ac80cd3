// The on-screen pass of a running level: the level content (objects, the
// spinning help symbols, the 20 x 20 floor, particles) lit by the scene's
// lights through its own perspective camera. Its begin first renders the
// shadow map of every switched-on light, so the lit pass reads maps of this
// frame; the content drawing is shared with the shadow pass (RYLevelShadow).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/QXVec4.h"
#include "engine/render/QXOnScreenDefaultRender.h"

struct QXOBJData;
struct QXProgram;
struct QXScene;
struct QXTransformations;
struct RYWorld;

// The help symbols' spin, radians; every drawing of the level content adds 0.01.
extern float helpSymbolSpinAngle;

// The floor as one vertex buffer holding every tile of the grid (built on
// first use from DefaultTileModel): drawn in one call instead of one per cell.
// Tiles that blocks hide wholly are left out. Draws nothing while the tile
// model is not loaded.
struct RYFloorBatch {
    int32_t cellsX = 0, cellsZ = 0;             // grid size the batch was built for
    const QXOBJData* tileModel = nullptr;       // the model the batch was built from
    std::vector<uint8_t> hiddenTiles;           // the tiles left out, x * cellsZ + z
    QXOBJData* model = nullptr;                 // the batched floor; owned, lives until exit
    QXVec4 tint{1.0f, 1.0f, 1.0f, 1.0f};        // multiplies the tile's colours when drawn
    QXVec4 tintApplied{1.0f, 1.0f, 1.0f, 1.0f}; // the tint the batch's materials carry

    // Draws the floor of cellsX x cellsZ tiles at height 0 into transformations,
    // without the tiles marked in hidden (x * cellsZ + z; shorter means shown).
    void draw(int32_t cellsX, int32_t cellsZ, const std::vector<uint8_t>& hidden,
              QXTransformations& transformations, const QXProgram& program);
};

// Which pass draws the content. Blocks outside the pass's view volume are
// skipped in both; the shadow pass draws each block as a plain box a little
// inside its cell, open towards the blocks around it, so no face of the block
// itself falls behind the box and shadows it, and only the outline counts.
enum class RYContentPass { Lit, Shadow };

// Draws the level content of world into transformations with program (already
// current, matrix locations bound), in the order objects, help symbols, floor,
// particles. Shared by the on-screen and the shadow passes; the shadow pass
// leaves the particles out and draws the figures' stand-ins. A shadow pass
// given the camera it lights for (seenFrom) whose light sits at that camera's
// eye also skips the blocks and help symbols out of the camera's view: a
// light at the eye casts every shadow straight away from the eye, so what the
// camera does not see shadows nothing it sees.
void drawLevelContent(RYWorld& world, QXTransformations& transformations, QXProgram& program,
                      RYContentPass pass = RYContentPass::Lit,
                      const QXTransformations* seenFrom = nullptr);

struct RYLevelRender : QXOnScreenDefaultRender {
    QXScene* scene = nullptr; // whose lights light the level; not owned
    RYWorld* world = nullptr; // what is drawn; not owned

    RYLevelRender(QXScene* scene = nullptr, RYWorld* world = nullptr)
        : scene(scene), world(world) {}

    // Shadow maps of the switched-on lights, then the base begin (window, clear).
    void begin() override;
    // prepare with the default program built for the lights that are on, then the level content
    void draw() override;

    // Runs QXSpotLight::renderShadowMap for every light of the scene that is on.
    void renderShadowMaps();
};
