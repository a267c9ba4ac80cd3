#version 120
// Vertical half of the separable 7-tap Gaussian blur. The output has the
// input's size, so one pixel step of the texture coordinate is one texel.
// qx_gaussian_density_distribution holds the centre weight and the weights
// of the taps 1, 2 and 3 texels away on either side.

uniform sampler2D qx_texture_input;
uniform float qx_gaussian_density_distribution[4];

varying vec2 textureCoordinate;

// Taps beyond the edge repeat the edge texel: the clamp set's GL_CLAMP would
// blend the border colour into them and darken the rim of the image.
vec4 tap(vec2 coordinate, vec2 texel) {
    return texture2D(qx_texture_input, clamp(coordinate, 0.5 * texel, 1.0 - 0.5 * texel));
}

void main() {
    vec2 texel = abs(vec2(dFdx(textureCoordinate.x), dFdy(textureCoordinate.y)));
    vec2 step = vec2(0.0, texel.y);
    vec4 sum = qx_gaussian_density_distribution[0] * tap(textureCoordinate, texel);
    for (int i = 1; i < 4; ++i) {
        vec2 offset = float(i) * step;
        sum += qx_gaussian_density_distribution[i] *
               (tap(textureCoordinate + offset, texel) + tap(textureCoordinate - offset, texel));
    }
    gl_FragColor = sum;
}
