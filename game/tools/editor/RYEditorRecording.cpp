// The test-play recording; see RYEditorRecording.h.
#include "game/tools/editor/RYEditorRecording.h"

#include <SDL.h>

#include <sstream>

#include "game/replay/RYReplay.h"

void RYEditorRecording::begin(int32_t sceneFrame, uint32_t playSeed) {
    events.clear();
    cells.clear();
    startFrame = sceneFrame;
    seed = playSeed;
}

void RYEditorRecording::keyDown(int32_t frame, int sym) {
    events.push_back({frame - startFrame, true, sym});
}

void RYEditorRecording::keyUp(int32_t frame, int sym) {
    events.push_back({frame - startFrame, false, sym});
}

void RYEditorRecording::afterUpdate(int32_t updates, int x, int y, int z) {
    if (updates % cellCheckEvery == cellCheckEvery - 1) cells.push_back({updates, x, y, z});
}

std::string RYEditorRecording::solutionText(int32_t goalUpdates) const {
    std::ostringstream out;
    const int32_t goalFrame = firstPlayFrame + goalUpdates;
    out << "# Cellbreaker level solution, recorded by test-play in cellbreaker-editor\n"
        << "seed " << seed << "\n"
        << "frames " << goalFrame + 1 << "\n"
        << "1 down return\n1 up return\n2 down return\n2 up return\n";
    // Enter fires a gray missile like z, but an Enter pressed before any
    // other key reads as the way into the level to the game's demonstration
    // and a pack's proof, which would start the level at that press: such a
    // run is written with z, which the level keys take the same way.
    bool levelKeySeen = false, enterAsZ = false;
    for (const Event& event : events) {
        int sym = event.sym;
        if (event.down && !levelKeySeen && sym == SDLK_RETURN) enterAsZ = true;
        if (event.down) levelKeySeen = true;
        if (enterAsZ && sym == SDLK_RETURN) {
            sym = SDLK_z;
            if (!event.down) enterAsZ = false;
        }
        out << firstPlayFrame + event.frame << (event.down ? " down " : " up ") << keyNameOf(sym)
            << "\n";
    }
    // At the goal's own frame the level has started again, so the cells
    // checked are those before it.
    for (const Cell& cell : cells)
        if (cell.frame < goalUpdates)
            out << firstPlayFrame + cell.frame << " expect cell " << cell.x << " " << cell.y << " "
                << cell.z << "\n";
    out << goalFrame << " expect goals 1\n" << goalFrame << " expect playing\n";
    return out.str();
}
