#version 120
// Variance shadow map: the first two moments of the distance to the light,
// depth and depth squared, in the red and green channels of the RG32F map.
// Blurring the map then filters the moments, and the lit shaders turn them
// into a soft visibility with Chebyshev's inequality.

varying vec3 lightEyePosition;

void main() {
    float depth = length(lightEyePosition);
    gl_FragColor = vec4(depth, depth * depth, 0.0, 1.0);
}
