#pragma once
// The way back to the garage from a map that has no pause menu: the same switch as the
// pause menu's "back to garage", on the objects tagged "Destroy" and "Player" when the
// map started. Mutes the menu music while the map runs.
//
// Scene data (a map without StopGame): nothing to set.
// Message: "LoadGarage" (for buttons bound in data).
#include "engine/core/Component.h"
#include "shell/flow/LoadingScript.h"
#include "shell/flow/MapSwitch.h"

namespace game {

class GoToGarage final : public engine::Component {
  ENGINE_COMPONENT(GoToGarage)

 public:
  void LoadGarage();

 protected:
  void Awake() override;
  void Start() override;

 private:
  MapSwitch sceneObjects_;
  engine::Ref<LoadingScript> loader_;
};

}  // namespace game
