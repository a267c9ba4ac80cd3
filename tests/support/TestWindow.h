// The shared window for tests that need OpenGL: the game's own 800 x 600
// double-buffered SDL window with GLEW, opened once per test process and kept
// until it exits. Tests run under Xvfb (Mesa llvmpipe) with SDL's dummy audio.
#pragma once

#include <vector>

namespace cellbreaker::test {

// Opens the window on first use and makes its GL context current. Fails the
// calling test (and returns false) when no display or no GL 2 is available.
bool openTestWindow();

// Reads one RGBA pixel of the back buffer; (0, 0) is the bottom-left corner.
struct Pixel {
    unsigned char r, g, b, a;
};
Pixel readPixel(int x, int y);
// The whole back buffer as RGB rows from the bottom, once drawing has finished.
std::vector<unsigned char> readWindowRGB();

} // namespace cellbreaker::test
