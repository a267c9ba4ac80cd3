// A block: an immovable cube of exactly one 30-unit grid cell, centred in
// its cell, whose colour index decides its kind (and so what missiles and
// enemies do to it) and the shared model it is drawn with. Indices 0-8 come
// from the level script's colour words, 9 and 10 from missiles, 11 is unused.
#pragma once

#include <cstdint>

#include "game/objects/RYGameObject.h"

struct QXOBJData;

struct RYBlock : RYGameObject {
    static constexpr float cellSize = 30.0f;

    int32_t colour = 0;    // block colour index
    int32_t hitPoints = 1; // hits left before the block is set off
    bool exploded = false; // set off: about to explode or be removed; never reset

    // The block set-up: box of one cell, immovable, kind from the colour,
    // position snapped to its cell's centre, then the shared set-up steps.
    // Create, set position, RYWorld::addObject, then setUp.
    void setUp(RYPhysicsWorld* physicsWorld, int32_t colourIndex, RYWorld* world);
    void render(QXTransformations& transformations, QXProgram& program) override;
};

// The kind of a colour index; an index outside 0-11 is inert like grey.
int32_t blockKindForColour(int32_t colourIndex);
// The asset slot whose model blocks of this colour index are drawn with; an
// index outside 0-11 uses the default (grey) block model.
QXOBJData* const* blockModelSlot(int32_t colourIndex);
// The centre of the cell holding v on one axis: trunc(v / 30) * 30 + 15.
float snapToCellCentre(float v);
