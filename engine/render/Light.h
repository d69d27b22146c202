#pragma once
// A light source. The brightest enabled directional light is the sun: it lights every
// surface and, with shadows on, casts the shadow map. Point and spot lights light what
// is within their range; the brightest few per camera are used (the count depends on
// the quality level). A light with culling mask 0 lights nothing.
#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };
// A hint kept for the settings that choose it; every light here is per pixel.
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

class Light final : public Component {
  ENGINE_COMPONENT(Light)

 public:
  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;            // m, point and spot
  float spotAngle = 30;        // degrees, the full cone
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;    // 0..1
  int cullingMask = -1;
  LightRenderMode renderMode = LightRenderMode::Auto;

  void Fields(FieldVisitor& v) override;
  // The light as the frame draws it, from the transform (direction = forward).
  LightCommand ToCommand() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
