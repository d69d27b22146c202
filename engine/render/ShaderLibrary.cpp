/*
 * Holds the GLSL of the mesh, projector, depth and sky programs as text pieces and assembles them
 * into shader sources. Body picks the text for a program kind and stage, and Compose puts the
 * dialect's header in front of it; the text from Body has no #version line, so it needs that
 * second step before it can be compiled. The lit, unlit and projector programs share one vertex
 * shader, so a change to its outputs has to be matched in the fragment heads. Nothing here calls
 * GL.
 */
#include "engine/render/ShaderLibrary.h"

namespace engine {
namespace {

// Shared by every lit or fogged fragment shader.
constexpr const char* kFog = R"(
uniform vec4 uFogColor;
uniform vec4 uFogParams;  // mode (0 none, 1 linear, 2 exp, 3 exp2), density, start, end
vec3 ApplyFog(vec3 color, float distance) {
  float f = 1.0;
  int mode = int(uFogParams.x + 0.5);
  if (mode == 1) f = clamp((uFogParams.w - distance) / max(uFogParams.w - uFogParams.z, 1e-4), 0.0, 1.0);
  else if (mode == 2) f = clamp(exp(-uFogParams.y * distance), 0.0, 1.0);
  else if (mode == 3) { float d = uFogParams.y * distance; f = clamp(exp(-d * d), 0.0, 1.0); }
  return mix(uFogColor.rgb, color, f);
}
)";

// GPU skinning: with uSkinned set, positions and normals are moved by up to four bones
// whose mesh-to-world matrices sit in uBones, one column a texel.
constexpr const char* kSkin = R"(
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
uniform int uSkinned;
uniform highp sampler2D uBones;
mat4 Bone(float index) {
  int c = int(index + 0.5) * 4;
  return mat4(texelFetch(uBones, ivec2(c, 0), 0), texelFetch(uBones, ivec2(c + 1, 0), 0),
              texelFetch(uBones, ivec2(c + 2, 0), 0), texelFetch(uBones, ivec2(c + 3, 0), 0));
}
mat4 SkinMatrix() {
  return Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z +
         Bone(aBones.w) * aWeights.w;
}
)";

// Wind: a material with "_WindDirection" (x and z: the way and strength of the wind) sways
// its mesh, the top of the mesh most and its foot not at all, each object on its own beat
// so a row of trees never moves in step. Other materials leave the vector at zero.
constexpr const char* kWind = R"(
uniform vec4 _WindDirection;
uniform float uTime;  // s
vec3 WindSway(vec3 local, vec3 world, mat4 model) {
  vec2 wind = _WindDirection.xz;
  if (dot(wind, wind) == 0.0) return world;
  float height = clamp(local.y + 0.5, 0.0, 1.0);
  float beat = dot(model[3].xz, vec2(0.37, 0.61));
  float gust = sin(uTime * 1.3 + beat) * 0.7 + sin(uTime * 2.9 + beat * 1.7) * 0.3;
  world.xz += wind * (0.3 + 0.3 * gust) * height * height;
  return world;
}
)";

// Needs kSkin and kWind in front of it, as it calls SkinMatrix and WindSway. The bones already
// lead to world space and uModel is still applied after them, so a skinned draw needs an identity
// uModel. The sway is added last, in world space, but takes its height from the unskinned
// aPosition: a vertex at y = 0 has height 0.5 and moves 0.25 times as far as one at y = 0.5, and
// below y = -0.5 nothing moves. vNormal is not unit length after this; the fragment shaders that
// use it normalize it.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv2;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec2 vUv2;
void main() {
  vec4 local = vec4(aPosition, 1.0);
  vec3 normal = aNormal;
  if (uSkinned != 0) {
    mat4 skin = SkinMatrix();
    local = skin * local;
    normal = mat3(skin) * normal;
  }
  vec4 world = uModel * local;
  world.xyz = WindSway(aPosition, world.xyz, uModel);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * normal;
  vUv = aUv;
  vColor = aColor;
  vUv2 = aUv2;
  gl_Position = uViewProjection * world;
}
)";

// The inputs must keep the names and types that kMeshVertex writes. The four light arrays share
// one index, and their size of 8 is also the loop limit in kLitFragmentMain, so the two have to
// change together. The spot angles are stored as cosines, which makes the outer value the smaller
// one.
constexpr const char* kLitFragmentHead = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec2 vUv2;
out vec4 fragColor;

