#version 120
// The sky around the arena: the library's background cube, centred on the
// eye, pushed out well beyond the arena and drawn before everything else with
// the depth test off. The cube's own corner position is the direction looked
// along, so the fragment shader can colour by height above the horizon.

attribute vec3 qx_vertex;

uniform mat4 qx_model_view_projection_matrix;

varying vec3 direction;

// Half the cube's side in world units: beyond every block seen from any eye
// position of the game, well inside the level pass's far plane (10000).
const float skyReach = 2000.0;

void main() {
    direction = qx_vertex;
    gl_Position = qx_model_view_projection_matrix * vec4(qx_vertex * skyReach, 1.0);
}
