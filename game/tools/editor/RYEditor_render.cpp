// The editor's frame: the level drawn by the game's own level pass from the
// editor's camera, the grid and cursor over it, then in the HUD pass the
// palette (right), the level's lines and what is under the cursor (top
// left), and the latest messages and the diagnostics (bottom), all in the
// game's own text. Test-play draws the game's frame with one line added.
#include "game/tools/editor/RYEditor.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>  // Required for: std::find, std::min
#include <filesystem> // Required for: whether a pack level has its solution, the file's name

#include "engine/render/QXLibrary.h"
#include "game/level/RYMood.h"
#include "game/render/RYScreenText.h"
#include "game/scene/RYLevelScene.h"
#include "game/tools/editor/RYEditorOverlay.h"

namespace {

// Both the measuring in fitted and the drawing in Panel::draw use this height, so the width a line
// was cut to is the width it takes on the screen.
constexpr float textHeight = 0.046f;
// Exceeds textHeight by 0.006, which keeps neighbouring lines apart. Panel heights are computed
// from it too.
constexpr float lineStep = 0.052f;
const QXVec4 white(1.0f, 1.0f, 1.0f, 1.0f);
const QXVec4 grey(0.75f, 0.75f, 0.8f, 1.0f);
const QXVec4 gold(1.0f, 0.85f, 0.2f, 1.0f);
const QXVec4 warningColour(1.0f, 0.55f, 0.4f, 1.0f);
// Only the w component, the opacity of the boxes, is read.
const QXVec4 shade(0.0f, 0.0f, 0.0f, 0.6f);

// A block of text lines on a shaded box, in normalised device coordinates.
struct Panel {
    // A panel hangs from top and grows downwards with its lines. Nothing is clipped at right, so
    // whoever adds a long line cuts it with fitted first.
    float left = 0.0f, top = 0.0f, right = 0.0f;
    std::vector<std::pair<std::string, QXVec4>> lines;
    // The last 0.02 is a margin under the text: three lines under a top of 0.92 end at 0.92 -
    // 0.156 - 0.02 = 0.744.
    float bottom() const { return top - lineStep * static_cast<float>(lines.size()) - 0.02f; }
    void shadeBehind() const {
        // Without this test a panel with no lines would still show as a strip 0.02 high.
        if (!lines.empty()) RYEditorOverlay::shade(left, bottom(), right, top, shade.w);
    }
    // Text starts 0.02 inside the left edge, and line i is placed from the top: with top at 1.0
    // the first line gets y = 1.0 - 0.052 + 0.004 = 0.952.
    void draw(const QXProgram& program) const {
        for (size_t i = 0; i < lines.size(); ++i)
            RYScreenText::draw(program, lines[i].first, left + 0.02f,
                               top - lineStep * static_cast<float>(i + 1) + 0.004f, textHeight,
                               lines[i].second);
    }
};

// Cuts text to what fits in width at the text height.
std::string fitted(const std::string& text, float width) {
    if (RYScreenText::width(text, textHeight) <= width) return text;
    std::string cut = text;
    // The dots are measured along with the text, so the result fits with them included. If even
    // the dots are too wide, the loop stops at the empty string and "..." alone is returned.
    while (!cut.empty() && RYScreenText::width(cut + "...", textHeight) > width)
        cut.pop_back();
    return cut + "...";
}

Panel packPanel(const RYEditor& e) {
    Panel panel;
    panel.left = -0.96f;
    panel.right = 0.96f;
    panel.top = 0.92f;
    auto& lines = panel.lines;
    const RYLevelPack& pack = e.pack;
    lines.emplace_back(fitted("Pack " + pack.folder, 1.8f), white);
    if (pack.size() == 0) lines.emplace_back("No levels yet: a adds the level being edited", grey);
    const std::vector<std::string> missing = pack.missingLevels();
    for (size_t i = 0; i < pack.size(); ++i) {
        // The error_code overloads report trouble here instead of throwing in the middle of a
        // frame; a solution that cannot be looked up counts as not there.
        std::error_code error;
        const bool solved = std::filesystem::exists(pack.solutionPath(i), error);
        // Resolving both paths lets two spellings of one file match, such as "pack/../pack/a.txt"
        // and "pack/a.txt". The weak form also accepts a file that does not exist yet, as with a
        // level not saved so far.
        const bool editing = std::filesystem::weakly_canonical(pack.levelPath(i), error) ==
                             std::filesystem::weakly_canonical(e.filePath, error);
        std::string line = (i == e.packSelection ? "> " : "  ") + std::to_string(i + 1) + ". " +
                           pack.entries[i] + (solved ? "   solution kept" : "   no solution yet");
        if (editing) line += "   (editing)";
        // rfind with position 0 matches only at the start of the message, and the colon ends the
        // name: entry "Cave" matches "Cave: ..." but not "Cave 2: ...".
        for (const std::string& m : missing)
            if (m.rfind(pack.entries[i] + ":", 0) == 0) line += "   MISSING";
        lines.emplace_back(fitted(line, 1.8f), i == e.packSelection ? gold : grey);
    }
    // An empty line serves as a gap, and it counts towards the panel's height like the others.
    lines.emplace_back("", grey);
    lines.emplace_back("Up Down choose   Shift+Up Shift+Down move   a add this level", grey);
    lines.emplace_back("Delete take off the list   Enter edit it   F3 or Escape back", grey);
    for (const std::string& text : e.notices)
        lines.emplace_back(fitted(text, 1.8f), white);
    return panel;
}

// The palette (right), the file, the level's lines and the cursor cell (top
// left), the diagnostics, the latest messages and the keys (bottom).
std::vector<Panel> editPanels(const RYEditor& e) {
    // All three panels exist from the start because references into the vector are held below;
    // adding one later could move the elements and leave those references dangling.
    std::vector<Panel> panels(3);
    Panel& list = panels[0];
    list.left = RYEditor::paletteLeft - 0.02f;
    list.right = 1.0f;
    list.top = RYEditor::paletteTop;
    const RYEditorPalette& palette = e.palette;
    for (size_t i = 0; i < palette.items.size(); ++i) {
        const bool chosen = i == palette.selected;
        list.lines.emplace_back(
            fitted((chosen ? "> " : "  ") + palette.labelOf(i), 0.96f - RYEditor::paletteLeft),
            chosen ? gold : grey);
    }

    Panel& top = panels[1];
    top.left = -1.0f;
    // Stops 0.02 short of the palette's box, which begins at paletteLeft - 0.02, so the two shaded
    // areas do not overlap.
    top.right = RYEditor::paletteLeft - 0.04f;
    top.top = 1.0f;
    const float width = top.right - top.left - 0.04f;
    const RYEditorHeader& h = e.level.header;
    top.lines.emplace_back(fitted(e.filePath + (e.modified() ? "  (modified)" : ""), width), white);
    // While a name is being typed, the draft stands in for the header's name, with an underscore
    // as its caret; the header itself is not touched here.
    const bool naming = e.mode == RYEditor::Mode::Name;
    const std::string name = naming ? e.nameDraft + "_" : h.name;
    top.lines.emplace_back(fitted("\"" + name + "\"  mood " + moodAt(h.mood).name + "  camera " +
                                      std::to_string(h.cameraTurns) + "  height " +
                                      std::to_string(h.height),
                                  width),
                           naming ? gold : white);
    top.lines.emplace_back(fitted(e.cursorText(), width), gold);
    if (e.marking)
        top.lines.emplace_back("fill from " + std::to_string(e.mark[0]) + "," +
                                   std::to_string(e.mark[1]) + "," + std::to_string(e.mark[2]) +
                                   ": f at the other corner",
                               gold);
    if (e.handWritten)
        top.lines.emplace_back(fitted(RYEditor::handWrittenNotice, width), warningColour);

    Panel& bottom = panels[2];
    bottom.left = -1.0f;
    bottom.right = 1.0f;
    // The file's own messages first (those the level as edited repeats word
    // for word are said once, below), then the level as it is now.
    std::vector<std::string> warnings;
    const std::string fileName = std::filesystem::path(e.filePath).filename().string();
    for (const std::string& message : e.fileMessages)
        if (std::find(e.diagnostics.begin(), e.diagnostics.end(), message) == e.diagnostics.end())
            warnings.push_back("in " + fileName + " " + message);
    for (const std::string& message : e.diagnostics)
        warnings.push_back("warning " + message);
    // At most five warnings are listed so that they cannot fill the screen; with seven, five are
    // shown and the next line says "... and 2 more warnings".
    const size_t shown = std::min<size_t>(warnings.size(), 5);
    for (size_t i = 0; i < shown; ++i)
        bottom.lines.emplace_back(fitted(warnings[i], 1.94f), warningColour);
    if (warnings.size() > shown)
        bottom.lines.emplace_back("... and " + std::to_string(warnings.size() - shown) +
                                      " more warnings (cellbreaker-level lists them all)",
                                  warningColour);
    for (const std::string& text : e.notices)
        bottom.lines.emplace_back(fitted(text, 1.94f), white);
    bottom.lines.emplace_back(
        fitted(
            "arrows PgUp PgDn: cursor   a d w s: camera   , . 1-9: palette   Tab + -: its setting",
            1.94f),
        grey);
    // The first literal is made a std::string because two plain literals cannot be joined with +.
    bottom.lines.emplace_back(fitted(std::string("Enter place   Del remove   f f fill   u r undo "
                                                 "redo   F2 save   F5 play   k keep") +
                                         (e.hasPack ? "   F3 pack" : "") + "   Esc quit",
                                     1.94f),
                              grey);
    // Set last, once the number of lines is known, so that bottom() lands on the screen's lower
    // edge: four lines give a top of -0.772, and -0.772 - 0.208 - 0.02 is -1.0.
    bottom.top = -1.0f + lineStep * static_cast<float>(bottom.lines.size()) + 0.02f;
    return panels;
}

} // namespace

