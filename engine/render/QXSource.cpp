// Shader source lines; see QXSource.h.
#include "engine/render/QXSource.h"

#include <iostream>

#include "engine/text/QXFileSystem.h"
#include "engine/text/QXPreprocessor.h"

void QXSource::load(const std::string& path) {
    // The loader stays silent for a missing include; a missing shader itself
    // leaves a program that draws nothing, which should not go unexplained.
    if (!fileExists(path)) std::cout << "Could Not Open File: " << path << std::endl;
    loadPreprocessed(lines, path);
}

std::string QXSource::text() const {
    std::string joined;
    for (const std::string& line : lines) {
        joined += line;
        joined += '\n';
    }
    return joined;
}
