// The camera rig that follows the player: an eye offset from the player,
// turned about the vertical axis by a yaw that eases a quarter of the way
// to its target each frame, and raised or lowered while a key is held.
// Angles in radians, offsets in world units, steps per 16 ms frame.
#pragma once

#include <cstdint>

#include "engine/math/QXQuat.h"
#include "engine/math/QXVec4.h"

struct RYCamera {
    static constexpr float quarterTurn = 1.57079633f;

    float targetYaw = 0.0f;                // changed in quarter turns by the level keys
    float drift = 0.0f;                    // -1 lowering, 0, +1 raising (while the key is held)
    float smoothedYaw = 0.0f;              // eases towards targetYaw
    QXVec4 offset{0.0f, 0.0f, 0.0f, 1.0f}; // eye from the player, before the turn
    QXQuat targetRotation{0.0f, 0.0f, 0.0f, 1.0f};   // about y by targetYaw
    QXQuat smoothedRotation{0.0f, 0.0f, 0.0f, 1.0f}; // about y by smoothedYaw
    QXVec4 eyeOffset{0.0f, 0.0f, 0.0f, 1.0f};        // offset turned by smoothedRotation

    // Which drift key is down; a release counts only for a key that is down.
    bool raiseHeld = false;
    bool lowerHeld = false;

    // The raise key (s): drift up, and one nudge of the eye at once while it
    // is below 500. The lower key (w) does the reverse above 50.
    void pressRaise();
    void releaseRaise();
    void pressLower();
    void releaseLower();
    void turn(float angle); // targetYaw += angle
    // Turned by quarterTurns quarter turns at once, with no swing: where a
    // level wants its camera to start (positive as the 'd' key turns).
    void startTurned(int32_t quarterTurns);

    // The scene's updateCamera: drift the offset within its heights, ease the
    // yaw and turn the offset into eyeOffset.
    void update();
    // The scene's resetCamera: no turn, the standard offset, zero eyeOffset;
    // drift stays as the held keys make it.
    void reset();
};
