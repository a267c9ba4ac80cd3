#version 120
// Full-screen quad of a texture-processing pass: qx_vertex holds the corners
// of normalised device space; the texture is addressed from 0 to 1.

attribute vec2 qx_vertex;

varying vec2 textureCoordinate;

void main() {
    textureCoordinate = qx_vertex * 0.5 + 0.5;
    gl_Position = vec4(qx_vertex, 0.0, 1.0);
}
