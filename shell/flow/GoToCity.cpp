/*
 * Finds the loader at start and asks it for the city on request, hiding the garage's UI only once
 * the load is accepted.
 */
#include "shell/flow/GoToCity.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"

namespace game {

void GoToCity::Awake() {
  OnMessage("LoadCity", [this] { LoadCity(); });
}

void GoToCity::Start() { loader_ = engine::FindObjectOfType<LoadingScript>(); }

void GoToCity::LoadCity() {
  LoadingScript* loader = loader_.Get();
  if (loader == nullptr) {
    engine::Log::Error("The city cannot be loaded: there is no loader in this run");
    return;
  }
  if (!loader->LoadLevel(kCityScene)) return;
  if (!GarageUI) return;
  GarageUI->SetActive(false);
  // Back on when the city fails to load, so the garage stays usable.
  loader->loadFailed.Subscribe(this, [this, loader](const std::string& failed) {
    // The event reports any load that failed, so other names are passed over and the subscription
    // stays.
    if (failed != kCityScene) return;
    loader->loadFailed.Unsubscribe(this);
    if (GarageUI) GarageUI->SetActive(true);
  });
}

}  // namespace game