std::string RYEditor::cursorText() const {
    std::string text = "cell " + std::to_string(cursor[0]) + "," + std::to_string(cursor[1]) + "," +
                       std::to_string(cursor[2]) + ": ";
    // These are indices into level.objects, so they hold only until that list changes; several
    // objects in one cell are listed with commas.
    const std::vector<size_t> here = level.objectsIn(cursor[0], cursor[1], cursor[2]);
    if (here.empty()) text += "empty";
    for (size_t i = 0; i < here.size(); ++i)
        text += (i > 0 ? ", " : "") + level.objects[here[i]].describe();
    const bool outside = cursor[0] < 0 || cursor[0] >= gridCells || cursor[1] < 0 ||
                         cursor[1] >= gridCells || cursor[2] >= gridLayers;
    // The size is spelled out in the text and does not follow gridCells and gridLayers if those
    // change.
    if (outside) text += " (outside the 20 x 20 x 5 grid)";
    return text;
}

// The main loop calls this before it polls input and updates, so a frame shows the state the
// previous update left.
void RYEditor::render() {
    RYLevelScene& s = *scene;
    s.sceneTarget.select(s.levelRender, s.renderScale.scale);
    s.levelRender.begin();
    s.levelRender.draw();
    s.levelRender.end();
    s.sceneTarget.begin();
    s.sceneTarget.draw();
    s.sceneTarget.end();

    std::vector<Panel> panels;
    if (mode == Mode::Play) {
        Panel note;
        note.left = -1.0f;
        note.right = 0.0f;
        // The same sum as for the bottom panel, with one line: the box reaches from -0.928 down to
        // -1.0.
        note.top = -1.0f + lineStep + 0.02f;
        note.lines.emplace_back("TEST-PLAY   Escape: back to the editor", gold);
        panels.push_back(note);
    } else if (mode == Mode::Pack) {
        panels.push_back(packPanel(*this));
    } else {
        // Takes the level pass's transformations, so it has to follow that pass. The pack list and
        // test-play go without it.
        RYEditorOverlay::draw(s.levelRender.transformations, cursor, marking, mark);
        panels = editPanels(*this);
    }
    // The boxes are all drawn before the HUD pass opens, so the text comes out on top of them.
    for (const Panel& panel : panels)
        panel.shadeBehind();

    s.statusRender.begin();
    if (mode == Mode::Play)
        s.statusRender.drawHud(s.player.health, s.player.grayAmmo, s.player.destroyAmmo,
                               s.player.redAmmo);
    // With no text program the lines are left out, but the pass is still closed and the frame
    // still shown.
    if (const QXProgram* program = qxLibrary.screenRenderProgram())
        for (const Panel& panel : panels)
            panel.draw(*program);
    s.statusRender.end();
    SDL_GL_SwapBuffers();
}
