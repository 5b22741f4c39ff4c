layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec3 outline;

uniform mat4 viewProjection;

out vec2 vUv;
out vec4 vTint;
out vec3 vOutline;

void main() {
    vUv = uv;
    vTint = tint;
    vOutline = outline;
    gl_Position = viewProjection * vec4(position, 1.0);
}
