#version 120
// Shows a texture as it is, for looking at render targets such as shadow
// maps (a two-channel map shows its channels as red and green).

uniform sampler2D qx_texture_input;

varying vec2 textureCoordinate;

void main() {
    gl_FragColor = texture2D(qx_texture_input, textureCoordinate);
}
