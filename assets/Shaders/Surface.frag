// Writes colour with its alpha multiplied in, which lets one blend function serve see-through and glowing things.

uniform sampler2D mainTexture;
uniform highp sampler2DShadow shadowMap;
uniform vec4 mainColor;
uniform vec4 secondColor;
uniform vec3 emission;
uniform vec3 shadowSampling;  // Distance between taps in u and v; strength.
uniform vec2 blendWeights;    // 1 in x ignores alpha; 0 in y adds to the picture instead of covering it.
uniform float time;

in vec4 vColor;
in vec2 vUv;
in vec3 vInShade;
in vec3 vInSun;
in vec3 vShadowPosition;
in vec2 vGround;

out vec4 result;

#ifdef SHADOWED
float Tap(float x, float y) {
    return texture(shadowMap, vShadowPosition + vec3(vec2(x, y) * shadowSampling.xy, 0.0));
}

float Sunshine() {
#ifdef SOFT
    float lit = (Tap(0.0, 0.0) + Tap(-0.45, 1.25) + Tap(1.25, 0.45) + Tap(0.45, -1.25) + Tap(-1.25, -0.45)) * 0.2;
#else
    float lit = Tap(0.0, 0.0);
#endif
    return mix(1.0, lit, shadowSampling.z);
}
#else
float Sunshine() {
    return 1.0;
}
#endif

// Nearly a sine of period 1, and much cheaper when a processor does the drawing.
vec4 Waves(vec4 phase) {
    vec4 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

// A slow swell in the water's own colour, with thin bright crests where the ripples meet.
vec3 Ripple(vec3 water) {
    vec2 p = vGround;
    vec4 swell = Waves(p.x * vec4(0.11, -0.17, 0.29, 0.07) + p.y * vec4(0.13, 0.23, -0.09, -0.37) +
                       time * vec4(0.04, 0.05, 0.03, 0.06));
    vec4 ripples = Waves(p.x * vec4(0.21, -0.33, 0.57, -0.71) + p.y * vec4(1.71, 1.37, 0.83, 0.49) +
                         swell * 0.35 + time * vec4(0.16, -0.11, 0.09, 0.13));
    float height = dot(ripples, vec4(0.34, 0.30, 0.20, 0.16));
    float crest = smoothstep(0.66, 0.80, height + 0.06 * (swell.x + swell.y));
    return water * (1.0 + 0.010 * dot(swell, vec4(1.0)) + 0.028 * height) + crest * 0.11;
}

void main() {
#ifdef GRADIENT
    // A little noise hides the steps of a long, faint gradient.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    result = vec4(mix(secondColor.rgb, mainColor.rgb, vUv.x / vUv.y * 0.5 + 0.5) + dither / 255.0, 1.0);
#else
    vec3 color = vColor.rgb;
#ifdef WATER
    color = Ripple(color);
#endif
#ifdef LIT
    color = color * mix(vInShade, vInSun, Sunshine()) + emission;
#endif
    result = vec4(color, 1.0) * max(vColor.a, blendWeights.x);
#ifdef TEXTURED
    result *= texture(mainTexture, vUv);
#endif
    result.a = max(result.a, blendWeights.x) * blendWeights.y;
#endif
}
