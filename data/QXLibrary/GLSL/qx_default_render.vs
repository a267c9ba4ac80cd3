#version 120
// Lit models: positions and normals go to the camera's eye space, where the
// fragment shader meets the lights. Models are only rotated and translated,
// so the model-view matrix turns normals as it turns directions.

attribute vec3 qx_vertex;
attribute vec3 qx_normal;

uniform mat4 qx_model_view_projection_matrix;
uniform mat4 qx_model_view_matrix;

varying vec3 eyePosition;
varying vec3 eyeNormal;

void main() {
    eyePosition = (qx_model_view_matrix * vec4(qx_vertex, 1.0)).xyz;
    eyeNormal = mat3(qx_model_view_matrix) * qx_normal;
    gl_Position = qx_model_view_projection_matrix * vec4(qx_vertex, 1.0);
}
