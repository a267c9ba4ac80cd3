// The level tool's reading of one file; see RYLevelFileCheck.h. The reading
// itself is RYLevelCheck's, shared with the level editor.
#include "game/tools/leveltool/RYLevelFileCheck.h"

#include "game/tools/leveltool/RYLevelCheck.h"

int checkLevelFile(const std::string& path, std::ostream& out) {
    RYLevelCheck check;
    if (!check.read(path)) return -1;
    check.print(out);
    return static_cast<int>(check.report.warnings.size());
}
