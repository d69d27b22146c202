#pragma once
// The wind of a map: its object's heading, scaled by Factor, is written into the wind
// direction ("_WindDirection") of the animated materials whenever the object turns.
//
// Scene data: animatedMaterials; Factor.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class Wind final : public engine::Component {
  ENGINE_COMPONENT(Wind)

 public:
  static constexpr const char* kProperty = "_WindDirection";
  static constexpr float kSameRotation = 0.999999f;  // |dot| above this is no turn

  std::vector<engine::AssetRef<engine::Material>> animatedMaterials;
  float Factor = 1.f;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, animatedMaterials);
    FIELD(v, Factor);
  }

 protected:
  void Update() override;

 private:
  engine::Quat last_{0, 0, 0, 0};
};

}  // namespace game
