// Shared pieces of the rendering tests: fixture and scratch files named by
// data paths (backslashes, relative to the run directory, as the game names
// its files), the engine library started once per process with its console
// output kept, models drawn by the game's drawing protocol, and pixel reads.
#pragma once

#include <GL/glew.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "tests/support/ScratchFiles.h"
#include "tests/support/TestWindow.h"

namespace cellbreaker::test {

inline std::string renderFixture(const std::string& name) {
    return dataPathOf(std::filesystem::path(CELLBREAKER_SOURCE_DIR) /
                      "tests/engine/render/fixtures" / name);
}

// Opens the window and runs initializeLibrary("QXLibrary") once per process;
// returns what it printed. False from the window aborts the calling test.
inline const std::string& startLibrary() {
    static std::string output;
    static bool started = false;
    if (!started && openTestWindow()) {
        started = true;
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        output = testing::internal::GetCapturedStdout();
    }
    return output;
}

// The drawing protocol of every model: push, translate, upload, draw, pop.
inline void drawModelAt(QXTransformations& transformations, const QXOBJData& model,
                        const QXProgram& program, float x, float y, float z) {
    transformations.matrixStack.push();
    transformations.matrixStack.translate(QXVec4(x, y, z, 1.0f));
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    model.draw(program);
    transformations.matrixStack.pop();
}

// The window pixel that a world point projects to through transformations.
struct ScreenPoint {
    int x, y;
};
inline ScreenPoint projectToWindow(const QXTransformations& transformations, float x, float y,
                                   float z) {
    const QXVec4 clip = transformations.viewProjectionMatrix.transform(QXVec4(x, y, z, 1.0f));
    return {static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * transformations.screenWidth),
            static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * transformations.screenHeight)};
}

// The texture's level 0 as floats, channels per texel as format says.
inline std::vector<float> readTexture(GLuint id, GLenum format, int texels, int channels) {
    std::vector<float> values(static_cast<size_t>(texels) * channels);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_FLOAT, values.data());
    return values;
}

} // namespace cellbreaker::test
