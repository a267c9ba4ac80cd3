// Storage of the program-wide asset slots and the loading steps of the
// asset library. Every slot gets its own object before its file is read, so
// a file that is missing leaves an empty model or texture (the readers print
// why), never a null slot after its step.
#include "game/assets/RYAssets.h"

#include <SDL.h>     // Required for: SDL_FreeSurface
#include <algorithm> // Required for: std::find, std::find_if
#include <chrono>    // Required for: the time loadAssetsFor may take
#include <cmath>     // Required for: std::sin, std::cos
#include <deque>
#include <map>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXTexture2D.h"
#include "engine/runtime/QXStartupStamps.h"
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
QXOBJData* BlobFarModel = nullptr;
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
    {&BlobFarModel, "Data\\Enemies\\Blob\\BlobFar.obj"},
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

// What waits for loadNextAsset: one image file with every slot that shows
// it (decoded once, each slot still getting its own texture), or one parsed
// model still to be made drawable.
struct PendingAsset {
    std::string imagePath;
    std::vector<QXTexture2D*> slots;
    QXOBJData* model = nullptr;
    bool menuPage = false; // shown only in the menus, queued last
};
std::deque<PendingAsset> pending;

void loadImageInto(const std::string& path, const std::vector<QXTexture2D*>& slots) {
    if (slots.size() == 1) {
        slots[0]->loadImage(path, &qxLibrary.repeatParameters);
        return;
    }
    SDL_Surface* image = QXTexture2D::decodeImage(path);
    for (QXTexture2D* slot : slots)
        slot->createFromImage(image, &qxLibrary.repeatParameters);
    if (image != nullptr) SDL_FreeSurface(image);
}

void loadPending(const PendingAsset& asset) {
    if (asset.model != nullptr)
        asset.model->loadGLSide();
    else
        loadImageInto(asset.imagePath, asset.slots);
    if (pending.empty()) startupStamp("assets-loaded");
}

// The image files of the slots filled so far, in first-use order, each with
// the slots that show it; filled by slotFor, emptied by loadTextureData.
std::vector<PendingAsset> imageGroups;

QXTexture2D* slotFor(const std::string& path) {
    QXTexture2D* texture = new QXTexture2D;
    auto group = std::find_if(imageGroups.begin(), imageGroups.end(),
                              [&](const PendingAsset& g) { return g.imagePath == path; });
    if (group == imageGroups.end())
        imageGroups.push_back(PendingAsset{path, {texture}, nullptr});
    else
        group->slots.push_back(texture);
    return texture;
}

bool showsMenuImage(const PendingAsset& group, int32_t image) {
    return std::find(group.slots.begin(), group.slots.end(), MenuTextures[image]) !=
           group.slots.end();
}

bool isMenuPage(const PendingAsset& group) {
    for (int32_t i = 0; i < menuTextureCount; ++i)
        if (showsMenuImage(group, i)) return true;
    return false;
}

bool isHelpImage(const PendingAsset& group) {
    for (const auto& [name, help] : HelpTextures)
        if (std::find(group.slots.begin(), group.slots.end(), help) != group.slots.end())
            return true;
    return false;
}

// The start screen waits for its own page and for the small images every
// later screen shares (HUD, numerals, hearts, the font, plate, lock and
// mark), a few milliseconds together; the big menu pages and help strips
// are the ones worth putting off.
bool neededAtOnce(const PendingAsset& group) {
    return showsMenuImage(group, startScreenMenuImage) ||
           (!isMenuPage(group) && !isHelpImage(group));
}

} // namespace

void loadEnvironmentModels(RYAssetLoading loading) {
    for (const ModelRow& row : modelRows) {
        QXOBJData* model = new QXOBJData;
        *row.slot = model;
        if (loading == RYAssetLoading::Everything) {
            model->read(row.path);
        } else {
            // The data the level's rules read is there at once; only the
            // GL side waits, which nothing reads before the level is drawn.
            model->parse(row.path);
            pending.push_back(PendingAsset{"", {}, model});
        }
    }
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

void loadTextureData(RYAssetLoading loading) {
    imageGroups.clear();
    HudTexture = slotFor(hudFile);
    for (int32_t i = 0; i < numeralTextureCount; ++i)
        NumeralTextures[i] = slotFor(numeralFile(i));
    for (int32_t i = 0; i < heartTextureCount; ++i)
        HeartTextures[i] = slotFor(heartFile(i));
    for (int32_t i = 0; i < menuTextureCount; ++i)
        MenuTextures[i] = slotFor(menuFile(i));
    HighlightTexture = slotFor(highlightFile);
    for (const char* name : helpImages)
        HelpTextures[name] = slotFor(helpImageFile(name));
    for (int32_t i = 0; i < glyphTextureCount; ++i)
        GlyphTextures[i] = slotFor(glyphFile(i));
    for (const MarkRow& row : markRows)
        *row.slot = slotFor(row.path);
    // Queued after the models, help images first: what play needs comes
    // before the menu pages, which are loaded on demand anyway.
    std::vector<PendingAsset> menuPages;
    for (PendingAsset& group : imageGroups) {
        group.menuPage = isMenuPage(group);
        if (loading == RYAssetLoading::Everything || neededAtOnce(group))
            loadImageInto(group.imagePath, group.slots);
        else if (group.menuPage)
            menuPages.push_back(std::move(group));
        else
            pending.push_back(std::move(group));
    }
    for (PendingAsset& page : menuPages)
        pending.push_back(std::move(page));
    imageGroups.clear();
}

bool loadNextAsset() {
    if (pending.empty()) return false;
    const PendingAsset next = std::move(pending.front());
    pending.pop_front();
    loadPending(next);
    return true;
}

void loadAssetsFor(double milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (loadNextAsset() &&
           std::chrono::duration<double, std::milli>(Clock::now() - start).count() < milliseconds) {
    }
}

void loadRemainingAssets() {
    while (loadNextAsset()) {
    }
}

void loadAssetsOfPlay() {
    // The models come first in the queue.
    while (!pending.empty() && pending.front().model != nullptr)
        loadNextAsset();
}

void loadImageOf(const QXTexture2D* slot) {
    if (slot == nullptr || slot->id != 0 || pending.empty()) return;
    auto found = std::find_if(pending.begin(), pending.end(), [slot](const PendingAsset& asset) {
        return std::find(asset.slots.begin(), asset.slots.end(), slot) != asset.slots.end();
    });
    if (found == pending.end()) return;
    const PendingAsset asset = std::move(*found);
    pending.erase(found);
    loadPending(asset);
}

void loadMenuImage(int32_t image) {
    if (image >= 0 && image < menuTextureCount) loadImageOf(MenuTextures[image]);
}

size_t pendingAssets() {
    return pending.size();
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
