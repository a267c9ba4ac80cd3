// The level tool's reading of one file; see RYLevelFileCheck.h.
#include "game/tools/leveltool/RYLevelFileCheck.h"

#include <iostream> // Required for: std::cout, whose lines the game writes while reading
#include <sstream>
#include <vector>

#include "game/level/RYWorld.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/script/RYLevelFileReader.h"
#include "game/tools/leveltool/RYLevelReport.h"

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

int checkLevelFile(const std::string& path, std::ostream& out) {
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

    if (!reader.open(path)) return -1;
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
    report.print(out, reader.levelName, console);
    return static_cast<int>(report.warnings.size());
}
