// Puts the cameras' picture on the screen. Variants: ANTIALIAS, BLOOM, CURVES.

uniform sampler2D picture;
uniform sampler2D glow;
uniform sampler2D curves;  // One row of 256 texels.
uniform vec2 texelStep;
uniform vec2 lastTexel;
uniform float smoothing;
uniform float bloomIntensity;
uniform float saturation;

in vec2 vUv;
out vec4 result;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 Neighbour(int x, int y) {
    return texelFetch(picture, clamp(ivec2(vUv / texelStep) + ivec2(x, y), ivec2(0), ivec2(lastTexel)), 0).rgb;
}

// Blurs mostly along an edge, so steps melt while outlines stay sharp. Plain fetches cost a processor far less than
// filtered reads would.
vec3 Smoothed(vec3 center) {
    vec3 left = Neighbour(-1, 0), right = Neighbour(1, 0), below = Neighbour(0, -1), above = Neighbour(0, 1);
    vec2 slope = abs(vec2(Luma(right - left), Luma(above - below)));
    // At a step the brightness changes both ways; on a clean edge it changes only across.
    float stepped = smoothstep(0.01, 0.06, min(slope.x, slope.y));
    vec3 along = slope.x > slope.y ? below + above : left + right;
    return mix(center, along * 0.3 + (left + right + below + above) * 0.1, stepped * smoothing);
}

void main() {
    vec4 source = texture(picture, vUv);
    vec3 color = source.rgb;
#ifdef ANTIALIAS
    color = Smoothed(color);
#endif
#ifdef BLOOM
    color += texture(glow, vUv).rgb * bloomIntensity * (1.0 - color * 0.85);
#endif
#ifdef CURVES
    ivec3 level = ivec3(clamp(color, 0.0, 1.0) * 255.0 + 0.5);
    color = vec3(texelFetch(curves, ivec2(level.r, 0), 0).r, texelFetch(curves, ivec2(level.g, 0), 0).g,
                 texelFetch(curves, ivec2(level.b, 0), 0).b);
    color = mix(vec3(Luma(color)), color, saturation);
#endif
    result = vec4(color, source.a);
}
