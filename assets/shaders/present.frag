// Puts the 3D picture on the screen. With SMOOTH_EDGES it blurs along every edge, and never across one.

uniform sampler2D picture;
uniform vec2 texel;

in vec2 at;

out vec4 result;

vec4 Sample(vec2 offset) {
    return textureLod(picture, at + offset * texel, 0.0);
}

#ifdef SMOOTH_EDGES
const float kLeastContrast = 0.04;
const float kReach = 3.0;  // Pixels along an edge.

float Brightness(vec2 offset) {
    return dot(Sample(offset), vec4(0.35, 0.5, 0.15, 0.3));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    // The nearer an edge is to level or upright, the longer its steps and the further the blur has to reach.
    along = clamp(along / (min(size.x, size.y) + contrast / kReach + kLeastContrast), -kReach, kReach) * 0.4;
    result = (Sample(along) + Sample(-along)) * 0.5;
}
#else
void main() {
    result = Sample(vec2(0.0));
}
#endif
