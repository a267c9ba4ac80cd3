// What keeps the level readable on top of its content: the sky drawn behind
// the arena in the level's mood, and the silhouettes of the figures that
// blocks hide from the camera. Both draw in the lit pass only and change no
// state of the game.
#pragma once

#include "engine/math/QXVec4.h"

struct QXTransformations;
struct RYGameObject;
struct RYMood;

// The library's background cube around the eye of transformations, coloured
// by the mood's sky. Call it first in the pass: it leaves the depth buffer
// untouched, so everything drawn after covers it.
void drawSky(const RYMood& mood, QXTransformations& transformations);

// figure's renderFigure where something nearer already covers it, as a flat
// tint (its alpha the share laid over the hiding surface). Call it after
// everything that may hide the figure and before the figure itself is drawn,
// so the figure's own front never hides its back. Leaves the silhouette
// program current: the caller makes its own program current again.
void drawSilhouette(RYGameObject& figure, QXTransformations& transformations, const QXVec4& tint);
