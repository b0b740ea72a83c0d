/*
 * Shader sources kept as strings, to be joined before they are compiled. The mesh vertex stages
 * call WorldPosition or WorldNormal and read viewProjection without declaring them, so Placement
 * must stand ahead of them. SurfaceVertex hands its results to SurfaceFragment by name, so both
 * need the same choice of DECORATED. Defines ahead of SurfaceFragment settle the rest: SHADOW_TAPS
 * picks the shadow filter, and LAMPS sizes an array of three vectors for each lamp.
 */
#pragma once

/// The GLSL of meshes and the sky. Light is added up in linear space, with a gamma of 2 standing in for sRGB's: a
/// square and a root cost a software rasteriser a tenth of what powers do, and an unlit colour still comes out exact.
namespace velmora::shaders {

/// What every mesh vertex shader begins with. The matrix comes as three rows, once for each instance.
inline constexpr const char* Placement = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePoint;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec2 tintAndGlow;
layout(location = 5) in mat3x4 rows;
uniform mat4 viewProjection;

vec3 WorldPosition() { return vec4(position, 1.0) * rows; }

vec3 WorldNormal() {
    vec3 squaredScale = (rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2]).xyz;
    return normalize(vec4(normal / max(squaredScale, 1e-12), 0.0) * rows);
}
)";

// Comparing the tint with 1 to 4 gives a vector with a single 1, and the product with tints picks
// that column: a tint of 3 gives (0, 0, 1, 0) and so tints[2]. Tint 0 leaves the paint alone; a
// value that matches none turns it black. Glow arrives as 0 to 255, and the stronger of vertex and
// uniform wins. The last part of uvAndAcross runs along the mesh's own x: with leftAndWidth of
// (-0.5, 1), x = 0.25 gives 0.75. The width must not be 0.
inline constexpr const char* SurfaceVertex = R"(
uniform vec4 color;
uniform mat4 tints;
uniform float glow;
out vec4 surface;
out vec4 normalAndGlow;
out vec3 world;
#ifdef DECORATED
uniform vec4 textureScaleAndOffset;
uniform vec2 leftAndWidth;
out vec3 uvAndAcross;
#endif

void main() {
    world = WorldPosition();
    gl_Position = viewProjection * vec4(world, 1.0);
    normalAndGlow = vec4(WorldNormal(), max(glow, tintAndGlow.y / 255.0));

    vec4 chosen = vec4(equal(vec4(tintAndGlow.x), vec4(1, 2, 3, 4)));
    surface = paint * color * vec4(tintAndGlow.x == 0.0 ? vec3(1.0) : (tints * chosen).rgb, 1.0);
#ifdef DECORATED
    uvAndAcross = vec3(texturePoint * textureScaleAndOffset.xy + textureScaleAndOffset.zw,
                       (position.x - leftAndWidth.x) / leftAndWidth.y);
#endif
})";

// The texture gradients come from the unbroken uv, because floor jumps at each repeat and would
// select a far too coarse mip level there. The texel is divided by its alpha for the lighting, and
// the result is multiplied by alpha at the end. The shadow fade is 0 at 0.45 from the map's centre
// and 1 at 0.5. A lamp gives nothing at its range; at half of it, 0.75 squared leaves 0.5625.
// Shoulder turns 1.0 into 0.8 + 0.2 / 2 = 0.9. Haze covers half where the squared distance equals
// haze.a.
inline constexpr const char* SurfaceFragment = R"(
in vec4 surface;
in vec4 normalAndGlow;
in vec3 world;
uniform vec3 eye, toSun, sunlight, ambientMiddle, ambientRise, emission;
uniform vec4 haze, rim;
uniform vec2 glossAndSharpness;
uniform float solid;
out vec4 result;

#if SHADOW_TAPS > 0
uniform highp sampler2DShadow shadowMap;
uniform mat4 toShadowMap;
uniform float shadowNormalOffset;

float Sunlit(vec3 normal) {
    vec3 point = (toShadowMap * vec4(world + normal * shadowNormalOffset, 1.0)).xyz;
#if SHADOW_TAPS == 1
    float lit = texture(shadowMap, point);
#else
    const vec3 a = vec3(0.9, 0.45, 0.0) * SHADOW_TEXEL, b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, point + a) + texture(shadowMap, point - a) +
                        texture(shadowMap, point + b) + texture(shadowMap, point - b));
#endif
    // Shadows fade out before the edge of the map.
    vec3 offCenter = abs(point - 0.5);
    return max(lit, clamp(max(max(offCenter.x, offCenter.y), offCenter.z) * 20.0 - 9.0, 0.0, 1.0));
}
#else
float Sunlit(vec3 normal) { return 1.0; }
#endif

#ifdef LAMPS
// For each: the position and 1 / range squared; the colour and the cone's outer cosine; the direction and the
// steepness of the cone's edge.
uniform vec4 lamps[3 * LAMPS];

