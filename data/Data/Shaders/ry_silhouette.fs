#version 120
// The silhouette's flat tint (qx_color_input, its alpha the share laid over
// the hiding surface), a third darker where the figure turns away.

uniform vec4 qx_color_input;

varying float facing;

void main() {
    gl_FragColor = vec4(qx_color_input.rgb * (0.67 + 0.33 * facing), qx_color_input.a);
}
