#pragma once
#include "engine/core/Component.h"

namespace game {

// On a car: the chase distance and height the player camera uses for it, measured from
// the car's drawn size when `automatic`.
class Dravik_CameraConfig final : public engine::Component {
  ENGINE_COMPONENT(Dravik_CameraConfig)

 public:
  bool automatic = true;
  float distance = 10.f;  // m
  float height = 5.f;     // m

  void Fields(engine::FieldVisitor& v) override;

  // Copies the distance and height into the registry's player camera.
  void SetCameraSettings();
  // The largest half-extent of the combined world bounds of what draws under `root`
  // (trails and particles left out); 0 when nothing draws.
  static float MaxBoundsExtent(const engine::Transform& root);

 protected:
  void OnEnable() override;
};

}  // namespace game
