// The editor's frame: the level drawn by the game's own level pass from the
// editor's camera, the grid and cursor over it, then in the HUD pass the
// palette (right), the level's lines and what is under the cursor (top
// left), and the latest messages and the diagnostics (bottom), all in the
// game's own text. Test-play draws the game's frame with one line added.
#include "game/tools/editor/RYEditor.h"

#include <GL/glew.h>
#include <SDL.h>

#include <filesystem> // Required for: whether a pack level has its solution

#include "engine/render/QXLibrary.h"
#include "game/assets/RYAssets.h"
#include "game/level/RYMood.h"
#include "game/render/RYScreenText.h"
#include "game/scene/RYLevelScene.h"
#include "game/tools/editor/RYEditorOverlay.h"

namespace {

constexpr float textHeight = 0.052f;
constexpr float lineStep = 0.056f;
const QXVec4 white(1.0f, 1.0f, 1.0f, 1.0f);
const QXVec4 grey(0.75f, 0.75f, 0.8f, 1.0f);
const QXVec4 gold(1.0f, 0.85f, 0.2f, 1.0f);
const QXVec4 warningColour(1.0f, 0.55f, 0.4f, 1.0f);
const QXVec4 shade(0.0f, 0.0f, 0.0f, 0.55f);

void backdrop(const QXProgram& program, float left, float bottom, float right, float top) {
    RYScreenText::drawImage(program, PlateTexture, left, bottom, right, top, shade);
}

// Cuts text to what fits in width at the text height.
std::string fitted(const std::string& text, float width) {
    if (RYScreenText::width(text, textHeight) <= width) return text;
    std::string cut = text;
    while (!cut.empty() && RYScreenText::width(cut + "...", textHeight) > width)
        cut.pop_back();
    return cut + "...";
}

} // namespace

void RYEditor::drawPackScreen(const QXProgram& p) const {
    std::vector<std::pair<std::string, QXVec4>> lines;
    lines.emplace_back(fitted("Pack " + pack.folder, 1.8f), white);
    if (pack.size() == 0) lines.emplace_back("No levels yet: a adds the level being edited", grey);
    const std::vector<std::string> missing = pack.missingLevels();
    for (size_t i = 0; i < pack.size(); ++i) {
        std::error_code error;
        const bool solved = std::filesystem::exists(pack.solutionPath(i), error);
        const bool editing = std::filesystem::weakly_canonical(pack.levelPath(i), error) ==
                             std::filesystem::weakly_canonical(filePath, error);
        std::string line = (i == packSelection ? "> " : "  ") + std::to_string(i + 1) + ". " +
                           pack.entries[i] + (solved ? "   solution kept" : "   no solution yet");
        if (editing) line += "   (editing)";
        for (const std::string& m : missing)
            if (m.rfind(pack.entries[i] + ":", 0) == 0) line += "   MISSING";
        lines.emplace_back(fitted(line, 1.8f), i == packSelection ? gold : grey);
    }
    lines.emplace_back("", grey);
    lines.emplace_back("Up Down choose  Shift+Up Shift+Down move  a add this level  Delete take off",
                       grey);
    lines.emplace_back("Enter edit the chosen level  F3 or Escape back to the level", grey);
    for (const std::string& text : notices)
        lines.emplace_back(fitted(text, 1.8f), white);
    const float top = 0.9f;
    backdrop(p, -0.96f, top - lineStep * static_cast<float>(lines.size()) - 0.03f, 0.96f,
             top + 0.03f);
    for (size_t i = 0; i < lines.size(); ++i)
        RYScreenText::draw(p, lines[i].first, -0.92f, top - lineStep * static_cast<float>(i + 1),
                           textHeight, lines[i].second);
}

std::string RYEditor::cursorText() const {
    std::string text = "cell " + std::to_string(cursor[0]) + "," + std::to_string(cursor[1]) +
                       "," + std::to_string(cursor[2]) + ": ";
    const std::vector<size_t> here = level.objectsIn(cursor[0], cursor[1], cursor[2]);
    if (here.empty()) text += "empty";
    for (size_t i = 0; i < here.size(); ++i)
        text += (i > 0 ? ", " : "") + level.objects[here[i]].describe();
    const bool outside = cursor[0] < 0 || cursor[0] >= gridCells || cursor[1] < 0 ||
                         cursor[1] >= gridCells || cursor[2] >= gridLayers;
    if (outside) text += " (outside the 20 x 20 x 5 grid)";
    return text;
}

