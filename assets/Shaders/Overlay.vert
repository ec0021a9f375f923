// The interface, in screen pixels.

layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform vec2 screenSize;

out vec4 vColor;
out vec2 vUv;

void main() {
    gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    vColor = vec4(color.rgb * color.a, color.a);
    vUv = uv;
}
