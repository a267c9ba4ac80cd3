#version 120
// The beacon's light, added to what lies behind it: a soft column with a
// brighter core, fading in just above the block and out as it rises.
// qx_ambient_color: rgb the light's colour, a its strength.

uniform vec4 qx_ambient_color;

varying vec2 place;

void main() {
    float across = 0.65 * exp(-3.5 * place.x * place.x) + 0.35 * exp(-28.0 * place.x * place.x);
    float fading = 1.0 - place.y;
    float foot = smoothstep(0.0, 0.05, place.y);
    float light = qx_ambient_color.a * across * fading * fading * foot;
    gl_FragColor = vec4(qx_ambient_color.rgb * light, 1.0);
}
