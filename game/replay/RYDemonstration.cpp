// The demonstration's timeline; see RYDemonstration.h. The opening of a
// solution is what starts its level from a fresh game: Enter on the start
// screen and for a new game, then F6 to the level; the level's first frame
// is that of the last opening key.
#include "game/replay/RYDemonstration.h"

#include <SDL.h> // Required for: the SDLK_ key symbols

#include <algorithm> // Required for: std::max
#include <fstream>
#include <iostream>

#include "engine/text/QXHostPath.h"

namespace {

bool opensTheLevel(int sym) {
    return sym == SDLK_RETURN || sym == SDLK_F5 || sym == SDLK_F6 || sym == SDLK_F12;
}

} // namespace

std::string RYDemonstration::solutionFileOf(const std::string& levelFile) {
    const size_t slash = levelFile.find_last_of("\\/");
    std::string name = slash == std::string::npos ? levelFile : levelFile.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return "Data\\Solutions\\" + name + ".replay";
}

bool RYDemonstration::load(const std::string& path) {
    std::ifstream file(toHostPath(path));
    RYReplay replay;
    std::vector<std::string> errors;
    if (!file || !replay.read(file, path, errors)) {
        std::cout << "No demonstration: cannot read " << toHostPath(path) << std::endl;
        return false;
    }
    if (!take(replay)) {
        std::cout << "No demonstration: " << toHostPath(path) << " holds no level keys"
                  << std::endl;
        return false;
    }
    return true;
}

bool RYDemonstration::take(const RYReplay& replay) {
    size_t first = 0; // the first input of the level's part
    int32_t start = 0;
    while (first < replay.inputs.size()) {
        const RYReplayInput& input = replay.inputs[first];
        if (input.kind == RYReplayInput::KeyDown && !opensTheLevel(input.sym)) break;
        if (input.kind == RYReplayInput::KeyDown) start = input.frame;
        ++first;
    }
    inputs.clear();
    for (size_t i = first; i < replay.inputs.size(); ++i) {
        RYReplayInput input = replay.inputs[i];
        if (input.kind == RYReplayInput::Quit) break; // the player's window stays open
        input.frame -= start;
        inputs.push_back(input);
    }
    // Releases of opening keys left in the level's part change nothing; a
    // part without a press has nothing to show.
    bool pressed = false;
    for (const RYReplayInput& input : inputs)
        pressed = pressed || input.kind == RYReplayInput::KeyDown;
    if (!pressed) return false;
    seed = replay.seed;
    length = std::max(replay.frameCount() - start, inputs.back().frame + 1) + graceFrames;
    return true;
}

void RYDemonstration::start() {
    frame = 0;
    next = 0;
    active = true;
}

bool RYDemonstration::step(std::vector<RYReplayInput>& due) {
    due.clear();
    while (next < inputs.size() && inputs[next].frame <= frame)
        due.push_back(inputs[next++]);
    ++frame;
    return frame <= length;
}