uniform vec4 _Color;
uniform vec4 _BaseColor;
uniform vec4 _DiffuseColor;
uniform vec4 _EmissionColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _DiffuseMap;
uniform vec4 _DiffuseMap_ST;
uniform samplerCube _ReflectionMap;
uniform float _ReflectionStrength;
uniform float _Glossiness;
uniform float _Cutoff;

uniform int uAlphaTest;
uniform int uHasReflectionMap;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;      // colour x intensity; black when there is no sun
uniform int uShadowOn;
uniform float uShadowStrength;
uniform mat4 uShadowMatrix;
uniform vec2 uShadowBias;  // depth units, metres along the normal
uniform highp sampler2DShadow uShadowMap;
uniform int uLightmapMode;         // 0 none, 1 colour, 2 colour and direction
uniform vec4 uLightmapST;          // scale xy, offset zw of the second uv
uniform sampler2D uLightmap;       // baked light at half scale: 1.0 stored as 0.5
uniform sampler2D uLightmapDir;    // dominant direction (xyz * 0.5 + 0.5), w: its share
uniform int uLightCount;
uniform vec4 uLightPosition[8];   // xyz, w: 0 point, 1 spot
uniform vec4 uLightDirection[8];  // spot axis
uniform vec4 uLightColor[8];      // colour x intensity
uniform vec4 uLightParams[8];     // range, cos(outer half angle), cos(inner half angle)
)";

// Adds up ambient or baked light, the sun and up to 8 local lights, then mixes in the reflection,
// adds emission and applies fog last, so that distance fades all of them. Local light falls to
// exactly zero at its range, so skipping lights beyond it leaves no edge: at distance 5 with range
// 10 it is (1 - 25/100) squared, about 0.56. In a directional lightmap a normal along a
// full-length stored direction gives 0.5 + 0.5 = 1 and an opposite one gives 0, before the
// division by d.w. Points outside the shadow map count as lit. Back faces flip their normal, so
// both sides of a surface are lit.
constexpr const char* kLitFragmentMain = R"(
vec3 SkyColor(vec3 d) {
  return d.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(d.y)) : mix(uSkyHorizon, uGround, sqrt(-d.y));
}

// `dWorldX`, `dWorldY`: how the surface's world position changes to the next pixel, taken
// where every pixel of the block runs the same code.
float SunShadow(vec3 normal, vec3 dWorldX, vec3 dWorldY) {
  if (uShadowOn == 0) return 1.0;
  // Surfaces that face away from the sun move further out along their normal.
  float slope = 1.0 - max(dot(normal, -uSunDirection), 0.0);
  vec4 p = uShadowMatrix * vec4(vWorldPosition + normal * uShadowBias.y * (0.5 + slope), 1.0);
  vec3 c = p.xyz / p.w * 0.5 + 0.5;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  c.z -= uShadowBias.x;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  // The receiver's own depth slope across the map: each tap of the filter compares against
  // the surface's depth where that tap lands, not at the pixel's centre, so a sloped surface
  // near the camera (a texel spans many pixels there) never shades itself in stripes.
  // The sun's projection is orthographic: a world step maps to a fixed step of the map.
  vec3 dx = (uShadowMatrix * vec4(dWorldX, 0.0)).xyz * 0.5, dy = (uShadowMatrix * vec4(dWorldY, 0.0)).xyz * 0.5;
  float det = dx.x * dy.y - dx.y * dy.x;
  vec2 depthSlope = abs(det) > 1e-12 ? vec2(dy.y * dx.z - dx.y * dy.z, dx.x * dy.z - dy.x * dx.z) / det : vec2(0.0);
  depthSlope = clamp(depthSlope, vec2(-uShadowBias.x * 16.0) / texel, vec2(uShadowBias.x * 16.0) / texel);
  // 4 x 4 taps between texel centres, each filtered by the hardware: a smooth 5-texel tent
  // that blurs the map's stair steps into an even edge.
  float lit = 0.0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      vec2 offset = (vec2(x, y) - 1.5) * texel;
      float depth = c.z + dot(depthSlope, offset);
      lit += texture(uShadowMap, vec3(c.xy + offset, depth));
    }
  return mix(1.0, lit / 16.0, uShadowStrength);
}

