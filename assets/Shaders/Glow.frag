// The two steps towards a bloom. Variant PICK keeps what should glow, at a quarter of the size; otherwise it blurs.

uniform sampler2D picture;
uniform vec2 texelStep;
uniform float threshold;

in vec2 vUv;
out vec4 result;

vec3 At(vec2 offset) {
    return texture(picture, vUv + offset * texelStep).rgb;
}

vec3 Glowing(vec3 color) {
    float high = max(color.r, max(color.g, color.b));
    float low = min(color.r, min(color.g, color.b));
    return color * smoothstep(threshold, threshold + 0.15, high) * smoothstep(0.28, 0.5, high - low);
}

void main() {
#ifdef PICK
    vec3 sum = Glowing(At(vec2(-1, -1))) + Glowing(At(vec2(1, -1))) + Glowing(At(vec2(-1, 1))) + Glowing(At(vec2(1, 1)));
    result = vec4(sum * 0.25, 1.0);
#else
    // Nine texels of a bell curve in five filtered reads.
    result = vec4(At(vec2(0.0)) * 0.227 + (At(vec2(1.385)) + At(vec2(-1.385))) * 0.316 +
                  (At(vec2(3.231)) + At(vec2(-3.231))) * 0.0705, 1.0);
#endif
}
