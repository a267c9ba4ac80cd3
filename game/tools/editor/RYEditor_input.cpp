// The editor's keys and mouse. Editing: arrows move the cursor (up is away
// from the camera), Page Up/Down change the layer, a/d/w/s turn and zoom the
// camera as in the game, , and . pick from the palette (1 to 9 jump to its
// kinds of item), Tab and + - change the item's setting, Enter or Space
// places, Delete or Backspace removes, f twice fills the box between two
// corners, u/r (or Ctrl+Z/Ctrl+Y) undo and redo, F2 (or Ctrl+S) saves, F5
// (or p) test-plays, k keeps the last run to the goal as the solution,
// Escape cancels a fill or quits. In test-play every key is the game's
// except Escape, which returns to the editor, and the game's level-changing
// keys (F5, F6, h), which a one-level test-play has no use for.
#include "game/tools/editor/RYEditor.h"

#include <SDL.h>

#include <algorithm> // Required for: std::clamp
#include <cmath>     // Required for: std::tan, std::sqrt, std::floor, std::fabs

#include "game/level/RYMood.h"
#include "game/scene/RYLevelInput.h"
#include "game/scene/RYLevelScene.h"

namespace {

constexpr float fieldOfView = 0.785398163f; // the level pass's, pi / 4
constexpr int windowWidth = 800;
constexpr int windowHeight = 600;
constexpr size_t nameLimit = 60;

// The character a key types into the level name; 0 for none.
char typedCharacter(int sym, bool shift) {
    if (sym >= SDLK_a && sym <= SDLK_z) {
        const char c = static_cast<char>('a' + (sym - SDLK_a));
        return shift ? static_cast<char>(c - 'a' + 'A') : c;
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<char>('0' + (sym - SDLK_0));
    switch (sym) {
    case SDLK_SPACE:
        return ' ';
    case SDLK_MINUS:
        return shift ? '_' : '-';
    case SDLK_PERIOD:
        return shift ? '!' : '.';
    case SDLK_COMMA:
        return ',';
    case SDLK_QUOTE:
        return '\'';
    case SDLK_SLASH:
        return shift ? '?' : '/';
    default:
        return 0;
    }
}

} // namespace

void RYEditor::keyDown(int sym) {
    if (sym == SDLK_LSHIFT || sym == SDLK_RSHIFT) shiftHeld = true;
    if (sym == SDLK_LCTRL || sym == SDLK_RCTRL) ctrlHeld = true;

    if (mode == Mode::Play) {
        if (!playArmed) return;
        if (sym == SDLK_ESCAPE) {
            stopPlay();
            notice("Back in the editor");
            return;
        }
        if (sym == SDLK_F5 || sym == SDLK_F6 || sym == SDLK_h) return;
        scene->levelInput.keyDown(sym);
        return;
    }

    if (mode == Mode::Pack) {
        packKey(sym);
        return;
    }

    if (mode == Mode::Name) {
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
            RYEditorHeader header = level.header;
            header.name = nameDraft;
            mode = Mode::Edit;
            edited(level.setHeader(header));
        } else if (sym == SDLK_ESCAPE) {
            mode = Mode::Edit;
            notice("The name is left as it was");
        } else if (sym == SDLK_BACKSPACE) {
            if (!nameDraft.empty()) nameDraft.pop_back();
        } else if (const char c = typedCharacter(sym, shiftHeld); c != 0) {
            if (nameDraft.size() < nameLimit) nameDraft += c;
        }
        return;
    }