void main() {
  vec3 dWorldX = dFdx(vWorldPosition), dWorldY = dFdy(vWorldPosition);
  vec4 albedo = _Color * _BaseColor * _DiffuseColor * vColor *
                texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) *
                texture(_DiffuseMap, vUv * _DiffuseMap_ST.xy + _DiffuseMap_ST.zw);
  if (uAlphaTest != 0 && albedo.a < _Cutoff) discard;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = uCameraPosition - vWorldPosition;
  float eyeDistance = length(toEye);
  vec3 v = toEye / max(eyeDistance, 1e-4);
  float shininess = mix(8.0, 128.0, clamp(_Glossiness, 0.0, 1.0));

  vec3 diffuse = uAmbient;
  if (uLightmapMode > 0) {
    // Baked light stands in for the scene's ambient light; real-time lights still add.
    vec2 luv = vUv2 * uLightmapST.xy + uLightmapST.zw;
    diffuse = texture(uLightmap, luv).rgb * 2.0;
    if (uLightmapMode == 2) {
      vec4 d = texture(uLightmapDir, luv);
      diffuse *= (dot(n, d.xyz - 0.5) + 0.5) / max(d.w, 1e-4);
    }
  }
  vec3 specular = vec3(0.0);
  vec3 l = -uSunDirection;
  float sunDiffuse = max(dot(n, l), 0.0);
  if (sunDiffuse > 0.0) {
    float shadow = SunShadow(n, dWorldX, dWorldY);
    diffuse += uSunColor * sunDiffuse * shadow;
    specular += uSunColor * pow(max(dot(n, normalize(l + v)), 0.0), shininess) * _Glossiness * shadow;
  }
  for (int i = 0; i < 8; ++i) {
    if (i >= uLightCount) break;
    vec3 d = uLightPosition[i].xyz - vWorldPosition;
    float dist = length(d);
    float range = uLightParams[i].x;
    if (dist >= range) continue;
    vec3 ld = d / max(dist, 1e-4);
    float fall = 1.0 - (dist * dist) / (range * range);
    float atten = fall * fall;
    if (uLightPosition[i].w > 0.5)
      atten *= smoothstep(uLightParams[i].y, uLightParams[i].z, dot(-ld, uLightDirection[i].xyz));
    float nl = max(dot(n, ld), 0.0);
    diffuse += uLightColor[i].rgb * nl * atten;
    specular += uLightColor[i].rgb * pow(max(dot(n, normalize(ld + v)), 0.0), shininess) * _Glossiness * atten;
  }

  vec3 color = albedo.rgb * diffuse + specular;
  vec3 r = reflect(-v, n);
  vec3 reflected = uHasReflectionMap != 0 ? texture(_ReflectionMap, r).rgb : SkyColor(r);
  color = mix(color, reflected, clamp(_ReflectionStrength, 0.0, 1.0)) + _EmissionColor.rgb;
  fragColor = vec4(ApplyFog(color, eyeDistance), albedo.a);
}
)";

// These inputs must also match kMeshVertex by name and type. vUv2 is left out, which GLSL allows
// for an output that the fragment stage does not read.
constexpr const char* kUnlitFragmentHead = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec3 uCameraPosition;
)";

// The colour is the product of the two material colours, the vertex colour and the texture, so a
// zero in one of them blanks that channel. Fog changes the colour only; alpha passes through for
// blending.
constexpr const char* kUnlitFragmentMain = R"(
void main() {
  vec4 c = _Color * _TintColor * vColor * texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw);
  fragColor = vec4(ApplyFog(c.rgb, length(uCameraPosition - vWorldPosition)), c.a);
}
)";

// uProjectorDirection points the way the projector looks, from it towards the surfaces: the facing
// test in kProjectorFragmentMain relies on that sign.
constexpr const char* kProjectorFragmentHead = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _ShadowTex;
uniform float _IntenceVal;
uniform mat4 uProjectorMatrix;  // world to the projector's clip space
uniform vec3 uProjectorDirection;
uniform vec3 uCameraPosition;
)";

// Draws a mesh again, keeping only the pixels inside the projector's volume. Points with w <= 0 go
// first, because dividing by w would mirror those behind a perspective projector back into view.
// What remains must lie within -1 to 1 on all three axes, and x and y then become texture
// coordinates: 0.5 maps to 0.75. For a projector looking straight down, a floor normal gives a dot
// product of -1 and is kept, while a wall gives 0 and is dropped. _IntenceVal scales the colour
// but not the alpha.
constexpr const char* kProjectorFragmentMain = R"(
void main() {
  vec4 p = uProjectorMatrix * vec4(vWorldPosition, 1.0);
  if (p.w <= 0.0) discard;
  vec3 c = p.xyz / p.w;
  if (any(greaterThan(abs(c), vec3(1.0)))) discard;
  // Only surfaces that face the projector receive the decal.
  if (dot(normalize(vNormal), uProjectorDirection) >= 0.0) discard;
  vec4 t = texture(_ShadowTex, c.xy * 0.5 + 0.5) * _Color;
  vec3 color = ApplyFog(t.rgb * _IntenceVal, length(uCameraPosition - vWorldPosition));
  fragColor = vec4(color, clamp(t.a, 0.0, 1.0));
}
)";

