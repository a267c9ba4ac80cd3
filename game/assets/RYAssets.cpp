// Storage of the program-wide asset slots and the loading steps of the
// asset library. Every slot gets its own object before its file is read, so
// a file that is missing leaves an empty model or texture (the readers print
// why), never a null slot after its step.
#include "game/assets/RYAssets.h"

#include <SDL.h> // Required for: SDL_FreeSurface
#include <cmath> // Required for: std::sin, std::cos
#include <map>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXTexture2D.h"
#include "game/audio/RYSound.h"

QXOBJData* DefaultTileModel = nullptr;
QXOBJData* DefaultBlockModel = nullptr;
QXOBJData* RedBlockModel = nullptr;
QXOBJData* GreenBlockModel = nullptr;
QXOBJData* BlueBlockModel = nullptr;
QXOBJData* YellowBlockModel = nullptr;
QXOBJData* BlackBlockModel = nullptr;
QXOBJData* GoalBlockModel = nullptr;
QXOBJData* PurpleBlockModel = nullptr;
QXOBJData* BlobModel = nullptr;
QXOBJData* MissileHeadModel = nullptr;
QXOBJData* MissileTailModel = nullptr;
QXOBJData* ShadowModel = nullptr;
QXOBJData* RedAmmoModel = nullptr;
QXOBJData* BlueAmmoModel = nullptr;
QXOBJData* DestroyAmmoModel = nullptr;
QXOBJData* ParticleModel = nullptr;
QXOBJData* HelpSymbolModel = nullptr;

QXTexture2D* HudTexture = nullptr;
QXTexture2D* NumeralTextures[numeralTextureCount] = {};
QXTexture2D* HeartTextures[heartTextureCount] = {};
QXTexture2D* MenuTextures[menuTextureCount] = {};
QXTexture2D* HighlightTexture = nullptr;
std::map<std::string, QXTexture2D*> HelpTextures;
QXTexture2D* GlyphTextures[glyphTextureCount] = {};
QXTexture2D* PlateTexture = nullptr;
QXTexture2D* LockTexture = nullptr;
QXTexture2D* MarkTexture = nullptr;

std::map<int32_t, std::string> SoundFiles;

RYParticleColourRamp ParticleColourRamp;

float DirectionYaws[directionCount] = {};
QXVec4 DirectionSteps[directionCount];