    if (ctrlHeld) {
        switch (sym) {
        case SDLK_z:
            undo();
            return;
        case SDLK_y:
            redo();
            return;
        case SDLK_s:
            save();
            return;
        default:
            break;
        }
    }
    if (sym != SDLK_ESCAPE && sym != SDLK_LSHIFT && sym != SDLK_RSHIFT && sym != SDLK_LCTRL &&
        sym != SDLK_RCTRL)
        quitAsked = false;
    switch (sym) {
    case SDLK_UP:
        moveCursor(1, 0, 0);
        break;
    case SDLK_DOWN:
        moveCursor(-1, 0, 0);
        break;
    case SDLK_RIGHT:
        moveCursor(0, 1, 0);
        break;
    case SDLK_LEFT:
        moveCursor(0, -1, 0);
        break;
    case SDLK_PAGEUP:
        moveCursor(0, 0, 1);
        break;
    case SDLK_PAGEDOWN:
        moveCursor(0, 0, -1);
        break;
    case SDLK_a:
    case SDLK_d:
    case SDLK_s:
    case SDLK_w:
        pressCameraKey(camera, sym);
        break;
    case SDLK_1:
    case SDLK_2:
    case SDLK_3:
    case SDLK_4:
    case SDLK_5:
    case SDLK_6:
    case SDLK_7:
    case SDLK_8:
    case SDLK_9:
        palette.selectGroup(static_cast<size_t>(sym - SDLK_1));
        break;
    case SDLK_COMMA:
        palette.next(-1);
        break;
    case SDLK_PERIOD:
        palette.next(1);
        break;
    case SDLK_TAB:
        palette.nextSetting();
        break;
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        if (palette.current().line != RYEditorPalette::Line::None)
            changeLine(1);
        else
            palette.changeSetting(shiftHeld ? 10 : 1);
        break;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        if (palette.current().line != RYEditorPalette::Line::None)
            changeLine(-1);
        else
            palette.changeSetting(shiftHeld ? -10 : -1);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        placeAtCursor();
        break;
    case SDLK_DELETE:
    case SDLK_BACKSPACE:
        removeAtCursor();
        break;
    case SDLK_f:
        fillKey();
        break;
    case SDLK_u:
        undo();
        break;
    case SDLK_r:
        redo();
        break;
    case SDLK_F2:
        save();
        break;
    case SDLK_F5:
    case SDLK_p:
        startPlay();
        break;
    case SDLK_k:
        keepSolution();
        break;
    case SDLK_F3:
        if (hasPack)
            mode = Mode::Pack;
        else
            notice("No pack: start the editor with --pack DIR to put levels together");
        break;
    case SDLK_ESCAPE:
        if (marking) {
            marking = false;
            notice("Fill cancelled");
        } else {
            quit();
        }
        break;
    default:
        break;
    }
}

void RYEditor::keyUp(int sym) {
    if (sym == SDLK_LSHIFT || sym == SDLK_RSHIFT) shiftHeld = false;
    if (sym == SDLK_LCTRL || sym == SDLK_RCTRL) ctrlHeld = false;
    if (mode == Mode::Play) {
        if (!playArmed || sym == SDLK_ESCAPE || sym == SDLK_F5 || sym == SDLK_F6 || sym == SDLK_h)
            return;
        scene->levelInput.keyUp(sym);
        return;
    }
    // The camera's zoom drifts while its key is held, as in the game.
    releaseCameraKey(camera, sym);
}

void RYEditor::quit() {
    if (mode == Mode::Play) stopPlay();
    if (modified() && !quitAsked) {
        quitAsked = true;
        notice("Unsaved changes: F2 saves them; Escape again quits without saving");
        return;
    }
    result = -1;
}

void RYEditor::mouseButtonDown(int x, int y, int button) {
    if (mode != Mode::Edit) return;
    // The palette column on the right: one row per item (RYEditor_render.cpp).
    const float ndcX = 2.0f * (static_cast<float>(x) + 0.5f) / windowWidth - 1.0f;
    const float ndcY = 1.0f - 2.0f * (static_cast<float>(y) + 0.5f) / windowHeight;
    if (ndcX >= paletteLeft && button == SDL_BUTTON_LEFT) {
        const int row = static_cast<int>(std::floor((paletteTop - ndcY) / paletteRow));
        if (row >= 0 && row < static_cast<int>(palette.items.size()))
            palette.select(static_cast<size_t>(row));
        return;
    }
    if (button == SDL_BUTTON_WHEELUP || button == SDL_BUTTON_WHEELDOWN) {
        moveCursor(0, 0, button == SDL_BUTTON_WHEELUP ? 1 : -1);
        return;
    }
    int cell[3];
    if (!pickCell(x, y, cell)) return;
    for (int i = 0; i < 3; ++i)
        cursor[i] = cell[i];
    if (button == SDL_BUTTON_LEFT) placeAtCursor();
    if (button == SDL_BUTTON_RIGHT) removeAtCursor();
}

