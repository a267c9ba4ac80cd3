// Screenshots of the game window as PNG files (libpng): the 800 x 600 front
// buffer, that is the frame the last swap showed, written top row first.
#pragma once

#include <string>

// False, with a console line, when the file cannot be written.
bool writeWindowScreenshot(const std::string& path);
