// The look-at camera's basis. The eye-to-world matrix is built directly from
// the basis columns and inverted for world-to-eye, so both stay consistent.
#include "engine/math/QXView.h"

void QXView::update() {
    QXVec4 zAxis = position - target;
    normalize(zAxis);

    up = rejectFrom(up, zAxis);
    up.w = 1.0f;
    normalize(up);

    QXVec4 xAxis = cross(up, zAxis);

    inverseViewMatrix = QXMat4(xAxis.x, xAxis.y, xAxis.z, 0.0f, up.x, up.y, up.z, 0.0f, zAxis.x,
                               zAxis.y, zAxis.z, 0.0f, position.x, position.y, position.z, 1.0f);
    viewMatrix = inverseViewMatrix.inverse();
}
