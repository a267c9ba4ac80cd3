// The HUD and menu pass, last of every frame. In play: the pulsing heart of
// the player's health (top left), the three ammunition counters (top right)
// and the fading help image (bottom quarter). In a menu: the menu screen's
// image and the highlight band over the selected item. Everything is a
// QXScreenImage in normalised device coordinates (-1 to 1, y up), drawn with
// the library's screen program, which the base begin makes current.
#pragma once

#include <cstdint>

#include "engine/math/QXVec4.h"
#include "engine/render/QXOnScreenRender.h"
#include "engine/render/QXScreenImage.h"
#include "game/render/RYFeedbackOverlay.h"
#include "game/render/RYPauseBackdrop.h"

struct QXProgram;
struct QXTexture2D;
struct RYMenuState;

struct RYStatusOverlay {
    QXScreenImage quad;
    int32_t counter = 0;  // frames; negative while fading in
    int32_t duration = 0; // frames of each of fade in, hold and fade out
    bool active = false;
};

struct RYStatusRender : QXOnScreenRender {
    static constexpr int32_t overlayCount = 10; // only the first is ever used
    static constexpr int32_t helpImageFrames = 240;
    static constexpr int32_t flashFrames = 30;  // an empty counter's flash, about half a second
    static constexpr int32_t volumeFrames = 70; // a volume key's bar, about a second
    enum VolumeShown { MusicVolume, EffectsVolume };

    QXScreenImage heartQuad;
    QXScreenImage digitQuads[9]; // three counters of three digits: gray, destroy, red ammo
    QXScreenImage menuQuad;
    QXScreenImage highlightQuad;
    float pulsePhase = 0.0f; // radians
    float pulseSpeed = 0.05f;
    float pulseAmplitude = 0.5f;
    QXVec4 heartColour{1.0f, 1.0f, 1.0f, 1.0f};
    RYStatusOverlay overlays[overlayCount];
    RYFeedbackOverlay feedback; // level titles, banners, the ending, over the HUD
    RYPauseBackdrop backdrop;   // the paused level, dimmed behind the pause screens
    int32_t volumeAge = -1;     // frames of play drawn since a volume key; -1 none
    VolumeShown volumeShown = MusicVolume;
    int32_t volumeValue = 0;             // 0 to 128
    int32_t flashAges[3] = {-1, -1, -1}; // frames of play drawn since each counter flashed; -1 none
    // The game passes the next drawing of the HUD stands for: 1 on the
    // desktop, which draws once a pass; the browser draws once for the
    // passes a slow picture carried and sets it, so the heart beats and the
    // flashes, bars, help images and messages age at the game's speed.
    int32_t passesDrawn = 1;

    void init() override; // the fields' start values and the counters' places, then the base's

    // What the pass draws between begin and end, one or the other each frame:
    // its owner (the scene) passes what is shown, so the pass reads nothing
    // back from it. A menu image outside 0..17 draws nothing but the band.
    // The pause screen and its settings (images 6 and 7) stand over the
    // backdrop, when one is kept.
    // With marks, the screen's run-time marks go between image and band.
    void drawMenu(int32_t menuImage, const QXVec4& highlightLow, const QXVec4& highlightHigh,
                  const RYMenuState* marks = nullptr);
    void drawHud(int32_t health, int32_t grayAmmo, int32_t destroyAmmo, int32_t redAmmo);

    // Fades texture in over the bottom quarter of the screen, holds and fades
    // it out (240 frames each); a new image replaces the one showing.
    void showHelpImage(QXTexture2D* texture);
    void clearHelpImages(); // a level is loaded: its signs show their own
    // A shot without ammunition: counter (0 gray, 1 destroy, 2 red, as drawn
    // top down) flashes red once, over the next flashFrames frames of play.
    void flashCounter(int32_t counter);
    float flashStrength(int32_t counter) const; // 1 at the flash, down to 0
    // A volume key in play: a small bar with the new volume (0 to 128) at
    // the top of the screen for volumeFrames frames; a new key replaces it.
    void showVolume(VolumeShown which, int32_t volume);
    // value clamped to 0..999, its three digits' textures on quads[0..2].
    static void showDigits(int32_t value, QXScreenImage* quads);

private:
    void drawVolume(const QXProgram& program, int32_t passes); // the volume key's bar, if showing
};
