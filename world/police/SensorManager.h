#pragma once
// A trigger in front of a car: while an object tagged `tagName` is inside it, the car's
// driver (the CarAI of the sensor's parent) holds still.
#include <string>

#include "engine/core/Component.h"
#include "world/police/CarAI.h"

namespace game {

class SensorManager final : public engine::Component {
  ENGINE_COMPONENT(SensorManager)

 public:
  std::string tagName;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, tagName); }

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<CarAI> CarAIRef_;
};

}  // namespace game
