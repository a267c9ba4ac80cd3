#version 120
// Screen images: corners in normalised device coordinates (y up) and their
// texture coordinates, both 2 floats, sent per vertex in immediate mode.

attribute vec2 qx_vertex;
attribute vec2 qx_texture_coordinate;

varying vec2 textureCoordinate;

void main() {
    textureCoordinate = qx_texture_coordinate;
    gl_Position = vec4(qx_vertex, 0.0, 1.0);
}
