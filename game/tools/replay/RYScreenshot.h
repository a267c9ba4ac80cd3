// Screenshots of the game window as PNG files (libpng): the 800 x 600 frame
// the last swap showed, read from the back buffer, written top row first.
#pragma once

#include <string>

// False, with a console line, when the file cannot be written.
bool writeWindowScreenshot(const std::string& path);
