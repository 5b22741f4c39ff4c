// Everything is premultiplied. Outlined text is stored white on black, so that its two colours can change for free.
uniform sampler2D picture;

in vec2 vUv;
in vec4 vTint;
in vec3 vOutline;

out vec4 fragment;

void main() {
#if defined(FLAT)
    fragment = vTint;
#elif defined(OUTLINED)
    vec4 texel = texture(picture, vUv);
    fragment = texel * vTint + vec4((texel.a - texel.g) * vOutline, 0.0);
#else
    fragment = texture(picture, vUv) * vTint;
#endif
}
