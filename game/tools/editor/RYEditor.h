// The level editor on the game's own level scene: the level being edited is
// written in the editor's form to a work file that the scene reads as its
// only level, so the picture is the game's own (its renderer, blocks,
// figures, mood and sky) and shows exactly what a save would make. Editing
// draws that world from the editor's camera, which follows the cursor cell,
// with the grid, the cursor, the palette and the messages over it; test-play
// hands the very same scene, input and world to the game's loop until
// Escape, recording the keys as a solution replay. Cells are level-script
// cells (x, y on the floor, z the height); key symbols are SDL 1.2's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/QXInput.h"
#include "game/scene/RYCamera.h"
#include "game/script/RYLevelPack.h"
#include "game/tools/editor/RYEditorLevel.h"
#include "game/tools/editor/RYEditorPalette.h"
#include "game/tools/editor/RYEditorRecording.h"

struct RYLevelScene;
struct RYEditor;

// The editor's input handler: every event goes to the editor, which hands
// test-play's keys on to the scene's own level keys.
struct RYEditorInput : QXInput {
    RYEditor* editor = nullptr; // not owned
    void keyDown(int sym) override;
    void keyUp(int sym) override;
    void quit() override;
    void mouseButtonDown(int x, int y, int button) override;
};

struct RYEditor {
    enum class Mode { Edit, Play, Name, Pack };
    static constexpr int gridCells = 20;   // the arena's floor, per side
    static constexpr int gridLayers = 5;   // its height in cells
    static constexpr int cursorMargin = 5; // cells the cursor may go beyond the arena
    // The palette column at the window's right, normalised device coordinates.
    static constexpr float paletteLeft = 0.42f;
    static constexpr float paletteTop = 0.98f;
    static constexpr float paletteRow = 0.052f; // the editor's text lines

    static const char* const handWrittenNotice; // shown until the first save

    RYLevelScene* scene = nullptr; // not owned; loaded before attach
    RYEditorInput input;
    RYEditorLevel level;
    RYEditorPalette palette;
    Mode mode = Mode::Edit;
    RYCamera camera;           // the editor's own rig, turned and zoomed by the game's keys
    int cursor[3] = {2, 2, 1}; // the cell being edited
    bool marking = false;      // f was pressed once: the fill's first corner is mark
    int mark[3] = {0, 0, 0};
    std::string nameDraft; // the level name while it is typed
    bool shiftHeld = false, ctrlHeld = false;

    std::string filePath;     // the level file, a host path
    std::string solutionPath; // where a kept solution goes, a host path
    std::string workFolder;   // private temporary folder of the work file and its list
    std::string workLevel;    // the level as the scene reads it (the editor's form)
    std::string workList;     // a level list naming workLevel
    int64_t savedState = 0;   // level.state() when last saved or opened
    bool handWritten = false; // opened file not in the editor's form; said until the first save
    bool quitAsked = false;   // Escape with unsaved work: a second one quits
    int result = 0;           // what update answers: negative ends the program

    // The level pack being put together, when the editor was given one: its
    // screen (F3) adds the level being edited, orders and removes levels,
    // and opens one; a kept solution of a pack level goes to its Solutions.
    bool hasPack = false;
    RYLevelPack pack;
    size_t packSelection = 0;

    std::vector<std::string> diagnostics; // the level tool's warnings and the editor's checks
    // The level tool's messages for the file as opened, with the line numbers
    // of the file as written (a hand-written file's differ from the editor's
    // form that diagnostics speaks of); shown until the first save replaces it.
    std::vector<std::string> fileMessages;
    std::vector<std::string> notices; // the latest messages, newest last

    // Test-play.
    RYEditorRecording recording;
    int32_t goalsBefore = 0;     // the scene's goal count when the test-play began
    bool playArmed = false;      // keys count from the frame after the one that started it
    std::string offeredSolution; // the last run that reached the goal, until kept or replaced
    int64_t offeredState = 0;    // level.state() of the level that run played

    RYEditor();
    ~RYEditor(); // removes the work folder
    RYEditor(const RYEditor&) = delete;
    RYEditor& operator=(const RYEditor&) = delete;

    // Makes the work folder and opens path (a host path; a file that does not
    // exist yet is a new level). false, with a console line, when the folder
    // cannot be made or the file exists but cannot be read.
    bool open(const std::string& path);
    // Opens path for editing in place of the level being edited (which must
    // be saved): the same as open without a new work folder.
    bool openLevel(const std::string& path);
    // Opens the pack in folder, or creates it there when it holds no list yet.
    // false, with a console line, when it is no pack and cannot become one.
    bool openPack(const std::string& folder);
    // Takes over the loaded scene: its world now shows the level.
    void attach(RYLevelScene& levelScene);

    int update(); // one frame: the camera, or test-play's frame of the game
    void render();

    // The keys and the mouse (RYEditor_input.cpp).
    void keyDown(int sym);
    void keyUp(int sym);
    void quit();
    void mouseButtonDown(int x, int y, int button);

    // The actions behind the keys.
    void placeAtCursor();
    void removeAtCursor();
    void fillKey();
    void undo();
    void redo();
    bool save();
    void startPlay();
    void stopPlay();
    void keepSolution();
    void changeLine(int step);
    // The pack screen's keys (RYEditor_pack.cpp).
    void packKey(int sym);
    void addToPack();
    void openPackLevel(size_t index);
    void usePackSolutionPlace(); // the solution of a level the pack lists goes to its Solutions
    void changeLineOfPack(const std::string& done, bool ok,
                          const std::string& error); // the selected level line, one step
    void moveCursor(int forward, int right, int up); // relative to the camera's facing

    // What is in the cursor cell, as shown on screen.
    std::string cursorText() const;
    bool modified() const { return level.state() != savedState; }
    void notice(const std::string& text);

    // The level in the editor's form to the work file, the scene's world
    // refilled from it, the diagnostics made again.
    void refresh();
    // The cell under window pixel (x, y) on the cursor's layer; false when
    // the pixel sees no point of that layer.
    bool pickCell(int x, int y, int cell[3]) const;

private:
    void edited(bool changed); // after an edit: refresh, or say nothing changed
    void reloadWorld();
    void updateEditCamera();
};
