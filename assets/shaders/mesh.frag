// Finishes a pixel of a mesh: light or ripples, then fog. The result has premultiplied alpha.

uniform vec3 fogColor;
uniform float coverage;  // 0 adds to what is behind, 1 hides it.

in vec4 colorAndFog;
flat in float alpha;
#if defined(PIXEL_LIGHT)
#include "light.glsl"
in vec4 surface;
// From a pixel's window coordinates at the near plane to the world: what it shows lies on that ray from the eye, which is
// all the light needs of its place. Found so, it is no attribute for the driver to set up for every triangle.
uniform mat4 fromWindow;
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
    vec4 near = fromWindow * vec4(gl_FragCoord.xy, 0.0, 1.0);
    color = Lit(color, normalize(surface.xyz), surface.w, near.xyz / near.w);
#elif defined(WATER)
    color = Rippled(color, pattern, gl_FragCoord.w);
#elif defined(SPOT_CORE)
    strength *= 1.0 - smoothstep(SPOT_CORE, 1.0, dot(pattern, pattern));
#endif
    float fog = clamp(colorAndFog.a, 0.0, 1.0);
    result = vec4(mix(color, fogColor * coverage, fog * (2.0 - fog)), coverage) * strength;
}
