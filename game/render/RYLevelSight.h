// What keeps the level readable on top of its content: the sky drawn behind
// the arena in the level's mood, the silhouettes of the figures that blocks
// hide from the camera, and the beacon of light that shows where the goal is. Both draw in the lit
// pass only and change no state of the game.
#pragma once

#include <vector>

#include "engine/math/QXVec4.h"

struct QXTransformations;
struct RYGameObject;
struct RYMood;
struct RYPhysicsGrid;

// The library's background cube around the eye of transformations, coloured
// by the mood's sky. Call it first in the pass: it leaves the depth buffer
// untouched, so everything drawn after covers it.
void drawSky(const RYMood& mood, QXTransformations& transformations);

// Whether something may hide figure from eye: a line from eye to one of nine
// points of its box (the middle and the corners, a little inside), the box
// first scaled by drawnScale about its feet for a figure drawn bigger than
// its box, meets the box of a block in grid or of one of others (the figure
// itself and missiles left out). Only blocks and the others can hide a
// figure, and a line meets a block's box only near the cells it crosses, so
// a few dozen cells are looked at per line. Errs on the side of hidden: a
// grid or a position that is not finite hides, and a silhouette drawn for a
// figure in sight shows nothing, while one left out would lose the figure.
bool figureMayBeHidden(const RYPhysicsGrid* grid, const std::vector<const RYGameObject*>& others,
                       const RYGameObject& figure, const QXVec4& eye, float drawnScale = 1.0f);

// figure's renderFigure where something nearer already covers it, as a flat
// tint (its alpha the share laid over the hiding surface). Call it after
// everything that may hide the figure and before the figure itself is drawn,
// so the figure's own front never hides its back. Leaves the silhouette
// program current: the caller makes its own program current again.
void drawSilhouette(RYGameObject& figure, QXTransformations& transformations, const QXVec4& tint);

// A soft column of light rising from each goal block at goals (their centres),
// turned to face the eye of transformations, added to what is drawn. Seen
// whole where nothing hides it and fainter through what does, so the goal can
// be found from anywhere in the level. Call it after the opaque content.
// Leaves the beacon program current and puts back the pass's settings.
void drawGoalBeacons(const std::vector<QXVec4>& goals, QXTransformations& transformations);
