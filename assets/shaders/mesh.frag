// Finishes a pixel of a mesh: light or ripples, then fog. The result has premultiplied alpha.

uniform vec3 fogColor;
uniform float coverage;  // 0 adds to what is behind, 1 hides it.

in vec4 colorAndFog;
flat in float alpha;
#if defined(PIXEL_LIGHT)
#include "light.glsl"
in vec4 surface;
in vec3 place;
#elif defined(WATER)
#include "water.glsl"
in vec2 pattern;
#elif defined(SPOT_CORE)
in vec2 pattern;
#endif

out vec4 result;

void main() {
    vec3 color = colorAndFog.rgb;
    float strength = alpha;
#if defined(PIXEL_LIGHT)
    color = Lit(color, normalize(surface.xyz), surface.w, place);
#elif defined(WATER)
    color = Rippled(color, pattern, gl_FragCoord.w);
#elif defined(SPOT_CORE)
    strength *= 1.0 - smoothstep(SPOT_CORE, 1.0, dot(pattern, pattern));
#endif
    float fog = clamp(colorAndFog.a, 0.0, 1.0);
    result = vec4(mix(color, fogColor * coverage, fog * (2.0 - fog)), coverage) * strength;
}
