// cellbreaker-level <file>: reads one level file with the game's own level
// interpreter into a real world (no display, GL or audio needed) and prints
// the report described in docs/level-format.md. Exit status: 0 clean, 1 the
// file has warnings, 2 wrong usage or a file that cannot be read.
#include "game/script/RYLevelFileReader.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/tools/leveltool/RYLevelReport.h"

#include <iostream> // Required for: std::cout, std::cerr
#include <sstream>
#include <string>
#include <vector>

namespace {

// Collects what the game writes on the console while the file is read, so
// that it can be listed with the report instead of running through it.
struct ConsoleCapture {
    std::ostringstream text;
    std::streambuf* saved;

    ConsoleCapture() : saved(std::cout.rdbuf(text.rdbuf())) {}
    ~ConsoleCapture() { std::cout.rdbuf(saved); }

    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(text.str());
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cellbreaker-level <level file>" << std::endl;
        return 2;
    }
    const std::string path = argv[1];

    // The same physics box and gravity as the game's level scene.
    RYPhysicsWorld physicsWorld;
    physicsWorld.configure(QXVec4(0.0f, -0.3f, 0.0f, 1.0f), QXVec4(0.0f, 0.0f, 0.0f, 1.0f),
                           QXVec4(600.0f, 600.0f, 600.0f, 1.0f));
    // The player as the game has it at start-up: id 0, added before the level.
    // The tool loads no animation data, so the character has no skeleton.
    RYMainCharacter player;
    RYWorld world;
    world.setUp(&physicsWorld, &player);
    world.addObject(&player);
    player.init(&physicsWorld, &world);
    RYLevelFileReader& reader = *world.levelFileReader;

    if (!reader.open(path)) {
        std::cerr << "cellbreaker-level: cannot read " << path << std::endl;
        return 2;
    }
    reader.close();

    RYLevelReport report(world);
    reader.listener = &report;
    std::vector<std::string> console;
    {
        ConsoleCapture capture;
        reader.readQuietly(path);
        console = capture.lines();
    }
    reader.listener = nullptr;
    report.finish();
    report.print(std::cout, reader.levelName, console);
    return report.warnings.empty() ? 0 : 1;
}
