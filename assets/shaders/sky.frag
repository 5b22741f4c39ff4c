// The sky's gradient, which rises out of the fog at the horizon.

uniform vec3 fogColor;
uniform vec3 horizonColor;
uniform vec3 topColor;

in float height;

out vec4 result;

void main() {
    vec3 low = mix(fogColor, horizonColor, smoothstep(0.0, 0.45, height));
    float up = clamp(height, 0.0, 1.0);
    result = vec4(mix(low, topColor, mix(up, smoothstep(0.0, 1.0, up), 0.6)), 1.0);
}