vec3 Lamplight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 3 * LAMPS; i += 3) {
        vec3 toLamp = lamps[i].xyz - world;
        float squared = dot(toLamp, toLamp) + 1e-6;
        toLamp *= inversesqrt(squared);
        float reach = max(1.0 - squared * lamps[i].w, 0.0);
        float cone = clamp((-dot(toLamp, lamps[i + 2].xyz) - lamps[i + 1].w) * lamps[i + 2].w, 0.0, 1.0);
        sum += lamps[i + 1].rgb * (reach * reach * cone * max(dot(normal, toLamp) * 0.8 + 0.2, 0.0));
    }
    return sum;
}
#else
vec3 Lamplight(vec3 normal) { return vec3(0.0); }
#endif

#ifdef DECORATED
in vec3 uvAndAcross;
uniform sampler2D picture;
uniform vec4 progress;
uniform float repeats;

vec4 Surface() {
    vec2 uv = uvAndAcross.xy;
    vec4 texel = textureGrad(picture, uv - floor(uv) * repeats, dFdx(uv), dFdy(uv));
    vec4 textured = surface * vec4(texel.rgb / max(texel.a, 0.001), texel.a);
    return uvAndAcross.z < progress.a ? vec4(progress.rgb, textured.a) : textured;
}
#else
vec4 Surface() { return surface; }
#endif

// Close enough to pow(x, power) for x from 0 to 1.
float Sharpen(float x, float power) { return x / (power - power * x + x); }

// Rolls bright light off, so that nothing burns out to pure white.
vec3 Shoulder(vec3 light) {
    vec3 over = max(light - 0.8, 0.0);
    return min(light, 0.8) + over / (1.0 + 5.0 * over);
}

void main() {
    vec4 base = Surface();
    vec3 albedo = base.rgb * base.rgb;
    vec3 normal = normalize(normalAndGlow.xyz);
    vec3 toEye = eye - world;
    float eyeDistance = length(toEye);
    toEye /= eyeDistance;
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);

    float sun = clamp(dot(normal, toSun) * 1.25, 0.0, 1.0) * Sunlit(normal);
    // Light that bounces from the viewer's side keeps shapes round in the shade.
    vec3 ambient = (ambientMiddle + ambientRise * normal.y) * (0.86 + 0.3 * facing);
    vec3 lit = albedo * (ambient + sunlight * sun + Lamplight(normal));

    float glint = Sharpen(clamp(dot(normal, normalize(toEye + toSun)), 0.0, 1.0), glossAndSharpness.y);
    lit += sunlight * (glint * glint * glossAndSharpness.x * sun);

    vec3 light = mix(Shoulder(lit), albedo, normalAndGlow.w) + emission * (albedo + 0.1);
    float edge = Sharpen(1.0 - facing, rim.a);
    light += rim.rgb * (edge * edge);
    light = mix(light, haze.rgb, eyeDistance * eyeDistance / (eyeDistance * eyeDistance + haze.a));

    float alpha = max(base.a, solid);
    result = vec4(sqrt(min(light, 1.0)) * alpha, alpha);
})";

// Takes the same steps as SurfaceVertex, world position first, so that both give a vertex the same
// depth. It passes nothing on, which lets it pair with an empty fragment stage.
inline constexpr const char* DepthVertex = R"(
void main() { gl_Position = viewProjection * vec4(WorldPosition(), 1.0); })";

// Writes no colour; the depth is stored without help from the shader.
inline constexpr const char* DepthFragment = "void main() {}";

/// Swells the mesh on the screen; its back faces then show around it.
inline constexpr const char* OutlineVertex = R"(
uniform vec2 size;
uniform float width;
void main() {
    vec4 point = viewProjection * vec4(WorldPosition(), 1.0);
    vec4 moved = viewProjection * vec4(WorldNormal(), 0.0);
    vec2 outwards = (moved.xy * point.w - point.xy * moved.w) * size;
    point.xy += outwards / max(length(outwards), 1e-6) * width * 2.0 / size * point.w;
    gl_Position = point;
})";

// The colour goes out as given, with no square or root, and its alpha is ignored: the outline is
// opaque.
inline constexpr const char* OutlineFragment = R"(
uniform vec4 color;
out vec4 result;
void main() { result = vec4(color.rgb, 1.0); })";

// Below the horizon the height is held at 0, which gives the plain horizon colour. The blend rises
// fast and then slowly: a height of 0.2 is already 0.6 of the way to the zenith, and 1 is all of
// it. The sun's halo is just as steep: 1 straight at the sun, but about 0.13 where the dot product
// is 0.9.
inline constexpr const char* SkyFragment = R"(
in vec2 uv;
uniform mat4 toDirection;
uniform vec3 zenith, horizon, toSun, sunlight;
out vec4 result;
void main() {
    vec3 direction = normalize((toDirection * vec4(uv * 2.0 - 1.0, 1.0, 1.0)).xyz);
    float height = max(direction.y, 0.0);
    float halo = max(dot(direction, toSun), 0.0);
    vec3 light = mix(horizon, zenith, height * 1.2 / (height + 0.2)) + sunlight * halo / (60.0 - 59.0 * halo);
    result = vec4(sqrt(min(light, 0.98)), 1.0);
})";

}  // namespace velmora::shaders
