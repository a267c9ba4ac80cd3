// One level file through the interpreter with the report listening; see
// RYLevelCheck.h.
#include "game/tools/leveltool/RYLevelCheck.h"

#include <iostream> // Required for: std::cout, whose lines the game prints while reading
#include <sstream>

#include "game/script/RYLevelFileReader.h"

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

RYLevelCheck::RYLevelCheck() {
    // The same physics box and gravity as the game's level scene.
    physicsWorld.configure(QXVec4(0.0f, -0.3f, 0.0f, 1.0f), QXVec4(0.0f, 0.0f, 0.0f, 1.0f),
                           QXVec4(600.0f, 600.0f, 600.0f, 1.0f));
    // The player as the game has it at start-up: id 0, added before the level.
    // No animation data is loaded here, so the character has no skeleton.
    world.setUp(&physicsWorld, &player);
    world.addObject(&player);
    player.init(&physicsWorld, &world);
}

bool RYLevelCheck::read(const std::string& path) {
    RYLevelFileReader& reader = *world.levelFileReader;
    if (!reader.open(path)) return false;
    reader.close();
    reader.listener = &report;
    {
        ConsoleCapture capture;
        reader.readQuietly(path);
        consoleLines = capture.lines();
    }
    reader.listener = nullptr;
    report.finish();
    levelName = reader.levelName;
    return true;
}

void RYLevelCheck::print(std::ostream& out) const {
    report.print(out, levelName, consoleLines);
}
