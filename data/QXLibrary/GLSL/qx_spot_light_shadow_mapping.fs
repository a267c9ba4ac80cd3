#version 120
// Variance shadow map: the first two moments of the distance to the light,
// depth and depth squared, in the red and green channels of the RG32F map.
// Blurring the map then filters the moments, and the lit shaders turn them
// into a soft visibility with Chebyshev's inequality.
// With QX_SHADOW_MAP_PACKED (a GL without float render targets) the map is
// 8-bit RGBA: the distance alone, scaled into [0, 1) and spread over the four
// channels as base-255 digits; it is not blurred, and the lit shader rebuilds
// the moments of a sharp edge from it.

varying vec3 lightEyePosition;

#ifdef QX_SHADOW_MAP_PACKED
const float packedRange = 4096.0; // world units; farther than any light reaches

vec4 packUnit(float value) {
    vec4 digits = fract(value * vec4(1.0, 255.0, 65025.0, 16581375.0));
    return digits - digits.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);
}
#endif

void main() {
    float depth = length(lightEyePosition);
#ifdef QX_SHADOW_MAP_PACKED
    gl_FragColor = packUnit(clamp(depth / packedRange, 0.0, 0.9999));
#else
    gl_FragColor = vec4(depth, depth * depth, 0.0, 1.0);
#endif
}
