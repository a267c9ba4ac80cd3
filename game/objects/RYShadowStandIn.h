// What the figures cast their shadows with: per model, one box inside the
// model's bounds, so a figure of hundreds or thousands of triangles casts
// with twelve per model (a skeleton one box per bone, so the shadow still
// moves with the limbs). The box is shrunk to lie mostly inside the model:
// the light shines from the camera, and a box poking out of the figure would
// shadow the figure's own lit side. The game's shadow map gives a figure a
// texel or two, so nothing finer than a box would show. Also the plain boxes
// the blocks cast with.
#pragma once

#include "engine/math/QXVec4.h"

struct QXOBJClientVertexDataSet;
struct QXOBJData;

// Appends a box of half sides halves (x, y, z) around centre, one flat normal
// per face, wound counter-clockwise seen from outside, to the set's first
// block (made if there is none). The faces whose bit is set in leftOut
// (2 * axis for the positive side, 2 * axis + 1 for the negative) are not made.
void appendShadowBox(QXOBJClientVertexDataSet& set, const QXVec4& centre, const QXVec4& halves,
                     unsigned leftOut = 0);
inline void appendShadowBox(QXOBJClientVertexDataSet& set, const QXVec4& centre, float half,
                            unsigned leftOut = 0) {
    appendShadowBox(set, centre, QXVec4(half, half, half, 1.0f), leftOut);
}

// The box of a model's vertex bounds shrunk about their centre, as a stand-in
// for the rounded parts the figures are made of. Writes the centre and the
// half sides; false for a model without vertices or with one not finite.
bool shadowStandInBox(const QXOBJClientVertexDataSet& model, QXVec4& centre, QXVec4& halves);

// The stand-in of model, built and uploaded on its first use (a GL context
// must be current) and kept until the process ends, as the models are: null
// for no model or one without vertices (yet).
const QXOBJData* shadowStandIn(const QXOBJData* model);
