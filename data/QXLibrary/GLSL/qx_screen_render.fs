#version 120
// Screen images: the texture times the tint. The texture's alpha is kept
// (scaled by the tint's alpha, which is 1 unless an overlay is fading), and
// the blending of the screen passes lays the image over what is below.

uniform sampler2D qx_texture_input;
uniform vec4 qx_color_input;

varying vec2 textureCoordinate;

void main() {
    gl_FragColor = texture2D(qx_texture_input, textureCoordinate) * qx_color_input;
}
