// Soft swells with pale crests that drift across flat water. Every speed is a whole number of cycles in 200 seconds.

uniform float time;

// Like a sine from -1 to 1 with a period of 1, at a fraction of the cost.
vec2 Wave(vec2 phase) {
    vec2 x = fract(phase) * 2.0 - 1.0;
    return 4.0 * x * (1.0 - abs(x));
}

// `nearness` is one over the depth: far ripples fade before they can flicker.
vec3 Rippled(vec3 color, vec2 at, float nearness) {
    vec2 sway = Wave(vec2(at.x * 0.11 + at.y * 0.023, at.y * 0.047 - at.x * 0.061) + time * vec2(0.07, -0.05));
    vec2 swell = Wave(vec2(at.y * 0.21, at.x * 0.13 + at.y * 0.05) + sway * 0.24 + time * vec2(0.16, 0.04));
    float height = swell.x * 0.6 + swell.y * 0.28 + sway.y * 0.2;
    float crest = clamp((height - 0.76) * 9.0, 0.0, 1.0) * 0.24;
#ifdef GLINTS
    vec2 sparkle = Wave(at * vec2(0.53, 0.91) + swell * 0.35 + time * vec2(0.21, -0.13));
    crest += clamp((sparkle.x * sparkle.y * (height + 0.25) - 0.82) * 7.0, 0.0, 1.0) * 0.55;
#endif
    float detail = min(nearness * 45.0, 1.0);
    return mix(color, vec3(0.9, 1.0, 1.0), (crest + height * 0.04) * detail);
}