namespace {

constexpr float pi = 3.14159265358979f;

struct ModelRow {
    QXOBJData** slot;
    const char* path;
};
const ModelRow modelRows[] = {
    {&DefaultTileModel, "Data\\Block\\Models\\DefaultTile.obj"},
    {&DefaultBlockModel, "Data\\Block\\Models\\DefaultBlock.obj"},
    {&RedBlockModel, "Data\\Block\\Models\\RedBlock.obj"},
    {&GreenBlockModel, "Data\\Block\\Models\\GreenBlock.obj"},
    {&BlueBlockModel, "Data\\Block\\Models\\BlueBlock.obj"},
    {&YellowBlockModel, "Data\\Block\\Models\\YellowBlock.obj"},
    {&BlackBlockModel, "Data\\Block\\Models\\BlackBlock.obj"},
    {&GoalBlockModel, "Data\\Block\\Models\\GoalBlock.obj"},
    {&PurpleBlockModel, "Data\\Block\\Models\\PurpleBlock.obj"},
    {&BlobModel, "Data\\Enemies\\Blob\\Blob.obj"},
    {&MissileHeadModel, "Data\\Attack\\Missile\\Models\\MissileHead.obj"},
    {&MissileTailModel, "Data\\Attack\\Missile\\Models\\MissileTail.obj"},
    {&ShadowModel, "Data\\Status\\Shadow\\Shadow.obj"},
    {&RedAmmoModel, "Data\\Items\\Models\\RedAmmo.obj"},
    {&BlueAmmoModel, "Data\\Items\\Models\\BlueAmmo.obj"},
    {&DestroyAmmoModel, "Data\\Items\\Models\\DestroyAmmo.obj"},
    {&ParticleModel, "Data\\Particles\\Particle.obj"},
    {&HelpSymbolModel, "Data\\Text\\HelpSymbol.obj"},
};

const char* const hudFile = "Data\\Status\\Hud.png";
const char* const highlightFile = "Data\\Status\\Main_menu\\highlight.png";
const char* const numerals[numeralTextureCount] = {"zero", "one", "two",   "three", "four",
                                                   "five", "six", "seven", "eight", "nine"};
const char* const hearts[heartTextureCount] = {"fourth heart", "half heart", "three fourths heart",
                                               "full heart"};
// Screens 4/8 and 5/9 are the main and pause versions of one page, and
// 11 to 16 the six volume pages: each still gets its own texture.
const char* const menus[menuTextureCount] = {"main",
                                             "main_levels",
                                             "main_settings",
                                             "difficulty",
                                             "controls",
                                             "volume",
                                             "pause",
                                             "pause_settings",
                                             "controls",
                                             "volume",
                                             "MenuStart",
                                             "volume_controls",
                                             "volume_controls",
                                             "volume_controls",
                                             "volume_controls",
                                             "volume_controls",
                                             "volume_controls",
                                             "credits"};
const char* const helpImages[] = {"movement", "blueblocks", "camera",   "destroy", "elevators",
                                  "shift",    "pet",        "anubis",   "beware",  "creepers",
                                  "goal",     "help",       "red_blue", "stuck",   "wraithblade",
                                  "x",        "z",          "c",        "ammo"};

std::string numeralFile(int32_t digit) {
    return std::string("Data\\Status\\Numeric\\") + numerals[digit] + ".png";
}
std::string heartFile(int32_t quarter) {
    return std::string("Data\\Status\\Health\\") + hearts[quarter] + ".png";
}
std::string menuFile(int32_t image) {
    return std::string("Data\\Status\\Main_menu\\") + menus[image] + ".png";
}
std::string helpImageFile(const char* name) {
    return std::string("Data\\Text\\") + name + ".png";
}
std::string glyphFile(int32_t index) {
    const int32_t code = firstGlyph + index;
    const char digits[] = {char('0' + code / 100), char('0' + code / 10 % 10),
                           char('0' + code % 10), '\0'};
    return std::string("Data\\Status\\Font\\") + digits + ".png";
}
// The run-time marks, in loading order.
struct MarkRow {
    QXTexture2D** slot;
    const char* path;
};
const MarkRow markRows[] = {
    {&PlateTexture, "Data\\Status\\Plate.png"},
    {&LockTexture, "Data\\Status\\Lock.png"},
    {&MarkTexture, "Data\\Status\\Mark.png"},
};

QXOBJData* loadModel(const char* path) {
    QXOBJData* model = new QXOBJData;
    model->read(path);
    return model;
}

// While loadTextureData runs: how many slots still show each image and the
// decoded images waiting for them. An image several slots show (the main and
// pause versions of a menu page, the six volume pages) is decoded once; each
// slot still gets its own texture, and the decoded image goes with its last.
std::map<std::string, int32_t> slotsLeft;
std::map<std::string, SDL_Surface*> decodedImages;

QXTexture2D* loadTexture(const std::string& path) {
    QXTexture2D* texture = new QXTexture2D;
    auto left = slotsLeft.find(path);
    if (left == slotsLeft.end() || left->second <= 1) {
        auto kept = decodedImages.find(path);
        if (kept == decodedImages.end()) {
            texture->loadImage(path, &qxLibrary.repeatParameters);
        } else {
            texture->createFromImage(kept->second, &qxLibrary.repeatParameters);
            if (kept->second != nullptr) SDL_FreeSurface(kept->second);
            decodedImages.erase(kept);
        }
        if (left != slotsLeft.end()) slotsLeft.erase(left);
        return texture;
    }
    --left->second;
    auto kept = decodedImages.find(path);
    if (kept == decodedImages.end())
        kept = decodedImages.emplace(path, QXTexture2D::decodeImage(path)).first;
    texture->createFromImage(kept->second, &qxLibrary.repeatParameters);
    return texture;
}

} // namespace

