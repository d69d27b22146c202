#pragma once
// The character's simple ground shadow, hidden while it sits in a vehicle.
#include "engine/core/Component.h"

namespace game {

class PlayerBlobShadow final : public engine::Component {
  ENGINE_COMPONENT(PlayerBlobShadow)

 public:
  engine::Ref<engine::GameObject> BlobShadow;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, BlobShadow); }

  void Disableblob() {
    if (engine::GameObject* b = BlobShadow.Get()) b->SetActive(false);
  }
  void Enableblob() {
    if (engine::GameObject* b = BlobShadow.Get()) b->SetActive(true);
  }
};

}  // namespace game
