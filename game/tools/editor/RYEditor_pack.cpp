// The editor's pack screen (F3, with --pack DIR): the pack's levels in
// playing order, the one being edited marked. Up and Down choose, Shift+Up
// and Shift+Down move the chosen level, a (or Insert) adds the level being
// edited, Delete takes the chosen one off the list (its files stay), Enter
// opens it for editing, F3 or Escape go back. Every change is saved to the
// pack's list at once, through RYLevelPack's safe writing.
#include "game/tools/editor/RYEditor.h"

#include <SDL.h>

#include <filesystem> // Required for: comparing the pack's paths with the level's
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

bool samePath(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

} // namespace

bool RYEditor::openPack(const std::string& folder) {
    std::string error;
    std::vector<std::string> errors;
    std::error_code fault;
    if (fs::exists(fs::path(folder) / RYLevelPack::listFileName, fault)) {
        if (!pack.load(folder, errors)) {
            for (const std::string& line : errors)
                std::cout << "cellbreaker-editor: " << line << std::endl;
            return false;
        }
        notice("Pack " + folder + ": " + std::to_string(pack.size()) + " levels (F3 shows them)");
        for (const std::string& missing : pack.missingLevels())
            notice("pack: " + missing);
    } else {
        if (!pack.create(folder, error)) {
            std::cout << "cellbreaker-editor: " << error << std::endl;
            return false;
        }
        notice("New pack " + folder + ": F3 shows it, a there adds this level");
    }
    hasPack = true;
    usePackSolutionPlace();
    return true;
}

void RYEditor::usePackSolutionPlace() {
    if (!hasPack) return;
    for (size_t i = 0; i < pack.size(); ++i)
        if (samePath(pack.levelPath(i), filePath)) {
            solutionPath = pack.solutionPath(i);
            packSelection = i;
            return;
        }
}

void RYEditor::changeLineOfPack(const std::string& done, bool ok, const std::string& error) {
    std::string saveError;
    if (ok && !pack.save(saveError)) {
        ok = false;
        notice("The pack's list is NOT saved: " + saveError);
        return;
    }
    notice(ok ? done : "Pack: " + error);
}

void RYEditor::addToPack() {
    if (!std::filesystem::exists(filePath) || modified()) {
        if (!save()) return;
    }
    std::string error;
    const std::string oldSolution = solutionPath;
    const bool ok = pack.add(filePath, error);
    if (ok) {
        packSelection = pack.size() - 1;
        // A level from outside is copied into the pack: from now on the
        // editor works on the pack's copy, and its solution lives there.
        const std::string inPack = pack.levelPath(packSelection);
        if (!samePath(inPack, filePath)) {
            filePath = fs::absolute(inPack).lexically_normal().string();
            notice("Editing the pack's copy: " + filePath);
        }
        solutionPath = pack.solutionPath(packSelection);
        std::error_code fault;
        if (oldSolution != solutionPath && fs::exists(oldSolution, fault) &&
            !fs::exists(solutionPath, fault)) {
            std::ifstream in(oldSolution, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
            std::string why;
            if (pack.writeSolution(packSelection, text, why))
                notice("Its kept solution goes with it: " + solutionPath);
        }
    }
    changeLineOfPack("Added as level " + std::to_string(pack.size()), ok, error);
}

void RYEditor::openPackLevel(size_t index) {
    if (index >= pack.size()) return;
    if (modified()) {
        notice("Save (F2) or undo this level's changes before opening another");
        return;
    }
    if (openLevel(pack.levelPath(index))) {
        packSelection = index;
        mode = Mode::Edit;
    }
}

void RYEditor::packKey(int sym) {
    std::string error;
    const size_t n = pack.size();
    switch (sym) {
    case SDLK_UP:
    case SDLK_DOWN: {
        if (n == 0) break;
        const bool up = sym == SDLK_UP;
        if (up && packSelection == 0) break;
        if (!up && packSelection + 1 >= n) break;
        const size_t to = up ? packSelection - 1 : packSelection + 1;
        if (shiftHeld) {
            const bool ok = pack.move(packSelection, to, error);
            if (ok) packSelection = to;
            changeLineOfPack("Moved to place " + std::to_string(to + 1), ok, error);
        } else {
            packSelection = to;
        }
        break;
    }
    case SDLK_a:
    case SDLK_INSERT:
        addToPack();
        break;
    case SDLK_DELETE:
    case SDLK_BACKSPACE:
        if (n == 0) break;
        {
            const bool ok = pack.remove(packSelection, error);
            const std::string taken = ok ? "Taken off the list (its files stay)" : "";
            if (ok && packSelection > 0 && packSelection >= pack.size()) --packSelection;
            changeLineOfPack(taken, ok, error);
        }
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        openPackLevel(packSelection);
        break;
    case SDLK_F3:
    case SDLK_ESCAPE:
        mode = Mode::Edit;
        break;
    default:
        break;
    }
}
