// The level writer; see RYLevelScriptWriter.h. Type words are always written
// after their keyword ("type zealot"): a bare word in that place that
// happened to be a keyword ("x") would be read as one.
#include "game/tools/editor/RYLevelScriptWriter.h"

#include <cstdint>
#include <cstdio> // Required for: std::snprintf
#include <sstream>

#include "engine/text/QXTextConversions.h"
#include "game/level/RYMood.h"
#include "game/tools/editor/RYEditorLevel.h"

namespace {

// Colour words by colour index; 8 stands for every word the game does not know.
const char* const colourWords[] = {"red",   "blue", "green",  "yellow", "grey",
                                   "black", "goal", "target", "unnamed"};

const char* colourWord(int colour) {
    return colour >= 0 && colour <= 8 ? colourWords[colour] : colourWords[8];
}

void typeItem(std::ostream& out, const std::string& type) {
    out << " type";
    // A keyword at the end of the line takes the empty value.
    if (!type.empty()) out << " " << type;
}

// Cells are compared in 64 bits: a file may put a block at the largest
// whole number, and the cell after it is no int.
bool sameBlock(const RYEditorObject& object, int colour, int64_t x, int64_t y, int64_t z) {
    return object.kind == RYEditorObject::Kind::Block && object.colour == colour && object.x == x &&
           object.y == y && object.z == z;
}

// How many objects from first on form a box in Fill_Area's order, and the
// box's extent along each axis. At least the first block itself.
size_t boxAt(const std::vector<RYEditorObject>& objects, size_t first, int extent[3]) {
    const RYEditorObject& start = objects[first];
    const int colour = start.colour;
    const size_t n = objects.size();
    auto matches = [&](size_t index, int dx, int dy, int dz) {
        return index < n && sameBlock(objects[index], colour, int64_t{start.x} + dx,
                                      int64_t{start.y} + dy, int64_t{start.z} + dz);
    };
    int nz = 1;
    while (matches(first + nz, 0, 0, nz))
        ++nz;
    int ny = 1;
    for (;; ++ny) {
        bool row = true;
        for (int k = 0; k < nz && row; ++k)
            row = matches(first + static_cast<size_t>(ny * nz + k), 0, ny, k);
        if (!row) break;
    }
    int nx = 1;
    for (;; ++nx) {
        bool plane = true;
        for (int j = 0; j < ny && plane; ++j)
            for (int k = 0; k < nz && plane; ++k)
                plane = matches(first + static_cast<size_t>((nx * ny + j) * nz + k), nx, j, k);
        if (!plane) break;
    }
    extent[0] = nx;
    extent[1] = ny;
    extent[2] = nz;
    return static_cast<size_t>(nx) * static_cast<size_t>(ny) * static_cast<size_t>(nz);
}

void writeObject(std::ostream& out, const RYEditorObject& o) {
    using Kind = RYEditorObject::Kind;
    switch (o.kind) {
    case Kind::Block:
        out << "Create_Block " << o.x << " " << o.y << " " << o.z << " " << colourWord(o.colour);
        break;
    case Kind::Enemy:
        if (o.type == "pet") {
            out << "Create_Pet " << o.x << " " << o.y << " " << o.z;
        } else {
            out << "Create_Enemy " << o.x << " " << o.y << " " << o.z;
            typeItem(out, o.type);
        }
        break;
    case Kind::Intelligence:
        out << "Create_AI " << o.x << " " << o.y << " " << o.z << " lower_x " << o.lowerX
            << " lower_y " << o.lowerY << " upper_x " << o.upperX << " upper_y " << o.upperY;
        typeItem(out, o.type);
        break;
    case Kind::Pickup:
        out << "Create_Ammo " << o.x << " " << o.y << " " << o.z;
        typeItem(out, o.type);
        break;
    case Kind::Elevator:
        out << "Elevator " << o.x << " " << o.y << " " << o.z << " " << o.top;
        break;
    case Kind::Player:
        out << "brox " << o.x << " " << o.y << " " << o.z << " ammo " << o.grey << " " << o.destroy
            << " " << o.red;
        break;
    case Kind::HelpSign:
        out << "Texture " << numberText(o.a) << " " << numberText(o.b) << " " << numberText(o.c)
            << " " << numberText(o.radius);
        if (!o.image.empty()) out << " " << o.image;
        break;
    }
    out << "\n";
}

} // namespace

std::string numberText(float value) {
    char text[48];
    for (int digits = 0; digits <= 6; ++digits) {
        std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
        if (toFloat(text) == value) return text;
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string writeLevelScript(const RYEditorLevel& level) {
    std::ostringstream out;
    const RYEditorHeader& h = level.header;
    // The name is the rest of its line: no line end may break it.
    std::string name = h.name;
    for (char& ch : name)
        if (ch == '\n' || ch == '\r' || ch == '\0') ch = ' ';
    out << "Level: " << name << "\n";
    out << "Mood: " << moodAt(h.mood).name << "\n";
    if (h.cameraTurns != 0) out << "Camera_Turn " << h.cameraTurns << "\n";
    if (h.length != 30) out << "Length " << h.length << "\n";
    if (h.width != 30) out << "Width " << h.width << "\n";
    if (h.height != 5) out << "Height " << h.height << "\n";
    const std::vector<RYEditorObject>& objects = level.objects;
    for (size_t i = 0; i < objects.size();) {
        const RYEditorObject& object = objects[i];
        if (object.kind == RYEditorObject::Kind::Block) {
            int extent[3];
            const size_t count = boxAt(objects, i, extent);
            if (count > 1) {
                out << "Fill_Area " << object.x << " to " << int64_t{object.x} + extent[0] - 1
                    << " " << object.y << " to " << int64_t{object.y} + extent[1] - 1 << " "
                    << object.z << " to " << int64_t{object.z} + extent[2] - 1 << " "
                    << colourWord(object.colour) << "\n";
                i += count;
                continue;
            }
        }
        writeObject(out, object);
        ++i;
    }
    return out.str();
}
