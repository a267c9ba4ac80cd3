// Window screenshots; see RYScreenshot.h. GL rows run bottom-up, PNG rows
// top-down, so the rows are handed to libpng in reverse.
#include "game/tools/replay/RYScreenshot.h"

#include <GL/glew.h>
#include <png.h>

#include <cstdio>
#include <iostream>
#include <vector>

namespace {
constexpr int width = 800;
constexpr int height = 600;
} // namespace

bool writeWindowScreenshot(const std::string& path) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    glFinish();
    // The swap that ended the frame leaves the back buffer as it was drawn
    // with Mesa (the front buffer of an X window may not be readable at all).
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::cout << "Could Not Write Screenshot: " << path << std::endl;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        std::cout << "Could Not Write Screenshot: " << path << std::endl;
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = &pixels[static_cast<size_t>(height - 1 - y) * width * 3];
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}
