#pragma once
// The minigun's barrel: spins fast while the gun fires and idles slowly otherwise.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class Weapon;

class MiniGunBarrel final : public engine::Component {
  ENGINE_COMPONENT(MiniGunBarrel)

 public:
  static constexpr float kFiringSpin = 860;  // degrees per second
  static constexpr float kIdleSpin = 260;    // degrees per second

  engine::Ref<engine::AudioSource> Audio;
  engine::Ref<Weapon> minigun;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Audio);
    FIELD(v, minigun);
  }

  float Angle() const { return angle_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float angle_ = 0;  // degrees
};

}  // namespace game
