#pragma once
// Projects its material onto the surfaces in front of it (headlight pools, blob shadows,
// decals), along its forward axis, out to the far clip plane. The material's "_ShadowTex"
// (or "_MainTex") is the projected picture, tinted by "_Color" and scaled by "_IntenceVal".
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Projector final : public Component {
  ENGINE_COMPONENT(Projector)

 public:
  float nearClipPlane = 0.1f;  // m
  float farClipPlane = 100;    // m
  float fieldOfView = 60;      // degrees, vertical
  float aspectRatio = 1;       // width / height
  bool orthographic = false;
  float orthographicSize = 10;  // m, half the height
  int ignoreLayers = 0;         // layers that receive nothing
  AssetRef<Material> material;

  void Fields(FieldVisitor& v) override;

  // World to the projector's clip space.
  Mat4 ViewProjection() const;
  // World box around the projected volume.
  Bounds VolumeBounds() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
