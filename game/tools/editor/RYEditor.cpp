// The editor's files, its world and test-play; see RYEditor.h. The keys are
// in RYEditor_input.cpp and the drawing in RYEditor_render.cpp.
#include "game/tools/editor/RYEditor.h"

#include <SDL.h>

#include <algorithm>  // Required for: std::clamp
#include <cmath>      // Required for: std::floor
#include <cstdlib>    // Required for: mkdtemp, getenv
#include <ctime>      // Required for: time, the test-play's seed as the game takes it
#include <filesystem> // Required for: the work folder and the solution's place
#include <fstream>
#include <iostream>
#include <map>
#include <tuple>

#include "game/physics/RYPhysicsObject.h"
#include "game/scene/RYLevelScene.h"
#include "game/tools/editor/RYEditorLevelReading.h"
#include "game/tools/editor/RYLevelScriptWriter.h"
#include "game/tools/editor/RYSafeFile.h"
#include "game/tools/leveltool/RYLevelCheck.h"

namespace {

// Where the game's load puts the player before any level places it.
const QXVec4 defaultPlayerStart(300.0f, 40.0f, 300.0f, 1.0f);
const QXVec4 editCameraOffset(0.0f, 400.0f, -330.0f, 1.0f);
// Far below the arena: the player figure while the level has no start.
const QXVec4 hiddenPlayer(-3000.0f, -3000.0f, -3000.0f, 1.0f);

std::string solutionPathOf(const std::filesystem::path& level) {
    std::filesystem::path solution = level;
    solution.replace_extension(".replay");
    return solution.string();
}

} // namespace

const char* const RYEditor::handWrittenNotice =
    "Written by hand: saving writes the editor's own form (the same objects)";

void RYEditorInput::keyDown(int sym) {
    editor->keyDown(sym);
}

void RYEditorInput::keyUp(int sym) {
    editor->keyUp(sym);
}

void RYEditorInput::quit() {
    editor->quit();
}

void RYEditorInput::mouseButtonDown(int x, int y, int button) {
    editor->mouseButtonDown(x, y, button);
}

RYEditor::RYEditor() {
    input.editor = this;
    camera.reset();
    // Higher and farther back than the game's start, to see more of the
    // level; w and s bring it closer or take it farther as in the game.
    camera.offset = editCameraOffset;
}

RYEditor::~RYEditor() {
    if (!workFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(workFolder, ignored);
    }
}

bool RYEditor::open(const std::string& path) {
    namespace fs = std::filesystem;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/cellbreaker-editor-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        std::cout << "cellbreaker-editor: cannot make a work folder in " << pattern << std::endl;
        return false;
    }
    workFolder = name.data();
    workLevel = workFolder + "/level.txt";
    workList = workFolder + "/levels.txt";
    std::ofstream(workList) << workLevel << "\n";

    return openLevel(path);
}

bool RYEditor::openLevel(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string file = fs::absolute(path, error).lexically_normal().string();
    RYEditorLevel opened;
    bool byHand = false;
    std::vector<std::string> warnings;
    if (fs::exists(file, error)) {
        // The file names itself by its host path; the reader's data paths map
        // backslashes, which a host path of this machine does not hold.
        RYEditorLevelReading reading = readEditorLevel(file);
        if (!reading.opened) {
            std::cout << "cellbreaker-editor: cannot read " << file << std::endl;
            return false;
        }
        opened = std::move(reading.level);
        byHand = reading.handWritten;
        warnings = std::move(reading.warnings);
    } else {
        opened.header.name = fs::path(file).stem().string();
    }
    filePath = file;
    solutionPath = solutionPathOf(filePath);
    usePackSolutionPlace();
    handWritten = byHand;
    if (!fs::exists(file, error)) {
        notice("New level: F2 saves it as " + filePath);
    } else {
        notice("Opened " + filePath);
        if (handWritten) notice(handWrittenNotice);
    }
    // The file's own messages stay on screen rather than among the passing
    // notices, which three more keys would push out of sight.
    fileMessages.clear();
    for (const std::string& warning : warnings) {
        std::cout << "editor: file " << warning << std::endl;
        fileMessages.push_back(warning);
    }
    level = std::move(opened);
    level.clearHistory();
    savedState = level.state();
    offeredSolution.clear();
    marking = false;
    for (const RYEditorObject& object : level.objects)
        if (object.kind == RYEditorObject::Kind::Player) {
            // A start outside the cursor's reach (a file may put it anywhere)
            // leaves the cursor at the nearest cell it can reach.
            const int low = -cursorMargin, high = gridCells - 1 + cursorMargin;
            cursor[0] = std::clamp(object.x, low, high);
            cursor[1] = std::clamp(object.y, low, high);
            cursor[2] = std::clamp(object.z, 0, gridLayers - 1 + cursorMargin);
        }
    // The work file exists from here on: the scene's load reads it too.
    refresh();
    return true;
}

