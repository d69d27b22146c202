#pragma once
// The driving HUD's rear-view mirror: the picture the player car's mirror camera draws
// into, shown on this object's image while that camera draws; hidden on foot, in a car
// without a mirror, or while the car cannot be driven.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace game {

class Dravik_CarControllerV3;
class Dravik_Mirror;

class MirrorView final : public engine::Component {
  ENGINE_COMPONENT(MirrorView)

 public:
  engine::Ref<engine::Image> image;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, image); }

 protected:
  void Update() override;

 private:
  engine::Ref<Dravik_CarControllerV3> car_;
  engine::Ref<Dravik_Mirror> mirror_;  // of car_, looked up once per car
  std::shared_ptr<engine::Texture> shown_;
};

}  // namespace game
