// Places one copy of a mesh in the bent world. Variants: PIXEL_LIGHT, WATER (with GLINTS), SPOT_CORE.
#include "light.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndRoundness;
layout(location = 2) in vec4 paint;  // Alpha says which of `paints` it shades.
layout(location = 3) in vec4 rowX;
layout(location = 4) in vec4 rowY;
layout(location = 5) in vec4 rowZ;
layout(location = 6) in vec4 tint;

uniform mat4 viewProjection;
uniform vec4 paints[10];
// For each paint, what its darker shades are multiplied by at full darkness, and in alpha how far they go there; made
// once per material, as they depend on the paint alone.
uniform vec4 deepenings[10];
uniform float opacity;
uniform vec2 bend;      // Sideways shift at a distance of 1, and the distance at which it starts.
uniform vec2 fogRange;  // Where it starts, and one over its span.

out vec4 colorAndFog;
flat out float alpha;
#if defined(PIXEL_LIGHT)
out vec4 surface;
#elif defined(WATER) || defined(SPOT_CORE)
out vec2 pattern;
#endif

vec3 WorldNormal() {
    // Dividing by the squared scale keeps normals square to a stretched surface.
    vec3 scale = rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz;
    vec3 normal = normalAndRoundness.xyz / max(scale, 1e-8);
    return normalize(normal * mat3(rowX.xyz, rowY.xyz, rowZ.xyz));
}

// A darker shade of the material's colour also deepens its hue: a yellow figure has golden legs, not olive ones.
vec3 Paint() {
    int slot = int(paint.a * 255.0 + 0.5);
    vec4 deepest = deepenings[slot];
    vec3 deepening = mix(vec3(1.0), deepest.rgb, (1.0 - Brightest(paint.rgb)) * deepest.a);
    return paints[slot].rgb * deepening * paint.rgb * tint.rgb;
}

void main() {
    vec3 straight = vec4(position, 1.0) * mat3x4(rowX, rowY, rowZ);
    float ahead = straight.z - eye.z;
    vec3 world = straight + vec3(ahead > bend.y ? ahead * ahead * bend.x : 0.0, 0.0, 0.0);
    gl_Position = viewProjection * vec4(world, 1.0);

    vec3 color = Paint();
#if defined(PIXEL_LIGHT)
    surface = vec4(WorldNormal(), normalAndRoundness.w);
#elif defined(WATER)
    color *= mix(sunColor, vec3(1.0), glow);
    pattern = straight.xz;
#elif defined(SPOT_CORE)
    pattern = position.xy * 2.0;
#else
    color = Lit(color, WorldNormal(), normalAndRoundness.w, world);
#endif
    // Fog goes by depth, which stays right across the largest triangle.
    colorAndFog = vec4(color, (gl_Position.w - fogRange.x) * fogRange.y);
    alpha = opacity * tint.a;
}
