// One triangle over the whole screen, at the far plane.

uniform vec3 rise;

out float height;  // 0 at the horizon, 1 where the sky has its full colour.

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    height = dot(rise, vec3(corner, 1.0));
    // The slight tilt makes the far plane clip what is below the horizon, which is fog already.
    gl_Position = vec4(corner, 1.0 - (height + 0.1) * 4e-6, 1.0);
}
