// Puts the 3D picture on the screen. With SMOOTH_EDGES it blurs along every edge, and never across one.

uniform sampler2D picture;
uniform vec2 texel;

in vec2 at;

out vec4 result;

vec4 Sample(vec2 offset) {
    return textureLod(picture, at + offset * texel, 0.0);
}

#ifdef SMOOTH_EDGES
const float kLeastContrast = 0.02;
const float kReach = 2.6;  // Pixels along an edge.

void main() {
    // Pixels are shaded in blocks of two by two. Each samples at its outer corner, so that the differences within the
    // block span four by four pixels for the price of one sample.
    vec2 parity = mod(floor(gl_FragCoord.xy), 2.0);
    vec2 outward = (parity - 0.5) * vec2(dFdx(parity.x), dFdy(parity.y));
    float brightness = dot(Sample(outward), vec4(0.35, 0.5, 0.15, 0.3));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));

    // The nearer an edge is to level or upright, the longer its steps and the further the blur has to reach.
    vec2 size = abs(along);
    along /= min(size.x, size.y) + max(size.x, size.y) / kReach + kLeastContrast;
    result = (Sample(along * 0.5) + Sample(along * -0.5)) * 0.5;
}
#else
void main() {
    result = Sample(vec2(0.0));
}
#endif
