#version 120
// The goal's beacon: a quad of unit coordinates (x across from -1 to 1, y up
// from 0 to 1), stretched here to the beacon's size in world units; the
// caller turns it about the vertical axis to face the eye.

attribute vec3 qx_vertex;

uniform mat4 qx_model_view_projection_matrix;

varying vec2 place;

const float halfWidth = 20.0; // world units: a little wider than the block's 15
const float height = 540.0;   // eighteen cells: it reaches into a view from anywhere

void main() {
    place = qx_vertex.xy;
    gl_Position = qx_model_view_projection_matrix *
                  vec4(qx_vertex.x * halfWidth, qx_vertex.y * height, 0.0, 1.0);
}
