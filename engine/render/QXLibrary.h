// The engine library's program-wide state: the texture sampling sets, the
// white texture, the full-screen quad, the six shader programs of the passes and the two
// environment models. initializeLibrary fills it once, after the GL context
// exists; nothing in it is ever released.
#pragma once

#include <string>
#include <vector>

#include "engine/render/QXTexture2D.h"
#include "engine/render/QXTextureParameters.h"

struct QXOBJData;
struct QXProgram;

struct QXLibrary {
    // The program slots, in the order they are built and reported.
    enum ProgramSlot {
        HorizontalGaussianBlur,
        VerticalGaussianBlur,
        ScreenDebugDisplay,
        SpotLightShadowMapping,
        DefaultRender,
        ScreenRender,
        ProgramCount
    };

    QXTextureParameters clampParameters;        // shadow maps and blur targets
    QXTextureParameters clampNearestParameters; // shadow maps a GL cannot filter
    QXTextureParameters repeatParameters;       // images loaded from files
    // Material textures: mipmapped, each level read bilinearly (trilinear
    // blending between levels costs a software rasteriser dearly).
    QXTextureParameters mipmapClampParameters;
    QXTextureParameters mipmapRepeatParameters;
    // One white texel: what a material without a texture samples, so the lit
    // shaders can multiply by the texture whether there is one or not.
    QXTexture2D whiteTexture;
    // Corners of normalised device space, counter-clockwise from the lower left.
    float fullScreenQuad[8] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    QXProgram* programs[ProgramCount] = {}; // null before initializeLibrary
    QXOBJData* cubeBackgroundModel = nullptr;
    QXOBJData* objectMarkerModel = nullptr;
    // The default render program built for a set of lights only (bit i: entry
    // i of qx_spot_light may be on), made on first request; null entries are
    // not built yet. A software rasteriser shades every branch of a fragment
    // shader, so a light compiled in costs its full price even when it is off.
    QXProgram* defaultRenderVariants[16] = {};
    std::string root; // the root initializeLibrary was given

    QXProgram* horizontalGaussianBlurProgram() const { return programs[HorizontalGaussianBlur]; }
    QXProgram* verticalGaussianBlurProgram() const { return programs[VerticalGaussianBlur]; }
    QXProgram* screenDebugDisplayProgram() const { return programs[ScreenDebugDisplay]; }
    QXProgram* spotLightShadowMappingProgram() const { return programs[SpotLightShadowMapping]; }
    QXProgram* defaultRenderProgram() const { return programs[DefaultRender]; }
    QXProgram* screenRenderProgram() const { return programs[ScreenRender]; }
    // The default render program with only the lights of litEntries (bit i
    // for entry i; bits above the four entries are ignored) compiled in. Each
    // still obeys is_on, so it draws what the full program draws whenever the
    // lights outside litEntries are off. The full set is the full program;
    // null before initializeLibrary.
    QXProgram* defaultRenderProgramFor(unsigned litEntries);
};

extern QXLibrary qxLibrary;

// root is the library folder as data paths write it ("QXLibrary"); every
// library file is root followed directly by its piece ("\GLSL\...").
// Prints "INITIALIZING" and the program reports. Call it once: every call
// builds (and keeps) a new set of programs and models.
void initializeLibrary(std::string root);
// The files initializeLibrary(root) reads, in reading order: each program's
// vertex and fragment shader, then the two environment models.
std::vector<std::string> libraryFiles(const std::string& root);
