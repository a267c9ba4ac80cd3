// The overlay pass: draws over whatever the earlier passes left in the
// window (no clear), with depth testing off, alpha blending on and the
// library's screen program current. Derived passes (the HUD) draw images.
#pragma once

#include "engine/render/QXRender.h"

struct QXOnScreenRender : QXRender {
    void begin() override;
    virtual void init(); // the window as target
};
