#pragma once
// The garage's way into the city: hides the garage's UI and loads "City_v2". The day
// and night buttons call LoadCity after they store the time of day.
//
// Scene data ("Garage"):
//   GarageUI  the garage's UI root object, hidden once the city's load has started
// Message: "LoadCity" (for buttons bound in data).
#include <string>

#include "engine/core/Component.h"
#include "shell/flow/LoadingScript.h"

namespace game {

class GoToCity final : public engine::Component {
  ENGINE_COMPONENT(GoToCity)

 public:
  static constexpr const char* kCityScene = "City_v2";

  engine::Ref<engine::GameObject> GarageUI;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, GarageUI); }

  void LoadCity();
  // The loader found at start; none when the run has no loader.
  LoadingScript* Loader() const { return loader_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<LoadingScript> loader_;
};

}  // namespace game