void loadEnvironmentModels() {
    for (const ModelRow& row : modelRows)
        *row.slot = loadModel(row.path);
}

void loadReferenceData() {
    const float yaws[directionCount] = {3.0f * pi / 4.0f, pi / 2.0f,  pi / 4.0f, pi, 0.0f, 0.0f,
                                        5.0f * pi / 4.0f, -pi / 2.0f, -pi / 4.0f};
    for (int32_t i = 0; i < directionCount; ++i) {
        DirectionYaws[i] = yaws[i];
        DirectionSteps[i] = QXVec4(0.5f * std::sin(yaws[i]), 0.0f, 0.5f * std::cos(yaws[i]), 1.0f);
    }
    // Index 4 and 5 share the yaw 0, but only 5 (forward) moves.
    DirectionSteps[directionCentre] = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void loadTextureData() {
    slotsLeft.clear();
    for (const std::string& file : assetFiles())
        ++slotsLeft[file];
    HudTexture = loadTexture(hudFile);
    for (int32_t i = 0; i < numeralTextureCount; ++i)
        NumeralTextures[i] = loadTexture(numeralFile(i));
    for (int32_t i = 0; i < heartTextureCount; ++i)
        HeartTextures[i] = loadTexture(heartFile(i));
    for (int32_t i = 0; i < menuTextureCount; ++i)
        MenuTextures[i] = loadTexture(menuFile(i));
    HighlightTexture = loadTexture(highlightFile);
    for (const char* name : helpImages) {
        QXTexture2D* texture = loadTexture(helpImageFile(name));
        HelpTextures[name] = texture;
    }
    for (int32_t i = 0; i < glyphTextureCount; ++i)
        GlyphTextures[i] = loadTexture(glyphFile(i));
    for (const MarkRow& row : markRows)
        *row.slot = loadTexture(row.path);
    // Every kept image has met its last slot; nothing is left, but a table
    // that named a file more often than it loads it must not leak.
    for (auto& [path, image] : decodedImages)
        if (image != nullptr) SDL_FreeSurface(image);
    decodedImages.clear();
    slotsLeft.clear();
}

std::vector<std::string> assetFiles() {
    std::vector<std::string> files;
    for (const ModelRow& row : modelRows)
        files.push_back(row.path);
    files.push_back(hudFile);
    for (int32_t i = 0; i < numeralTextureCount; ++i)
        files.push_back(numeralFile(i));
    for (int32_t i = 0; i < heartTextureCount; ++i)
        files.push_back(heartFile(i));
    for (int32_t i = 0; i < menuTextureCount; ++i)
        files.push_back(menuFile(i));
    files.push_back(highlightFile);
    for (const char* name : helpImages)
        files.push_back(helpImageFile(name));
    for (int32_t i = 0; i < glyphTextureCount; ++i)
        files.push_back(glyphFile(i));
    for (const MarkRow& row : markRows)
        files.push_back(row.path);
    return files;
}

void createSoundMap() {
    SoundFiles.clear();
    loadSoundTable();
}

void createParticleColourRamp() {
    ParticleColourRamp.reset(QXVec4(1.0f, 1.0f, 1.0f, 1.0f));
    ParticleColourRamp.addSegment(QXVec4(1.0f, 1.0f, 0.0f, 1.0f));
    ParticleColourRamp.addSegment(QXVec4(1.0f, 0.0f, 0.0f, 1.0f));
    ParticleColourRamp.addSegment(QXVec4(0.0f, 0.0f, 0.0f, 1.0f));
}
