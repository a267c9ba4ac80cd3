// The editor's lines over the level; see RYEditorOverlay.h. Drawn with the
// fixed-function pipeline of the compatibility profile (no program current),
// which a few hundred lines a frame cost nothing; the state it changes is
// put back so the HUD pass after it starts as it always does.
#include "game/tools/editor/RYEditorOverlay.h"

#include <GL/glew.h>

#include <algorithm> // Required for: std::min, std::max

#include "engine/math/QXTransformations.h"

namespace {

constexpr float cell = 30.0f;

void box(float x0, float y0, float z0, float x1, float y1, float z1) {
    const float xs[2] = {x0, x1}, ys[2] = {y0, y1}, zs[2] = {z0, z1};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            glVertex3f(x0, ys[i], zs[j]);
            glVertex3f(x1, ys[i], zs[j]);
            glVertex3f(xs[i], y0, zs[j]);
            glVertex3f(xs[i], y1, zs[j]);
            glVertex3f(xs[i], ys[j], z0);
            glVertex3f(xs[i], ys[j], z1);
        }
}

// Script cell (x, y, z) spans world x 30x..30x+30, height 30z.., world z 30y...
void cellBox(int lx, int ly, int lz, int hx, int hy, int hz, float grow) {
    box(cell * static_cast<float>(lx) - grow, cell * static_cast<float>(lz) - grow,
        cell * static_cast<float>(ly) - grow, cell * static_cast<float>(hx + 1) + grow,
        cell * static_cast<float>(hz + 1) + grow, cell * static_cast<float>(hy + 1) + grow);
}

} // namespace

void RYEditorOverlay::draw(const QXTransformations& camera, const int cursor[3], bool marking,
                           const int mark[3]) {
    glUseProgram(0);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(camera.viewProjectionMatrix.elements);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // The grid a little above its layer's floor, so the floor does not hide it.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    const float height = cell * static_cast<float>(cursor[2]) + 0.4f;
    glColor4f(1.0f, 1.0f, 1.0f, 0.35f);
    glBegin(GL_LINES);
    for (int i = 0; i <= 20; ++i) {
        const float at = cell * static_cast<float>(i);
        glVertex3f(at, height, 0.0f);
        glVertex3f(at, height, 600.0f);
        glVertex3f(0.0f, height, at);
        glVertex3f(600.0f, height, at);
    }
    glEnd();

    glDisable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    if (marking) {
        glColor4f(0.3f, 1.0f, 0.4f, 0.9f);
        cellBox(std::min(mark[0], cursor[0]), std::min(mark[1], cursor[1]),
                std::min(mark[2], cursor[2]), std::max(mark[0], cursor[0]),
                std::max(mark[1], cursor[1]), std::max(mark[2], cursor[2]), 1.5f);
    }
    glColor4f(1.0f, 0.85f, 0.1f, 1.0f);
    cellBox(cursor[0], cursor[1], cursor[2], cursor[0], cursor[1], cursor[2], 0.5f);
    glEnd();
    glLineWidth(1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

void RYEditorOverlay::shade(float left, float bottom, float right, float top, float alpha) {
    glUseProgram(0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.0f, 0.0f, 0.0f, alpha);
    glBegin(GL_QUADS);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glVertex2f(left, top);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_DEPTH_TEST);
}
