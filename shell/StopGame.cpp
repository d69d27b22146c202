/*
 * Runs a map's pause menu and its exits to other scenes. Pausing takes control from the active
 * player car and remembers what it had; continuing gives that back. The exits, from buttons or
 * messages alike, go through SwitchTo to the scene switch, which works on the tagged objects
 * collected at start.
 */
#include "shell/StopGame.h"

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "vehicle/Dravik_SceneManager.h"

namespace game {

void StopGame::Awake() {
  OnMessage("PauseGame", [this] { PauseGame(); });
  OnMessage("Continuee", [this] { Continuee(); });
  OnMessage("LoadCity", [this] { LoadCity(); });
  OnMessage("LoadGarage", [this] { LoadGarage(); });
  OnMessage("LoadAirport", [this] { LoadAirport(); });
  OnMessage("LoadParking", [this] { LoadParking(); });
  OnMessage("LoadChalosMap", [this] { LoadChalosMap(); });
}

void StopGame::Start() {
  if (FirstInit) FirstInit->SetActive(true);
  objects_.CollectObjects();
  Loading = engine::FindObjectOfType<LoadingScript>();
  if (Loading && Loading->Audio) Loading->Audio->mute = true;
  if (StopGameButton) StopGameButton->onClick.AddListener([this] { PauseGame(); });
  if (ContinueGameButton) ContinueGameButton->onClick.AddListener([this] { Continuee(); });
  if (RestartGameButton) RestartGameButton->onClick.AddListener([this] { LoadCity(); });
  if (BackToGarageButton) BackToGarageButton->onClick.AddListener([this] { LoadGarage(); });
}

void StopGame::PauseGame() {
  if (StopGamePanel) StopGamePanel->SetActive(true);
  if (pausedCar_) return;  // already paused: keep the control it had before
  const Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  Dravik_CarControllerV3* car = registry != nullptr ? registry->activePlayerVehicle.Get() : nullptr;
  // Without a player car the panel still opens; there is just no control to take away.
  if (car == nullptr) return;
  pausedCar_ = car;
  pausedCanControl_ = car->canControl;
  car->canControl = false;
}

void StopGame::Continuee() {
  if (StopGamePanel) StopGamePanel->SetActive(false);
  // Puts back the remembered value, not simply true, so a car that was already without control
  // stays so. With no car held, this call only hides the panel.
  if (Dravik_CarControllerV3* car = pausedCar_.Get()) car->canControl = pausedCanControl_;
  pausedCar_.Reset();
}

std::string StopGame::RestartName() const {
  std::string name = engine::Runtime::Current().Scenes().ActiveSceneName();
  // With the flag set, an active scene "chalosmap" gives "chalosmap.orbisk", which LoadLevel looks
  // up as a file in Maps/ and not as a scene.
  if (IsMapAssetBundle) name += LoadingScript::kBundleExtension;
  return name;
}

void StopGame::LoadCity() { SwitchTo(RestartName()); }
void StopGame::LoadGarage() { SwitchTo(LoadingScript::kGarageScene); }
void StopGame::LoadAirport() { SwitchTo(kAirportScene); }
void StopGame::LoadParking() { SwitchTo(kParkingScene); }
void StopGame::LoadChalosMap() { SwitchTo(kChalosMap); }

void StopGame::SwitchTo(const std::string& name) { objects_.Leave(*this, Loading.Get(), name); }

}  // namespace game
