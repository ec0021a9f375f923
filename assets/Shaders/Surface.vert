// Everything that a camera sees. Variants: LIT, SHADOWED, SOFT (shadows), WATER, TEXTURED, GRADIENT.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat4 model;

uniform mat4 viewProjection;
uniform vec4 mainColor;
uniform vec4 uvTransform;  // Scale, then offset.

uniform vec3 toSun;
uniform vec3 sunLight;  // The three lights are linear, so that they can be added.
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec4 toViewer;  // w is 1 for a surface that is lit on whichever side is seen.
uniform mat4 worldToShadow;
uniform float shadowNormalOffset;

out vec4 vColor;
out vec2 vUv;
out vec3 vInShade;
out vec3 vInSun;
out vec3 vShadowPosition;
out vec2 vGround;

// The cofactors keep a normal upright under uneven scale, even when one axis is flattened to nothing.
vec3 WorldNormal() {
    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
    vec3 n = mat3(cross(y, z), cross(z, x), cross(x, y)) * normal;
    n *= inversesqrt(max(dot(n, n), 1e-30));
    return toViewer.w * dot(n, toViewer.xyz) < 0.0 ? -n : n;
}

void main() {
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    vColor = color * mainColor;
    vUv = uv * uvTransform.xy + uvTransform.zw;
    // Across the picture and into it, so that ripples lie level for every camera.
    vec2 away = normalize(vec2(0.0, 1e-4) - toViewer.xz);
    vGround = vec2(dot(world.xz, vec2(away.y, -away.x)), dot(world.xz, away));

#ifdef GRADIENT
    gl_Position.z = gl_Position.w * 0.999999;
    vUv = vec2(gl_Position.y, gl_Position.w);
#endif

#ifdef LIT
    // Faces are flat, so lighting the corners is enough; a pixel only blends between shade and sun.
    vec3 n = WorldNormal();
    vec3 fill = mix(groundLight, skyLight, n.y * 0.5 + 0.5);
    // Light bounced from the sunny side keeps faces in the shade apart from each other.
    float facing = dot(n, toSun);
    fill *= 1.0 + 0.22 * min(facing, 0.0);
    vInShade = sqrt(fill);
    vInSun = sqrt(fill + sunLight * max(facing, 0.0));
    vShadowPosition = (worldToShadow * vec4(world.xyz + n * shadowNormalOffset, 1.0)).xyz;
#endif
}
