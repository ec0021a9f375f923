// Puts the cameras' picture on the screen. Variants: ANTIALIAS, BLOOM, CURVES.

uniform sampler2D picture;
uniform sampler2D glow;
uniform sampler2D curves;  // One row of 256 texels.
uniform vec2 texelStep;
uniform float bloomIntensity;
uniform float saturation;

in vec2 vUv;
out vec4 result;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 At(vec2 offset) {
    return texture(picture, vUv + offset * texelStep).rgb;
}

// Blurs along an edge but not across it, so steps melt while outlines stay sharp.
vec3 Smoothed(vec3 center) {
    float lowerLeft = Luma(At(vec2(-0.5, -0.5))), lowerRight = Luma(At(vec2(0.5, -0.5)));
    float upperLeft = Luma(At(vec2(-0.5, 0.5))), upperRight = Luma(At(vec2(0.5, 0.5)));
    vec2 along = vec2(lowerLeft + lowerRight - upperLeft - upperRight, lowerRight + upperRight - lowerLeft - upperLeft);
    float contrast = length(along);
    along *= 0.8 / max(contrast, 1e-4);
    return mix(center, (At(along) + At(-along)) * 0.5, smoothstep(0.04, 0.2, contrast) * 0.55);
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
