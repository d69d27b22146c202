#pragma once
// A piece of a wall or wreck held in place (kinematic) until something knocks it loose: a
// moving body found behind it by a ray along its back while the piece is awake (placed,
// moved or woken within the body's sleep time), or a blow of 1.5 m/s or more from anything
// that is not another fragment.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class Tormund_Fragments final : public engine::Component {
  ENGINE_COMPONENT(Tormund_Fragments)

 public:
  static constexpr float kLooseningSpeed = 1.5f;  // m/s
  static constexpr const char* kFragmentLayer = "Fragment";

  engine::Ref<engine::Rigidbody> rigid;
  bool released = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, rigid);
    FIELD(v, released);
  }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
