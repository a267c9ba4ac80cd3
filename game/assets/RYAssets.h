// The program-wide asset slots, filled once by the bootstrap's loading steps
// (in the order declared at the bottom) and never released. Models and
// textures are reached by slot name or array index, help images by name;
// a slot stays null (a map empty) until its step has run. Data paths use
// backslashes and are relative to the working directory.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/QXVec4.h"
#include "game/assets/RYParticleColourRamp.h"

struct QXOBJData;
struct QXTexture2D;

// Models, in loading order.
extern QXOBJData* DefaultTileModel; // level floor tiles
extern QXOBJData* DefaultBlockModel;
extern QXOBJData* RedBlockModel;
extern QXOBJData* GreenBlockModel;
extern QXOBJData* BlueBlockModel;
extern QXOBJData* YellowBlockModel;
extern QXOBJData* BlackBlockModel;
extern QXOBJData* GoalBlockModel;
extern QXOBJData* PurpleBlockModel;
extern QXOBJData* BlobModel;    // the blob's own figure; the purple block stands in without it
extern QXOBJData* BlobFarModel; // the blob with fewer facets, beyond the player's distance
extern QXOBJData* MissileHeadModel;
extern QXOBJData* MissileTailModel;
extern QXOBJData* ShadowModel; // the player's shadow disc
extern QXOBJData* RedAmmoModel;
extern QXOBJData* BlueAmmoModel; // gray ammo pickups
extern QXOBJData* DestroyAmmoModel;
extern QXOBJData* ParticleModel;
extern QXOBJData* HelpSymbolModel; // help-sign markers

// Textures, all with the library's repeat sampling set. Every array element
// is a texture object of its own, also where two elements show one file.
constexpr int32_t numeralTextureCount = 10;
constexpr int32_t heartTextureCount = 4;
constexpr int32_t menuTextureCount = 18;
constexpr int32_t firstGlyph = 32; // the font covers printable ASCII, space to '~'
constexpr int32_t glyphTextureCount = 95;
extern QXTexture2D* HudTexture; // the plate behind the counters, with their missiles and keys
extern QXTexture2D* NumeralTextures[numeralTextureCount]; // by digit
extern QXTexture2D* HeartTextures[heartTextureCount];     // fourth, half, three fourths, full
extern QXTexture2D* MenuTextures[menuTextureCount];       // by menu image number
extern QXTexture2D* HighlightTexture;
extern std::map<std::string, QXTexture2D*> HelpTextures; // help-sign images by name
// What the game writes and marks with at run time (game/render/RYScreenText.h):
// one image per character, white so a tint colours it, and a plain white
// plate, a lock and a selection mark.
extern QXTexture2D* GlyphTextures[glyphTextureCount]; // by character code - firstGlyph
extern QXTexture2D* PlateTexture;
extern QXTexture2D* LockTexture;
extern QXTexture2D* MarkTexture;

// Sound number -> WAV path; created empty by createSoundMap, filled by the
// table loader of the sound code (game/audio/RYSound.h).
extern std::map<int32_t, std::string> SoundFiles;

// The colour course of the particles (white, yellow, red, black).
extern RYParticleColourRamp ParticleColourRamp;

// Movement directions, indexed by directionIndex(sideAxis, forwardAxis)
// with both axes in -1, 0, +1. Yaws in radians; steps are half-unit vectors
// (0.5 sin yaw, 0, 0.5 cos yaw, 1), the centre (no movement) is (0, 0, 0, 1).
constexpr int32_t directionCount = 9;
constexpr int32_t directionCentre = 4;
extern float DirectionYaws[directionCount];
extern QXVec4 DirectionSteps[directionCount];
inline int32_t directionIndex(int32_t sideAxis, int32_t forwardAxis) {
    return (sideAxis + 1) * 3 + (forwardAxis + 1);
}

// The bootstrap steps of the asset library, called once each in this order
// (the character data of RYCharacterAssets.h comes between the reference
// tables and the textures). Models and textures need a current GL context.
//
// The game shows its start screen first and fills the rest while it shows:
// with StartScreenFirst the two steps still make every slot (the pointers
// never change) and read every model's data, but leave the models' GL side,
// the help images and the other menu pages, in that order, to a queue that
// loadNextAsset works off one piece at a time (loadAssetsFor as many as fit
// in a given time). Whoever draws must first make sure what it draws is
// there: loadMenuImage for a menu page, loadImageOf for a help image when it
// is shown, loadAssetsOfPlay (the models) before a frame of play. Nothing
// the game's rules read waits in the queue.
enum class RYAssetLoading {
    Everything,       // every slot complete when the step returns (tools, tests)
    StartScreenFirst, // only what the start screen needs; the rest queued
};
constexpr int32_t startScreenMenuImage = 10; // MenuStart, the first image the game shows
void loadEnvironmentModels(RYAssetLoading loading = RYAssetLoading::Everything);
void loadReferenceData();
void loadTextureData(RYAssetLoading loading = RYAssetLoading::Everything);
void createSoundMap();
void createParticleColourRamp();

// One queued piece (a model's GL side, or one image file for all the slots
// that show it); false when the queue was empty. A file that cannot be
// loaded is reported when its turn comes, once, and leaves its slots empty.
bool loadNextAsset();
// Queued pieces until milliseconds have passed: at least one, and the last
// one begun is finished, so a frame may run over by that piece.
void loadAssetsFor(double milliseconds);
void loadRemainingAssets();
// The queued models: what every frame of play draws.
void loadAssetsOfPlay();
// Loads the image of slot (every slot showing that file) at once if it
// still waits; else nothing.
void loadImageOf(const QXTexture2D* slot);
void loadMenuImage(int32_t image); // loadImageOf(MenuTextures[image]) for a known image

size_t pendingAssets(); // pieces still queued

// The model and image files that loadEnvironmentModels and loadTextureData
// read, in loading order, one entry per slot (so a file shown by several
// slots appears as often). Needs no GL context.
std::vector<std::string> assetFiles();