// Has to move vertices exactly as kMeshVertex does, skinning and wind included; otherwise the
// depth would not line up with the drawn mesh. A change to the position steps there belongs here
// as well.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
  vec4 local = vec4(aPosition, 1.0);
  if (uSkinned != 0) local = SkinMatrix() * local;
  vec4 world = uModel * local;
  world.xyz = WindSway(aPosition, world.xyz, uModel);
  gl_Position = uViewProjection * world;
}
)";

// Depth comes from the vertex positions, so the colour written here is only a constant.
constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer, just a draw of three vertices: ids 0, 1 and 2 give (-1, -1), (3, -1) and
// (-1, 3), a triangle that contains the whole screen. With z equal to w the depth is 1.0, so a
// strict "less" depth test would reject the sky against a buffer cleared to 1; "less or equal"
// lets it fill the pixels nothing else covered.
constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  // One triangle that covers the screen, at the far plane.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes the pixel back to a world point on the far plane and uses the direction to it from the
// camera. The cube's colour is doubled after tinting, so a tint of 0.5 leaves it unchanged. The
// gradient is the same as SkyColor in kLitFragmentMain, and the two must stay equal for
// reflections to match the sky. The square root makes it change fastest near the horizon: at d.y =
// 0.25 the colour is already halfway to uSkyTop.
constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform int uHasCube;
uniform samplerCube _Tex;
uniform vec4 _Tint;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 d = normalize(far.xyz / far.w - uCameraPosition);
  vec3 c;
  if (uHasCube != 0) c = texture(_Tex, d).rgb * _Tint.rgb * 2.0;
  else c = d.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, sqrt(d.y)) : mix(uSkyHorizon, uGround, sqrt(-d.y));
  fragColor = vec4(c, 1.0);
}
)";

// Keeps the order given. GLSL needs a function declared before its first use, so shared pieces
// must be listed ahead of the main that calls them.
std::string Join(std::initializer_list<const char*> parts) {
  std::string s;
  for (const char* p : parts) s += p;
  return s;
}

}  // namespace

// The joined texts are static: the first call builds all five, whatever kind it asks for, and
// later calls reuse them. The returned pointer therefore stays valid after the call, and the
// caller must not free it.
const char* ShaderLibrary::Body(ShaderProgramKind kind, ShaderStage stage) {
  static const std::string lit = Join({kLitFragmentHead, kFog, kLitFragmentMain});
  static const std::string unlit = Join({kUnlitFragmentHead, kFog, kUnlitFragmentMain});
  static const std::string projector = Join({kProjectorFragmentHead, kFog, kProjectorFragmentMain});
  static const std::string meshVertex = Join({kSkin, kWind, kMeshVertex});
  static const std::string depthVertex = Join({kSkin, kWind, kDepthVertex});
  const bool vertex = stage == ShaderStage::Vertex;
  switch (kind) {
    case ShaderProgramKind::Lit: return vertex ? meshVertex.c_str() : lit.c_str();
    case ShaderProgramKind::Unlit: return vertex ? meshVertex.c_str() : unlit.c_str();
    case ShaderProgramKind::Projector: return vertex ? meshVertex.c_str() : projector.c_str();
    case ShaderProgramKind::Depth: return vertex ? depthVertex.c_str() : kDepthFragment;
    case ShaderProgramKind::Sky: return vertex ? kSkyVertex : kSkyFragment;
  }
  // Reached only for a kind that has no case above; the caller then gets an empty text, not null.
  return "";
}

// GLSL wants #version ahead of all other code, so `body` must not bring its own. It must not be
// null either, since it is appended as a C string.
std::string ShaderLibrary::Compose(ShaderDialect dialect, ShaderStage stage, const char* body) {
  std::string source;
  if (dialect == ShaderDialect::Desktop) {
    // Desktop GLSL 3.30 accepts precision words such as the `highp` in the bodies and ignores
    // them, so the same text serves both dialects.
    source = "#version 330 core\n";
  } else {
    source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    // In ES 3.00, sampler2DShadow has no default precision and samplerCube defaults to lowp. The
    // vertex bodies use neither type, so only fragment shaders get these lines.
    if (stage == ShaderStage::Fragment) source += "precision highp sampler2DShadow;\nprecision mediump samplerCube;\n";
  }
  return source + body;
}

}  // namespace engine
