// A look-at camera. update() derives the eye basis from position, target and
// up: z points from the target to the eye, up is made orthonormal to it and
// x = up x z, so the eye looks down -z. Position equal to target, or up along
// the line of sight, divides by zero; the game never sets such a camera.
#pragma once

#include "engine/math/QXMat4.h"
#include "engine/math/QXVec4.h"

struct QXView {
    QXMat4 viewMatrix;        // world -> eye
    QXMat4 inverseViewMatrix; // eye -> world: columns x, up, z, position
    QXVec4 position{0.0f, 0.0f, 0.0f, 1.0f};
    QXVec4 target{0.0f, 0.0f, -1.0f, 1.0f};
    QXVec4 up{0.0f, 1.0f, 0.0f, 1.0f}; // replaced by its orthonormalised form in update()

    void update();
};
