// fileExists through stat(2); see QXFileSystem.h.
#include "engine/text/QXFileSystem.h"

#include "engine/text/QXHostPath.h"

#include <sys/stat.h> // Required for: stat()

bool fileExists(std::string path) {
    struct stat status;
    return stat(toHostPath(path).c_str(), &status) == 0;
}
