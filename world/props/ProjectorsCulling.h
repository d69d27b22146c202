#pragma once
// Draws each projector only while the player is within cullingDistance of it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Projector.h"

namespace game {

class ProjectorsCulling final : public engine::Component {
  ENGINE_COMPONENT(ProjectorsCulling)

 public:
  engine::Ref<engine::GameObject> playerTransform;
  std::vector<engine::Ref<engine::Projector>> projectors;
  float cullingDistance = 10.f;  // m, inclusive

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, playerTransform);
    FIELD(v, projectors);
    FIELD(v, cullingDistance);
  }

 protected:
  void Update() override;
};

}  // namespace game
