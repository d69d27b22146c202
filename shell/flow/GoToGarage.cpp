/*
 * Collects the map's tagged objects and finds the loader at start, then hands the loader to the
 * scene switch when leaving.
 */
#include "shell/flow/GoToGarage.h"

#include "engine/core/Find.h"

namespace game {

void GoToGarage::Awake() {
  OnMessage("LoadGarage", [this] { LoadGarage(); });
}

void GoToGarage::Start() {
  sceneObjects_.CollectObjects();
  loader_ = engine::FindObjectOfType<LoadingScript>();
  if (loader_ && loader_->Audio) loader_->Audio->mute = true;
}

void GoToGarage::LoadGarage() { sceneObjects_.Leave(*this, loader_.Get(), LoadingScript::kGarageScene); }

}  // namespace game
