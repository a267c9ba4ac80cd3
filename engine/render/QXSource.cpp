// Shader source lines; see QXSource.h.
#include "engine/render/QXSource.h"

#include "engine/text/QXPreprocessor.h"

void QXSource::load(const std::string& path) {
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
