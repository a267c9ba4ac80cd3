#version 120
// A figure drawn through what hides it: its models' positions only, and the
// eye-space normal's facing for a little shape inside the flat tint. Its
// depth is pulled a few world units towards the eye, so only what lies
// clearly behind a surface shows through: feet that sink a little into the
// block they stand on do not.

attribute vec3 qx_vertex;
attribute vec3 qx_normal;

uniform mat4 qx_model_view_projection_matrix;
uniform mat4 qx_model_view_matrix;

varying float facing;

// World units the depth is pulled in. With the level pass's near plane at 1,
// moving a point at distance w nearer by d moves its clip z by 2 d / w.
const float pullIn = 8.0;

void main() {
    vec3 normal = mat3(qx_model_view_matrix) * qx_normal;
    float normalLength = length(normal);
    facing = normalLength > 0.0 ? abs(normal.z) / normalLength : 1.0;
    gl_Position = qx_model_view_projection_matrix * vec4(qx_vertex, 1.0);
    gl_Position.z -= 2.0 * pullIn / max(gl_Position.w, 1.0);
}