bool RYEditor::pickCell(int x, int y, int cell[3]) const {
    // A ray from the eye through the pixel, met with the plane at the bottom
    // of the cursor's layer.
    const QXTransformations& view = scene->levelRender.transformations;
    const QXVec4& eye = view.view.position;
    const QXVec4& target = view.view.target;
    float f[3] = {target.x - eye.x, target.y - eye.y, target.z - eye.z};
    const auto normalise = [](float v[3]) {
        const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (length > 0.0f)
            for (int i = 0; i < 3; ++i)
                v[i] /= length;
    };
    normalise(f);
    float r[3] = {-f[2], 0.0f, f[0]}; // f x (0, 1, 0)
    normalise(r);
    const float u[3] = {r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2],
                        r[0] * f[1] - r[1] * f[0]};
    const float halfHeight = std::tan(fieldOfView * 0.5f);
    const float halfWidth = halfHeight * windowWidth / windowHeight;
    const float ndcX = 2.0f * (static_cast<float>(x) + 0.5f) / windowWidth - 1.0f;
    const float ndcY = 1.0f - 2.0f * (static_cast<float>(y) + 0.5f) / windowHeight;
    float d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = f[i] + r[i] * ndcX * halfWidth + u[i] * ndcY * halfHeight;
    const float plane = 30.0f * static_cast<float>(cursor[2]);
    if (std::fabs(d[1]) < 1e-6f) return false;
    const float t = (plane - eye.y) / d[1];
    if (t <= 0.0f) return false;
    // Compared as floats first: a ray that nearly grazes the plane meets it
    // farther away than any whole number reaches.
    const float gx = std::floor((eye.x + t * d[0]) / 30.0f);
    const float gy = std::floor((eye.z + t * d[2]) / 30.0f);
    const float low = -cursorMargin, high = gridCells - 1 + cursorMargin;
    if (!(gx >= low && gx <= high && gy >= low && gy <= high)) return false;
    cell[0] = static_cast<int>(gx);
    cell[1] = static_cast<int>(gy);
    cell[2] = cursor[2];
    return true;
}

void RYEditor::moveCursor(int forward, int right, int up) {
    // The camera's facing after its turn, snapped to a grid axis: the eye
    // sits at the turned offset from what it looks at.
    const QXVec4 offset = camera.targetRotation.rotate(camera.offset);
    int fx = 0, fy = 0; // script x, y of "away from the camera"
    if (std::fabs(offset.x) > std::fabs(offset.z))
        fx = offset.x > 0.0f ? -1 : 1;
    else
        fy = offset.z > 0.0f ? -1 : 1;
    // Right on screen is forward turned a quarter clockwise seen from above.
    const int rx = -fy, ry = fx;
    const int low = -cursorMargin, high = gridCells - 1 + cursorMargin;
    cursor[0] = std::clamp(cursor[0] + forward * fx + right * rx, low, high);
    cursor[1] = std::clamp(cursor[1] + forward * fy + right * ry, low, high);
    cursor[2] = std::clamp(cursor[2] + up, 0, gridLayers - 1 + cursorMargin);
}

void RYEditor::placeAtCursor() {
    const RYEditorPalette::Item& item = palette.current();
    if (item.line == RYEditorPalette::Line::Name) {
        nameDraft = level.header.name;
        mode = Mode::Name;
        notice("Type the level's name; Enter keeps it, Escape leaves it");
        return;
    }
    if (item.line != RYEditorPalette::Line::None) {
        changeLine(1);
        return;
    }
    edited(level.place(palette.objectAt(cursor[0], cursor[1], cursor[2])));
}

void RYEditor::removeAtCursor() {
    edited(level.removeAt(cursor[0], cursor[1], cursor[2]));
}

void RYEditor::fillKey() {
    if (!palette.placesBlocks()) {
        notice("Fill fills with blocks: choose a block in the palette");
        return;
    }
    if (!marking) {
        marking = true;
        for (int i = 0; i < 3; ++i)
            mark[i] = cursor[i];
        notice("First corner marked: move to the opposite corner and press f again");
        return;
    }
    marking = false;
    edited(level.fill(mark[0], mark[1], mark[2], cursor[0], cursor[1], cursor[2],
                      palette.current().prototype.colour));
}

void RYEditor::changeLine(int step) {
    RYEditorHeader header = level.header;
    switch (palette.current().line) {
    case RYEditorPalette::Line::Mood:
        header.mood = ((header.mood + step) % moodCount() + moodCount()) % moodCount();
        break;
    case RYEditorPalette::Line::CameraTurn:
        header.cameraTurns = ((header.cameraTurns + step) % 4 + 4) % 4;
        break;
    case RYEditorPalette::Line::Height:
        // A file may hold any height; the steps are taken within 1 to 20.
        header.height = std::clamp(std::clamp(header.height, 1, 20) + step, 1, 20);
        break;
    default:
        return;
    }
    edited(level.setHeader(header));
}

void RYEditor::undo() {
    if (!level.undo()) {
        notice("Nothing to undo");
        return;
    }
    refresh();
}

void RYEditor::redo() {
    if (!level.redo()) {
        notice("Nothing to redo");
        return;
    }
    refresh();
}
