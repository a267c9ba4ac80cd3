// cellbreaker-replay: plays a replay file through the real game as fast as
// the machine allows and verifies it. Usage and the file format are in
// docs/replay-format.md; run it from the game's run directory.
#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/QXRenderScaleController.h"
#include "engine/text/QXHostPath.h"
#include "game/replay/RYReplay.h"
#include "game/script/RYLevelPack.h"
#include "game/tools/replay/RYPackSolution.h"
#include "game/tools/replay/RYReplayRunner.h"
#include "game/tools/replay/RYScreenLayerTimes.h"

namespace {

void usage() {
    std::cout
        << "usage: cellbreaker-replay [--no-render] [--shots-only] [--render-from F] [--state]\n"
           "                          [--quiet] [--check-gl] [--seed N] [--frames N]\n"
           "                          [--level-list FILE] [--pack DIR [--pack-level N]]\n"
           "                          [--memory-at N,N...]\n"
           "                          [--write-hashes FILE] [--empty-frames N]\n"
           "                          [--screen-frames N [--screen-shots DIR]]\n"
           "                          [--render-scale S|auto] REPLAY"
        << std::endl;
}

bool wholeNumber(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

} // namespace

int main(int argc, char** argv) {
    RYReplayOptions options;
    std::string replayPath;
    int32_t screenFrames = 0; // --screen-frames: each 2D element timed after the replay
    std::string screenShots;  // --screen-shots: and pictured in this folder
    int32_t packLevel = 0;    // --pack-level: the pack's level (from 1) the replay plays
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long value = 0;
        if (arg == "--no-render")
            options.render = false;
        else if (arg == "--render-from" && hasValue &&
                 wholeNumber(argv[i + 1], 0, RYReplay::maxFrames, value)) {
            options.renderFrom = static_cast<int32_t>(value);
            ++i;
        } else if (arg == "--state")
            options.printState = true;
        else if (arg == "--quiet")
            options.quiet = true;
        else if (arg == "--check-gl")
            options.checkGL = true;
        else if (arg == "--shots-only")
            options.shotsOnly = true;
        else if (arg == "--seed" && hasValue && wholeNumber(argv[i + 1], 0, UINT32_MAX, value)) {
            options.seedOverride = value;
            ++i;
        } else if (arg == "--frames" && hasValue &&
                   wholeNumber(argv[i + 1], 0, RYReplay::maxFrames, value)) {
            options.framesOverride = static_cast<int32_t>(value);
            ++i;
        } else if (arg == "--empty-frames" && hasValue &&
                   wholeNumber(argv[i + 1], 0, RYReplay::maxFrames, value)) {
            options.emptyFrames = static_cast<int32_t>(value);
            ++i;
        } else if (arg == "--screen-frames" && hasValue &&
                   wholeNumber(argv[i + 1], 0, RYReplay::maxFrames, value)) {
            screenFrames = static_cast<int32_t>(value);
            ++i;
        } else if (arg == "--screen-shots" && hasValue)
            screenShots = argv[++i];
        else if (arg == "--render-scale" && hasValue &&
                 QXRenderScaleController().setFromText(argv[i + 1]))
            options.renderScale = argv[++i];
        else if (arg == "--level-list" && hasValue)
            options.levelList = argv[++i];
        else if (arg == "--pack" && hasValue)
            options.packFolder = argv[++i];
        else if (arg == "--pack-level" && hasValue &&
                 wholeNumber(argv[i + 1], 1, RYReplay::maxFrames, value)) {
            packLevel = static_cast<int32_t>(value);
            ++i;
        } else if (arg == "--write-hashes" && hasValue)
            options.writeHashes = argv[++i];
        else if (arg == "--memory-at" && hasValue) {
            std::stringstream list(argv[++i]);
            std::string item;
            while (std::getline(list, item, ','))
                if (wholeNumber(item.c_str(), 0, RYReplay::maxFrames, value))
                    options.memoryFrames.push_back(static_cast<int32_t>(value));
        } else if (replayPath.empty() && !arg.empty() && arg[0] != '-')
            replayPath = arg;
        else {
            usage();
            return 2;
        }
    }
    if (replayPath.empty() || (packLevel > 0 && options.packFolder.empty())) {
        usage();
        return 2;
    }
    if (!options.packFolder.empty() && !RYGameEngine::checkPack(options.packFolder, std::cout))
        return 2;
    std::ifstream file(toHostPath(replayPath));
    if (!file) {
        std::cout << "Could Not Open File: " << replayPath << std::endl;
        return 2;
    }
    // SDL's key names exist once its video part is up; the game's own start-up
    // later initialises SDL again, which SDL 1.2 allows. Xvfb now and then
    // refuses a connection while many test processes arrive at once, so this
    // tries a few times, as the runner does for the game's window.
    int refusals = 0;
    while (SDL_Init(SDL_INIT_VIDEO) < 0 && ++refusals < 5)
        SDL_Delay(200);
    if (refusals == 5) {
        std::cout << "FAILED TO INIT SDL" << std::endl;
        return 2;
    }
    RYReplay replay;
    std::vector<std::string> errors;
    const bool readWell = replay.read(file, replayPath, errors);
    SDL_Quit();
    for (const std::string& error : errors)
        std::cout << error << std::endl;
    if (!readWell) return 2;

    // A pack's solution (named by --pack-level, or found in the pack's
    // Solutions folder) plays on its level, wherever that is in the pack.
    RYReplay reopened;
    const RYReplay* played = &replay;
    if (!options.packFolder.empty()) {
        RYLevelPack pack;
        std::vector<std::string> packErrors; // named by checkPack above
        pack.load(options.packFolder, packErrors);
        const int32_t index = packLevel > 0 ? packLevel - 1 : levelOfSolution(pack, replayPath);
        if (index >= static_cast<int32_t>(pack.size())) {
            std::cout << "replay: the pack has " << pack.size() << " levels, not " << packLevel
                      << std::endl;
            return 2;
        }
        if (index >= 0) {
            if (!reopenAtLevel(replay, index, reopened, options.seedAtFrame)) {
                std::cout << "replay: " << replayPath << " holds no level keys" << std::endl;
                return 2;
            }
            std::cout << "replay: " << replayPath << " plays level " << index + 1 << " ("
                      << pack.entries[index] << ") from its start and passes when its goal is"
                      << " reached by frame " << reopened.frames - 1 << std::endl;
            played = &reopened;
        }
    }

    RYReplayRunner runner;
    runner.options = options;
    // The 2D layer's figures, if asked for, come after the replay and before
    // its own report.
    if (runner.begin(*played))
        while (runner.runFrame()) {
        }
    if (runner.scene != nullptr && options.render)
        printScreenLayerTimes(*runner.scene, screenFrames, screenShots);
    return runner.finish();
}
