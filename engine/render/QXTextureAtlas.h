// Several small textures copied once into one, so that what shows them can
// be drawn in one call (QXScreenBatch) instead of one per texture: the
// screen font's glyphs, for instance. The copy is drawn on the GPU through a
// frame buffer object with the screen program, texel for texel, so the
// atlas holds exactly what the sources hold whatever file they came from.
// Each source keeps a gap of empty texels around it, so linear sampling at
// an edge of its region reads transparent black as it did at the edge of its
// own texture. Sources are not owned; the atlas texture lives until the
// process ends and is reused when the atlas is built again at the same size.
#pragma once

#include <vector>

#include "engine/render/QXTexture2D.h"

struct QXProgram;

struct QXTextureAtlas {
    struct Region {
        float s0 = 0.0f, t0 = 0.0f, s1 = 0.0f, t1 = 0.0f; // t0 the source's top row
        bool present = false;                             // false: the source was missing or empty
        // The part of the source that linear sampling can draw anything
        // from: its texels with alpha above 0 and one texel around them, as
        // fractions of the source's width and height (top 0). Drawing only
        // that part of a rectangle leaves the same pixels, as the rest adds
        // nothing when blended; left >= right where the source is clear.
        float inkLeft = 0.0f, inkTop = 0.0f, inkRight = 1.0f, inkBottom = 1.0f;
    };

    QXTexture2D texture;         // what the regions point into, once ready
    std::vector<Region> regions; // by source, in the order given to build

    // Copies the sources (null or empty ones get no region), reads the copy
    // back once to find each source's inked part, and remembers
    // them. False, with the atlas left empty, where no source is usable, the
    // sources do not fit in 1024 x 1024, GL gives no frame buffer object or
    // the copy cannot be made. The GL state the copy changes (frame
    // buffer, viewport, blending, clear colour, program) is restored.
    bool build(const std::vector<const QXTexture2D*>& sources, const QXProgram& program);
    // Whether the last build was of these very textures (same objects, same
    // GL names): a reload of the sources makes the atlas stale.
    bool builtFrom(const std::vector<const QXTexture2D*>& sources) const;
    bool ready() const { return built; }

private:
    std::vector<const QXTexture2D*> builtSources;
    std::vector<GLuint> builtIds;
    GLuint frameBuffer = 0; // made by the first build, kept for the next
    bool built = false;     // the last build succeeded
};
