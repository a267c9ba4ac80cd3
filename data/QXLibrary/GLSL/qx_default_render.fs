#version 120
// Lit models: the scene's ambient colour on the material's ambient colour,
// plus every spot light whose is_on is 1 (Blinn-Phong diffuse and specular),
// each shadowed through its blurred variance shadow map. The material's
// diffuse texture (white when it has none) tints the ambient and diffuse
// light; the highlight stays the light's colour. Alpha is the material's "d".
// The engine may build it for fewer lights with QX_SPOT_LIGHT_SET and
// QX_SPOT_LIGHT_0..3 defined (1: that entry is compiled in); unset, all are.

struct QXSpotLight {
    vec4 diffuse_color;
    vec4 specular_color;
    mat4 change_of_view_projection_matrix; // camera eye space -> light clip space
    vec4 eye_space_light_position;
    sampler2D shadow_map; // moments of the distance to the light
    int is_on;
};

uniform QXSpotLight qx_spot_light[4];
uniform vec4 qx_light_ambient_color;
uniform vec4 qx_ambient_color;
uniform vec4 qx_diffuse_color;
uniform vec4 qx_specular_color;
uniform sampler2D qx_diffuse_texture;

#ifndef QX_SPOT_LIGHT_SET
#define QX_SPOT_LIGHT_0 1
#define QX_SPOT_LIGHT_1 1
#define QX_SPOT_LIGHT_2 1
#define QX_SPOT_LIGHT_3 1
#endif

varying vec3 eyePosition;
varying vec3 eyeNormal;
varying vec2 textureCoordinate;
varying vec4 lightClip0; // light i's clip coordinates of this point, from the vertex shader
varying vec4 lightClip1;
varying vec4 lightClip2;
varying vec4 lightClip3;

// Materials send no shininess, so every highlight has the same spread: the
// 32nd power, taken by five squarings (far cheaper than pow per fragment).
// Chebyshev's bound lets some light through behind an occluder when the
// receiver is close behind it; visibilities below this fraction are cut to
// dark and the rest stretched over 0 to 1.
const float bleedingCut = 0.2;

// How much of the light reaches this fragment: 0 outside the light's cone
// or behind it, the shadow map's answer inside, softened at the cone's rim.
float visibility(sampler2D shadowMap, vec4 clip, float distanceToLight) {
    if (clip.w <= 0.0) return 0.0;
    vec2 device = clip.xy / clip.w;
    float cone = 1.0 - smoothstep(0.85, 1.0, length(device));
    if (cone <= 0.0) return 0.0;
#ifdef QX_SHADOW_MAP_PACKED
    // The distance alone, as the shadow pass packed it: the moments of a
    // sharp edge, which Chebyshev's bound turns into a hard shadow. Unblurred
    // and read nearest, the map needs a wider bias than the moments' (5 %)
    // to keep the floor's grooves from shadowing the floor.
    const vec4 digitWeights = vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0);
    float stored = 1.05 * 4096.0 * dot(texture2D(shadowMap, device * 0.5 + 0.5), digitWeights);
    vec2 moments = vec2(stored, stored * stored);
#else
    vec2 moments = texture2D(shadowMap, device * 0.5 + 0.5).xy;
#endif
    // The small bias and variance floor, relative to the distance, absorb
    // the rounding of depth squared in single precision.
    float depth = distanceToLight * (1.0 - 0.002);
    if (depth <= moments.x) return cone;
    float variance = max(moments.y - moments.x * moments.x, 1.0e-5 * depth * depth);
    float delta = depth - moments.x;
    float lit = variance / (variance + delta * delta);
    return cone * clamp((lit - bleedingCut) / (1.0 - bleedingCut), 0.0, 1.0);
}

// Adds one light's diffuse part (before the texture) and highlight.
void spotLight(vec3 normal, vec4 diffuseColor, vec4 specularColor, vec4 lightClip,
               vec4 lightPosition, sampler2D shadowMap, inout vec3 diffuseSum,
               inout vec3 specularSum) {
    vec3 toLight = lightPosition.xyz - eyePosition;
    float distanceToLight = length(toLight);
    if (distanceToLight <= 0.0) return;
    toLight /= distanceToLight;
    float facing = dot(normal, toLight);
    if (facing <= 0.0) return;
    float light = visibility(shadowMap, lightClip, distanceToLight);
    if (light <= 0.0) return;
    vec3 halfway = normalize(toLight + normalize(-eyePosition));
    vec3 diffuse = qx_diffuse_color.rgb * diffuseColor.rgb * facing;
    float highlight = max(dot(normal, halfway), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    vec3 specular = qx_specular_color.rgb * specularColor.rgb * highlight;
    diffuseSum += light * diffuse;
    specularSum += light * specular;
}

void main() {
    float normalLength = length(eyeNormal);
    vec3 normal = normalLength > 0.0 ? eyeNormal / normalLength : vec3(0.0, 0.0, 1.0);
    vec3 color = qx_ambient_color.rgb * qx_light_ambient_color.rgb;
    vec3 specular = vec3(0.0);
    // Sampler members are indexed with constants only, as GLSL 1.20 requires.
#if QX_SPOT_LIGHT_0
    if (qx_spot_light[0].is_on == 1)
        spotLight(normal, qx_spot_light[0].diffuse_color, qx_spot_light[0].specular_color,
                  lightClip0, qx_spot_light[0].eye_space_light_position,
                  qx_spot_light[0].shadow_map, color, specular);
#endif
#if QX_SPOT_LIGHT_1
    if (qx_spot_light[1].is_on == 1)
        spotLight(normal, qx_spot_light[1].diffuse_color, qx_spot_light[1].specular_color,
                  lightClip1, qx_spot_light[1].eye_space_light_position,
                  qx_spot_light[1].shadow_map, color, specular);
#endif
#if QX_SPOT_LIGHT_2
    if (qx_spot_light[2].is_on == 1)
        spotLight(normal, qx_spot_light[2].diffuse_color, qx_spot_light[2].specular_color,
                  lightClip2, qx_spot_light[2].eye_space_light_position,
                  qx_spot_light[2].shadow_map, color, specular);
#endif
#if QX_SPOT_LIGHT_3
    if (qx_spot_light[3].is_on == 1)
        spotLight(normal, qx_spot_light[3].diffuse_color, qx_spot_light[3].specular_color,
                  lightClip3, qx_spot_light[3].eye_space_light_position,
                  qx_spot_light[3].shadow_map, color, specular);
#endif
    vec3 texel = texture2D(qx_diffuse_texture, textureCoordinate).rgb;
    gl_FragColor = vec4(color * texel + specular, qx_ambient_color.a);
}