void RYEditor::render() {
    RYLevelScene& s = *scene;
    s.sceneTarget.select(s.levelRender, s.renderScale.scale);
    s.levelRender.begin();
    s.levelRender.draw();
    s.levelRender.end();
    s.sceneTarget.begin();
    s.sceneTarget.draw();
    s.sceneTarget.end();
    if (mode != Mode::Play) RYEditorOverlay::draw(s.levelRender.transformations, cursor, marking, mark);

    s.statusRender.begin();
    const QXProgram* program = qxLibrary.screenRenderProgram();
    if (mode == Mode::Play) {
        s.statusRender.drawHud(s.player.health, s.player.grayAmmo, s.player.destroyAmmo,
                               s.player.redAmmo);
        if (program != nullptr)
            RYScreenText::draw(*program, "TEST-PLAY  (Escape: back to the editor)", -0.97f,
                               -0.98f, textHeight, gold);
    } else if (program != nullptr && mode == Mode::Pack) {
        drawPackScreen(*program);
    } else if (program != nullptr) {
        const QXProgram& p = *program;
        // The palette.
        const float listBottom = paletteTop - paletteRow * static_cast<float>(palette.items.size());
        backdrop(p, paletteLeft - 0.02f, listBottom - 0.01f, 1.0f, 1.0f);
        for (size_t i = 0; i < palette.items.size(); ++i) {
            const bool chosen = i == palette.selected;
            const float bottom = paletteTop - paletteRow * static_cast<float>(i + 1) + 0.008f;
            RYScreenText::draw(p, fitted((chosen ? "> " : "  ") + palette.labelOf(i), 0.97f - paletteLeft),
                               paletteLeft, bottom, textHeight, chosen ? gold : grey);
        }
        // The file, the level's lines and the cursor cell.
        const RYEditorHeader& h = level.header;
        std::vector<std::pair<std::string, QXVec4>> top;
        top.emplace_back(fitted(filePath + (modified() ? "  (modified)" : ""), 1.34f), white);
        std::string name = mode == Mode::Name ? nameDraft + "_" : h.name;
        top.emplace_back(fitted("\"" + name + "\"  mood " + moodAt(h.mood).name + "  camera " +
                                    std::to_string(h.cameraTurns) + "  height " +
                                    std::to_string(h.height),
                                1.34f),
                         mode == Mode::Name ? gold : white);
        top.emplace_back(fitted(cursorText(), 1.34f), gold);
        if (handWritten) top.emplace_back(fitted(handWrittenNotice, 1.34f), warningColour);
        if (marking)
            top.emplace_back("fill from " + std::to_string(mark[0]) + "," +
                                 std::to_string(mark[1]) + "," + std::to_string(mark[2]),
                             gold);
        backdrop(p, -1.0f, 0.98f - lineStep * static_cast<float>(top.size()) - 0.01f,
                 paletteLeft - 0.04f, 1.0f);
        for (size_t i = 0; i < top.size(); ++i)
            RYScreenText::draw(p, top[i].first, -0.98f,
                               0.98f - lineStep * static_cast<float>(i + 1) + 0.008f, textHeight,
                               top[i].second);
        // The latest messages and the diagnostics, newest at the bottom.
        std::vector<std::pair<std::string, QXVec4>> bottom;
        const size_t shownDiagnostics = std::min<size_t>(diagnostics.size(), 4);
        for (size_t i = 0; i < shownDiagnostics; ++i)
            bottom.emplace_back(fitted("warning " + diagnostics[i], 1.94f), warningColour);
        if (diagnostics.size() > shownDiagnostics)
            bottom.emplace_back("... and " + std::to_string(diagnostics.size() - shownDiagnostics) +
                                    " more warnings (cellbreaker-level lists them all)",
                                warningColour);
        for (const std::string& text : notices)
            bottom.emplace_back(fitted(text, 1.94f), white);
        bottom.emplace_back(fitted(std::string("arrows PgUp PgDn move  , . palette  Enter place  "
                                               "Del remove  f fill  u r undo redo  F2 save  "
                                               "F5 play  k keep") +
                                       (hasPack ? "  F3 pack" : ""),
                                   1.94f),
                            grey);
        const float height = lineStep * static_cast<float>(bottom.size());
        backdrop(p, -1.0f, -1.0f, 1.0f, -1.0f + height + 0.02f);
        for (size_t i = 0; i < bottom.size(); ++i)
            RYScreenText::draw(p, bottom[i].first, -0.98f,
                               -1.0f + height - lineStep * static_cast<float>(i + 1) + 0.012f,
                               textHeight, bottom[i].second);
    }
    s.statusRender.end();
    SDL_GL_SwapBuffers();
}