void RYEditor::attach(RYLevelScene& levelScene) {
    scene = &levelScene;
    scene->input = &input;
    scene->inMenu = false;
    scene->levelStarted = true;
    scene->renderScale.setFixed(1.0f);
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    refresh();
    camera.update(); // its eye offset, which the first frame is drawn with
    updateEditCamera();
}

void RYEditor::notice(const std::string& text) {
    std::cout << "editor: " << text << std::endl;
    // The same message again (a second fill) is not worth a second line.
    if (!notices.empty() && notices.back() == text) return;
    notices.push_back(text);
    if (notices.size() > 3) notices.erase(notices.begin());
}

void RYEditor::refresh() {
    std::ofstream(workLevel, std::ios::binary | std::ios::trunc) << writeLevelScript(level);
    RYLevelCheck check;
    diagnostics.clear();
    if (check.read(workLevel)) diagnostics = check.report.warnings;
    // The checks the level tool leaves to the author's eye: two things in a
    // cell that are not both blocks (those the tool names already).
    std::map<std::tuple<int, int, int>, const RYEditorObject*> seen;
    for (const RYEditorObject& object : level.objects) {
        if (object.kind == RYEditorObject::Kind::HelpSign) continue;
        const auto key = std::make_tuple(object.x, object.y, object.z);
        const auto [at, added] = seen.emplace(key, &object);
        if (added) continue;
        const RYEditorObject& first = *at->second;
        if (first.kind == RYEditorObject::Kind::Block && object.kind == RYEditorObject::Kind::Block)
            continue;
        diagnostics.push_back("two objects in cell " + std::to_string(object.x) + "," +
                              std::to_string(object.y) + "," + std::to_string(object.z) + ": " +
                              first.describe() + " and " + object.describe());
    }
    if (scene != nullptr) reloadWorld();
}

void RYEditor::reloadWorld() {
    bool hasStart = false;
    for (const RYEditorObject& object : level.objects)
        hasStart = hasStart || object.kind == RYEditorObject::Kind::Player;
    scene->player.position = hasStart ? defaultPlayerStart : hiddenPlayer;
    scene->levelFiles = {workLevel};
    scene->currentLevel = 0;
    scene->loadCurrentLevel();
}

void RYEditor::edited(bool changed) {
    if (!changed) {
        notice("Nothing to change there");
        return;
    }
    quitAsked = false;
    refresh();
}

bool RYEditor::save() {
    std::string why;
    if (!writeFileSafely(filePath, writeLevelScript(level), why)) {
        notice("NOT SAVED: " + why);
        return false;
    }
    savedState = level.state();
    handWritten = false;
    fileMessages.clear();
    quitAsked = false;
    notice("Saved " + filePath);
    return true;
}

void RYEditor::keepSolution() {
    if (offeredSolution.empty()) {
        notice("No run to keep: reach the goal in a test-play (F5) first");
        return;
    }
    // A run of an older version of the level proves nothing about this one.
    if (offeredState != level.state()) {
        notice("The level has changed since that run: play it to the goal again (F5)");
        return;
    }
    std::string why;
    if (!writeFileSafely(solutionPath, offeredSolution, why)) {
        notice("Solution NOT kept: " + why);
        return;
    }
    offeredSolution.clear();
    notice("Solution kept: " + solutionPath);
    if (modified()) notice("The solution is for the level as it is now: save it too (F2)");
}

