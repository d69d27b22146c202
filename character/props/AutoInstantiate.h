#pragma once
// Spawns a template at its own pose after a delay, and then again and again when `Repeat`.
#include "engine/core/Component.h"
#include "engine/core/Instantiate.h"

namespace game {

class AutoInstantiate final : public engine::Component {
  ENGINE_COMPONENT(AutoInstantiate)

 public:
  engine::Ref<engine::GameObject> SpawnTemplate;
  float TimeToSpawn = 2;    // s
  float RepeatingTime = 1;  // s
  bool Repeat = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, SpawnTemplate);
    FIELD(v, TimeToSpawn);
    FIELD(v, RepeatingTime);
    FIELD(v, Repeat);
  }

 protected:
  void Start() override {
    const auto spawn = [this] {
      if (SpawnTemplate) engine::Instantiate(*SpawnTemplate, transform().Position(), transform().Rotation());
    };
    if (Repeat) {
      InvokeRepeating("Spawn", TimeToSpawn, RepeatingTime, spawn);
    } else {
      Invoke("Spawn", TimeToSpawn, spawn);
    }
  }
};

}  // namespace game
