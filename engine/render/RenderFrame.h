#pragma once
// What one frame asks the GPU to draw, as plain values: built on the CPU by the
// Renderer from the scene's components, executed by GlRenderer.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Mesh;
class Material;
class Object;
class RenderTexture;
class Texture;

enum class LightType { Directional, Point, Spot };

struct DrawCommand {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  Mat4 model{1.f};
  Bounds bounds;       // world space
  int layer = 0;       // of the renderer's object
  float distance = 0;  // m from the camera, for sorting
  bool castShadows = true;
  bool receiveShadows = true;
  const Texture* lightmap = nullptr;     // baked light, or null
  const Texture* lightmapDir = nullptr;  // its directions, or null
  Vec4 lightmapScaleOffset{1, 1, 0, 0};
  // Skinned draws: each bone's mesh-to-world matrix (`model` is then identity), the
  // renderer that owns them and a version that changes whenever they do.
  const std::vector<Mat4>* skin = nullptr;
  const Object* skinOwner = nullptr;
  uint64_t skinVersion = 0;
};

struct LightCommand {
  LightType type = LightType::Point;
  Vec3 position{0.f};
  Vec3 direction{0, 0, 1};  // the way the light shines
  Color color = Color::White();
  float intensity = 1;
  float range = 10;       // m
  float spotAngle = 30;   // degrees, full cone
  float shadowStrength = 1;
  bool shadows = false;
};

struct ProjectorCommand {
  Mat4 viewProjection{1.f};  // world to the projector's clip space
  Vec3 direction{0, 0, 1};
  const Material* material = nullptr;
  std::vector<DrawCommand> receivers;  // the camera's opaque draws inside the projector's reach
};

// A screen-space glow at a world point (lens flares).
struct FlareCommand {
  Vec3 position{0.f};
  Color color = Color::White();
  float brightness = 1;  // 1 = a glow a tenth of the screen height across
};

enum class ClearMode { Skybox, SolidColor, DepthOnly, Nothing };

struct CameraCommand {
  Mat4 view{1.f};
  Mat4 projection{1.f};
  Vec3 position{0.f};
  Vec3 forward{0, 0, 1};
  float nearClip = 0.3f;
  float farClip = 1000;
  // Pixel rectangle in the target, origin bottom-left.
  int x = 0, y = 0, width = 1, height = 1;
  ClearMode clear = ClearMode::Skybox;
  Color background = Color::Black();
  RenderTexture* target = nullptr;  // null = the window
  bool invertCulling = false;
  std::vector<DrawCommand> opaque;       // front to back
  std::vector<DrawCommand> transparent;  // back to front
  std::vector<DrawCommand> shadowCasters;
  std::vector<ProjectorCommand> projectors;
  std::vector<FlareCommand> flares;
  std::vector<LightCommand> lights;  // point and spot, brightest first, capped by quality
};

struct RenderFrame {
  std::vector<CameraCommand> cameras;  // in drawing order
  std::optional<LightCommand> sun;
  RenderSettings environment;
  bool shadows = true;
  int shadowResolution = 2048;  // texels
  float shadowDistance = 100;   // m
  float time = 0;               // s of game time, for what the shaders animate
};

}  // namespace engine
