// Screenshots in the browser: the page has no file to write a PNG to, so the
// frame just drawn is read back (RGBA, GL's bottom row first) and handed to
// the page's Module.screenshot(path, pixels, width, height), which may send
// it on. The desktop declaration (RYScreenshot.h) is kept so the replay
// runner calls the same function in both builds.
#include "game/tools/replay/RYScreenshot.h"

#include <GL/glew.h>
#include <emscripten.h>

#include <vector>

bool writeWindowScreenshot(const std::string& path) {
    constexpr int width = 800;
    constexpr int height = 600;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Read in the frame that drew it: WebGL keeps the drawing only until the
    // page has shown it.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    EM_ASM(
        {
            if (Module.screenshot)
                Module.screenshot(UTF8ToString($0), HEAPU8.slice($1, $1 + $2 * $3 * 4), $2, $3);
        },
        path.c_str(), pixels.data(), width, height);
    return true;
}
