/*
 * Turns the menu's buttons and messages into pause and resume events and scene changes. The ways
 * out all meet in SwitchTo, which hands the target name to the MapSwitch together with the loading
 * script, both prepared in Start.
 */
#include "shell/flow/StopGame.h"

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "shell/flow/FlowEvents.h"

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
  // LoadCity reloads whichever map is active, so it serves as the restart.
  if (RestartGameButton) RestartGameButton->onClick.AddListener([this] { LoadCity(); });
  if (BackToGarageButton) BackToGarageButton->onClick.AddListener([this] { LoadGarage(); });
}

// The panel is optional; the event goes out without it too, so listeners still hear of the pause.
void StopGame::PauseGame() {
  if (StopGamePanel) StopGamePanel->SetActive(true);
  engine::Runtime::Current().GetSystem<FlowEvents>().paused.Invoke();
}

void StopGame::Continuee() {
  if (StopGamePanel) StopGamePanel->SetActive(false);
  engine::Runtime::Current().GetSystem<FlowEvents>().resumed.Invoke();
}

// On a bundle map an active scene named "chalosmap" gives "chalosmap.orbisk", the form kChalosMap
// has; on other maps the scene name is used unchanged.
std::string StopGame::RestartName() const {
  std::string name = engine::Runtime::Current().Scenes().ActiveSceneName();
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
