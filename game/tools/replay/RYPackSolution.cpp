// Re-opening a pack solution at its level; see RYPackSolution.h.
#include "game/tools/replay/RYPackSolution.h"

#include <SDL.h> // Required for: the SDLK_ key symbols

#include <filesystem> // Required for: comparing a replay's path with a solution's

#include "game/replay/RYDemonstration.h"
#include "game/script/RYLevelPack.h"

namespace {

void press(RYReplay& replay, int32_t frame, int sym) {
    for (RYReplayInput::Kind kind : {RYReplayInput::KeyDown, RYReplayInput::KeyUp}) {
        RYReplayInput input;
        input.frame = frame;
        input.kind = kind;
        input.sym = sym;
        replay.inputs.push_back(input);
    }
}

} // namespace

bool reopenAtLevel(const RYReplay& solution, int32_t index, RYReplay& reopened,
                   int32_t& levelStart) {
    RYDemonstration part;
    if (index < 0 || !part.take(solution)) return false;
    reopened = RYReplay();
    reopened.seed = part.seed;
    // As the campaign's solutions open: the start screen, a new game (level
    // 0 starts at frame 2), then the skips to the level, all in frame 3.
    press(reopened, 1, SDLK_RETURN);
    press(reopened, 2, SDLK_RETURN);
    for (int32_t i = 0; i < index; ++i)
        press(reopened, 3, SDLK_F6);
    levelStart = index > 0 ? 3 : 2;
    for (RYReplayInput input : part.inputs) {
        input.frame += levelStart;
        reopened.inputs.push_back(input);
    }
    reopened.frames = levelStart + part.length - RYDemonstration::graceFrames;
    RYReplayCheck reached;
    reached.frame = reopened.frames - 1;
    reached.kind = RYReplayCheck::Goal;
    reopened.checks.push_back(reached);
    return true;
}

int32_t levelOfSolution(const RYLevelPack& pack, const std::string& replayPath) {
    namespace fs = std::filesystem;
    std::error_code fault;
    const fs::path replay = fs::weakly_canonical(replayPath, fault);
    if (fault) return -1;
    for (size_t i = 0; i < pack.size(); ++i)
        if (fs::weakly_canonical(pack.solutionPath(i), fault) == replay && !fault)
            return static_cast<int32_t>(i);
    return -1;
}
