// Movement keys to axes, and axes to a facing and a step through the shared
// direction tables. Axes are recomputed from the held keys on every change,
// so they are always -1, 0 or +1 and return to 0 once every key is up.
#include "game/scene/RYMovementInput.h"

#include "game/assets/RYAssets.h"

void RYMovementInput::setArrow(Arrow arrow, bool held) {
    if (arrow < 0 || arrow >= ArrowCount) return;
    arrowHeld[arrow] = held;
    forwardAxis = (arrowHeld[Up] ? 1 : 0) - (arrowHeld[Down] ? 1 : 0);
    sideAxis = (arrowHeld[Right] ? 1 : 0) - (arrowHeld[Left] ? 1 : 0);
}

void RYMovementInput::setTurnKey(int32_t key, bool held) {
    if (key < 0 || key >= turnKeyCount) return;
    turnKeyHeld[key] = held;
    moving = true;
    for (bool down : turnKeyHeld)
        if (down) moving = false;
}

void RYMovementInput::update() {
    if (sideAxis == 0 && forwardAxis == 0) {
        direction = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    const int32_t i = directionIndex(sideAxis, forwardAxis);
    facing = QXQuat(DirectionYaws[i], 0.0f, 1.0f, 0.0f);
    direction = moving ? DirectionSteps[i] : QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
}
