// Backslash-to-host path mapping; see QXHostPath.h.
#include "engine/text/QXHostPath.h"

#include <algorithm>

std::string toHostPath(const std::string& path) {
    std::string host = path;
    std::replace(host.begin(), host.end(), '\\', '/');
    return host;
}
