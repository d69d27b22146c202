#pragma once
// Hands the bikes to the bike HUD and gives them control. Only the first choice (0) acts;
// with several bikes the last one ends up on the HUD.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class BikeSwitch final : public engine::Component {
  ENGINE_COMPONENT(BikeSwitch)

 public:
  std::vector<engine::Ref<engine::GameObject>> Bikes;
  engine::Ref<engine::GameObject> MyCamera;  // carries the BikeCamera

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Bikes);
    FIELD(v, MyCamera);
  }

  void CurrentBikeActive(int index);

 protected:
  void Awake() override {
    OnMessageOf<int>("CurrentBikeActive", [this](int index) { CurrentBikeActive(index); });
  }
};

}  // namespace game
