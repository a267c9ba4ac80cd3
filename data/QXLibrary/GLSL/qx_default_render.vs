#version 120
// Lit models: positions and normals go to the camera's eye space, where the
// fragment shader meets the lights. Models are only rotated and translated,
// so the model-view matrix turns normals as it turns directions. Where each
// compiled-in light's shadow map is read is found here, per vertex: the
// change of view projection is linear in the eye position, so its result
// interpolates exactly and spares every fragment a matrix product.

attribute vec3 qx_vertex;
attribute vec3 qx_normal;
attribute vec2 qx_texture_coordinate;

uniform mat4 qx_model_view_projection_matrix;
uniform mat4 qx_model_view_matrix;

// Declared as in the fragment shader: both stages share the one uniform.
struct QXSpotLight {
    vec4 diffuse_color;
    vec4 specular_color;
    mat4 change_of_view_projection_matrix; // camera eye space -> light clip space
    vec4 eye_space_light_position;
    sampler2D shadow_map; // moments of the distance to the light
    int is_on;
};

uniform QXSpotLight qx_spot_light[4];

#ifndef QX_SPOT_LIGHT_SET
#define QX_SPOT_LIGHT_0 1
#define QX_SPOT_LIGHT_1 1
#define QX_SPOT_LIGHT_2 1
#define QX_SPOT_LIGHT_3 1
#endif

varying vec3 eyePosition;
varying vec3 eyeNormal;
varying vec2 textureCoordinate;
varying vec4 lightClip0; // light i's clip coordinates of this point
varying vec4 lightClip1;
varying vec4 lightClip2;
varying vec4 lightClip3;

void main() {
    vec4 eye = vec4((qx_model_view_matrix * vec4(qx_vertex, 1.0)).xyz, 1.0);
    eyePosition = eye.xyz;
    eyeNormal = mat3(qx_model_view_matrix) * qx_normal;
    textureCoordinate = qx_texture_coordinate;
#if QX_SPOT_LIGHT_0
    lightClip0 = qx_spot_light[0].change_of_view_projection_matrix * eye;
#endif
#if QX_SPOT_LIGHT_1
    lightClip1 = qx_spot_light[1].change_of_view_projection_matrix * eye;
#endif
#if QX_SPOT_LIGHT_2
    lightClip2 = qx_spot_light[2].change_of_view_projection_matrix * eye;
#endif
#if QX_SPOT_LIGHT_3
    lightClip3 = qx_spot_light[3].change_of_view_projection_matrix * eye;
#endif
    gl_Position = qx_model_view_projection_matrix * vec4(qx_vertex, 1.0);
}
