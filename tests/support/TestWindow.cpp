// Shared test window; see TestWindow.h.
#include "tests/support/TestWindow.h"

#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

namespace cellbreaker::test {

bool openTestWindow() {
    static bool opened = false;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Connecting to a freshly started Xvfb now and then fails while it is
        // busy accepting many test processes at once; a few retries ride that out.
        for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
            if (attempt > 0) {
                SDL_Quit();
                SDL_Delay(200);
            }
            opened = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == 0 &&
                     SDL_SetVideoMode(800, 600, 32, SDL_OPENGL | SDL_DOUBLEBUF) != nullptr &&
                     glewInit() == GLEW_OK && GLEW_VERSION_2_0;
        }
    }
    EXPECT_TRUE(opened) << "no OpenGL 2 window: run the tests under xvfb-run";
    return opened;
}

Pixel readPixel(int x, int y) {
    Pixel pixel{};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

std::vector<unsigned char> readWindowRGB() {
    std::vector<unsigned char> pixels(800 * 600 * 3);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace cellbreaker::test
