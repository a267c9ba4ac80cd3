#version 120
// The sky's colour by the height of the direction looked along: the zenith
// colour overhead, the horizon colour in a band around the horizon and the
// depths colour below it (seen past the arena's edge). The three colours are
// the level's mood, sent as the ambient, diffuse and specular colours.

uniform vec4 qx_ambient_color;  // zenith
uniform vec4 qx_diffuse_color;  // horizon
uniform vec4 qx_specular_color; // depths

varying vec3 direction;

void main() {
    float height = direction.y / length(direction);
    vec3 above = mix(qx_diffuse_color.rgb, qx_ambient_color.rgb, smoothstep(0.0, 0.55, height));
    vec3 below = mix(qx_diffuse_color.rgb, qx_specular_color.rgb, smoothstep(0.0, -0.9, height));
    // A thin bright haze just above the horizon gives the arena's edge a line to sit on.
    float haze = exp(-abs(height - 0.04) * 24.0) * 0.18;
    gl_FragColor = vec4((height >= 0.0 ? above : below) + vec3(haze), 1.0);
}
