/*
 * Holds the GLSL text of the scene, shadow, post and overlay programs, and splices compile options
 * into it. The scene stages write colour and an alpha that, under EMISSION_IN_ALPHA, tells the
 * post stage how much of each pixel glows by itself; the post stage rebuilds world positions from
 * depth and dims the rest. The scene sources test their options with #if, and GLSL ES rejects
 * undefined names there, so they must pass through WithOptions with each option defined, TEXTURED
 * and SHADOWS alike for both stages.
 */
#include "engine/render/Shaders.h"

#include <string>

namespace engine::shaders {

// The source must be a non-null, null-terminated string, since its length is found by scanning it.
std::string WithOptions(const char* source, std::string_view defines) {
    std::string_view text(source);
    // For a source opening with "#version 300 es" the newline is at 15, so lineEnd is 16. With no
    // newline, npos + 1 wraps to 0 and the defines come first.
    const std::size_t lineEnd = text.find('\n') + 1;  // after the #version line, which must come first
    std::string out(text.substr(0, lineEnd));
    // The defines must end in a newline, or the last one would swallow the source line that
    // follows.
    out += defines;
    out += text.substr(lineEnd);
    return out;
}

// Cofactor example: a scale of (2, 1, 1) turns the normal (1, 1, 0) into (1, 2, 0) before
// normalising. A mirrored model flips the cofactor's sign, which handedness undoes.
const char* const SceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmission;
#if TEXTURED
out vec2 vUv;
#endif
#if SHADOWS
uniform mat4 uShadowViewProjection;
uniform float uShadowNormalOffset;
out vec3 vShadowPosition;  // in the map: texture coordinates and depth (the light's view is orthographic)
#endif
// A receiver may be drawn in pieces by both variants: each must put it at exactly the same depth,
// as everything drawn later is tested against it.
invariant gl_Position;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    mat3 m = mat3(model);
    // The cofactor matrix turns normals correctly under any scale, without an inverse per vertex.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = sign(dot(m[0], cross(m[1], m[2])));
    vec3 normal = normalize(cofactor * aNormal * handedness);
    vec4 world = model * vec4(aPosition, 1.0);
    vNormal = normal;
#if TEXTURED
    vUv = aUv;
#endif
    vColor = aColor;
    vEmission = aEmission;
#if SHADOWS
    // Looking the shadow up a little off the surface keeps flat faces from shading themselves.
    vShadowPosition = (uShadowViewProjection * vec4(world.xyz + normal * uShadowNormalOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
    gl_Position = uViewProjection * world;
}
)";

// uToLight must have unit length, as it is not normalised here. vEmission.w is no colour but a
// switch: above 0.5 the surface looks up its shadow. Outside the map everything counts as lit. For
// the alpha, an emission luma of 0.2 in a colour of 0.5 gives a share of 0.4 and an alpha of 0.6.
const char* const SceneFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmission;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if SHADOWS
in vec3 vShadowPosition;
uniform sampler2DShadow uShadowMap;

float Shadow() {
    vec3 p = vShadowPosition;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    return texture(uShadowMap, p);
}
#endif

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uToLight), 0.0);
#if SHADOWS
    float shadow = (vEmission.w > 0.5 && diffuse > 0.0) ? Shadow() : 1.0;
#else
    float shadow = 1.0;
#endif
#if TEXTURED
    vec4 albedo = vColor * texture(uTexture, vUv);
#else
    vec4 albedo = vColor;
#endif
    vec3 color = albedo.rgb * (uAmbient + uLightColor * (diffuse * shadow)) + vEmission.rgb;
    color = min(color, vec3(1.0));
#if EMISSION_IN_ALPHA
    // For the darkening pass alpha carries the share of the colour the surface's own emission
    // gives: light the darkness must not dim. A black surface given an emission is how content
    // paints an unlit colour (the ground beyond the yard stands in for the clear colour): that
    // darkens with the room, it is no light.
    const vec3 luma = vec3(0.299, 0.587, 0.114);
    float share = clamp(dot(vEmission.rgb, luma) / max(dot(color, luma), 1e-4), 0.0, 1.0);
    float emitted = dot(albedo.rgb, luma) > 0.0 ? share : 0.0;
    fragColor = vec4(color, 1.0 - emitted);
#else
    fragColor = vec4(color, albedo.a);
#endif
}
)";

// The locations must match the scene's, with 1 and 2 left out because depth needs neither normals
// nor texture coordinates.
const char* const ShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uShadowViewProjection;
void main() {
    gl_Position = uShadowViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// Depth is written without any shader output, but an ES program does not link without a fragment
// stage.
const char* const ShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// One triangle over the whole screen, made from the vertex number.
const char* const PostVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The matrix must invert the one the scene was drawn with. Height is ignored in the distance. With
// radius 5 and half edge 1, a pixel at 5 has dark 0.5; a dark brightness of 0.2 makes lit 0.6,
// contrast 0.5 softens it to 0.8, and an emitted share of 0.5 raises it to 0.9. uHalfEdge must be
// above zero, as smoothstep is undefined for equal edges.
const char* const PostFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uColor;
uniform highp sampler2D uDepth;
uniform mat4 uInverseViewProjection;
uniform vec3 uLitCenter;
uniform float uLitRadius;
uniform float uHalfEdge;
uniform float uDarkBrightness;
uniform float uContrast;
out vec4 fragColor;
void main() {
    vec4 color = texture(uColor, vUv);
    float depth = texture(uDepth, vUv).r;
    vec4 world = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    world /= world.w;
    float distance = length(world.xz - uLitCenter.xz);
    float dark = smoothstep(uLitRadius - uHalfEdge, uLitRadius + uHalfEdge, distance);
    float lit = mix(1.0, uDarkBrightness, dark);
    // The scene left in alpha the share of each pixel's colour its own emission gives (1 minus it):
    // that share glows on in the dark, the rest is dimmed.
    float emitted = 1.0 - color.a;
    fragColor = vec4(color.rgb * mix(mix(1.0, lit, uContrast), 1.0, emitted), 1.0);
}
)";

// Positions are in pixels from the top left, so y is flipped: on an 800 by 600 screen (400, 150)
// becomes (0, 0.5). Locations 1 and 2 mean other things here than in the scene's layout.
const char* const OverlayVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

// With uCoverage at 1 the texture's red channel only scales alpha: 0.25 under a vertex alpha of
// 0.8 gives 0.2, with the colour untouched. Otherwise the texel is tinted in all four channels.
const char* const OverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

}  // namespace engine::shaders
