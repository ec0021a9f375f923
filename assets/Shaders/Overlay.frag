// Variant: TEXTURED.

uniform sampler2D mainTexture;

in vec4 vColor;
in vec2 vUv;
out vec4 result;

void main() {
    result = vColor;
#ifdef TEXTURED
    result *= texture(mainTexture, vUv);
#endif
}
