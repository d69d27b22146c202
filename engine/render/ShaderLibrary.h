#pragma once
// The renderer's GLSL programs, written once for both OpenGL 3.3 core and OpenGL ES 3.0:
// each body starts without a version line, and Compose() puts the dialect's version
// and precision lines in front.
//
// Material properties each program reads (as uniforms of the same name):
//   Lit:       _Color, _BaseColor, _DiffuseColor, _MainTex, _DiffuseMap (+ _ST placement),
//              _EmissionColor, _ReflectionMap (cube), _ReflectionStrength, _Glossiness, _Cutoff
//   Unlit:     _Color, _TintColor, _MainTex (+ _MainTex_ST)
//   Projector: _Color, _ShadowTex or _MainTex, _IntenceVal
//   Sky:       _Tint, _Tex (cube)
// Lit, Unlit, Projector and Depth also skin on the GPU: uSkinned, uBones (see kSkin), and
// sway in the wind: _WindDirection, with the frame's uTime (see kWind).
#include <string>

namespace engine {

enum class ShaderDialect { Desktop, Es3 };
enum class ShaderStage { Vertex, Fragment };
enum class ShaderProgramKind { Lit, Unlit, Depth, Sky, Projector };

class ShaderLibrary {
 public:
  static constexpr int kMaxLights = 8;
  static const char* Body(ShaderProgramKind kind, ShaderStage stage);
  static std::string Compose(ShaderDialect dialect, ShaderStage stage, const char* body);
};

}  // namespace engine
