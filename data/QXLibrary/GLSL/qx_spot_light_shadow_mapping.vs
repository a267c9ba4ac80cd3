#version 120
// Shadow pass of a spot light: the models are drawn through the light's
// camera. The distance to the light is taken in the light's eye space, where
// the lit shaders can measure the same distance in the camera's eye space.

attribute vec3 qx_vertex;

uniform mat4 qx_model_view_projection_matrix;
uniform mat4 qx_model_view_matrix;

varying vec3 lightEyePosition;

void main() {
    lightEyePosition = (qx_model_view_matrix * vec4(qx_vertex, 1.0)).xyz;
    gl_Position = qx_model_view_projection_matrix * vec4(qx_vertex, 1.0);
}