void RYEditor::startPlay() {
    bool hasStart = false;
    for (const RYEditorObject& object : level.objects)
        hasStart = hasStart || object.kind == RYEditorObject::Kind::Player;
    if (!hasStart) {
        notice("No player start: place one before playing");
        return;
    }
    refresh();
    // The level starts as it does after the game's start screen, so that
    // the recorded keys replay the same run in cellbreaker-replay: no key
    // held, the camera and the player's facing as new, the world's pass
    // counters at rest, and the play generator seeded right before the level
    // is read, as the replay runner seeds it.
    SDL_EnableKeyRepeat(0, 0);
    RYLevelScene& s = *scene;
    s.movement = RYMovementInput();
    s.camera = RYCamera();
    s.player.orientation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f);
    s.player.supported = false;
    s.player.wasSupported = false;
    s.player.invulnerableTimer = 0;
    s.world.explosionCounter = 0;
    const uint32_t seed = static_cast<uint32_t>(std::time(nullptr));
    s.world.seedPlay(seed);
    s.player.position = defaultPlayerStart;
    s.levelFiles = {workLevel};
    s.currentLevel = 0;
    s.loadCurrentLevel();
    s.inMenu = false;
    s.levelStarted = true;
    recording.begin(s.frameNumber, seed);
    s.inputObserver = &recording;
    goalsBefore = s.goalCount;
    playArmed = false;
    mode = Mode::Play;
    notice("Test-play: Escape returns to the editor");
}

void RYEditor::stopPlay() {
    if (mode != Mode::Play) return;
    scene->inputObserver = nullptr;
    scene->movement = RYMovementInput();
    scene->camera = RYCamera();
    // The goal of the only level brings on the game's ending; the next
    // test-play starts as a level does, without it.
    scene->statusRender.feedback.endEnding();
    mode = Mode::Edit;
    SDL_EnableKeyRepeat(SDL_DEFAULT_REPEAT_DELAY, SDL_DEFAULT_REPEAT_INTERVAL);
    reloadWorld();
}

int RYEditor::update() {
    if (mode != Mode::Play) {
        camera.update();
        updateEditCamera();
        return result;
    }
    playArmed = true;
    const int sceneResult = scene->update();
    if (sceneResult < 0) result = sceneResult;
    const QXVec4& p = scene->player.position;
    recording.afterUpdate(
        scene->frameNumber - recording.startFrame - 1, static_cast<int>(std::floor(p.x / 30.0f)),
        static_cast<int>(std::floor(p.z / 30.0f)), static_cast<int>(std::floor(p.y / 30.0f)));
    if (scene->goalCount > goalsBefore) {
        const int32_t updates = scene->frameNumber - recording.startFrame - 1;
        offeredSolution = recording.solutionText(updates);
        offeredState = level.state();
        stopPlay();
        notice("Goal reached in " + std::to_string(updates + 1) +
               " frames: K keeps this run as the level's solution");
    }
    return result;
}

void RYEditor::updateEditCamera() {
    // The game's rig looks at the player; here it looks at the cursor cell.
    const QXVec4 target(30.0f * static_cast<float>(cursor[0]) + 15.0f,
                        30.0f * static_cast<float>(cursor[2]) + 15.0f,
                        30.0f * static_cast<float>(cursor[1]) + 15.0f, 1.0f);
    const QXVec4 eye = target + camera.eyeOffset;
    QXTransformations& view = scene->levelRender.transformations;
    view.setView(eye, target, QXVec4(0.0f, 1.0f, 0.0f, 1.0f));
    view.updateViewProjection();
    scene->spotLights[0].setView(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0.0f, 1.0f,
                                 0.0f);
}
