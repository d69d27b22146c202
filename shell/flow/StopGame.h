#pragma once
// The pause menu of a map, and its ways out: restart, back to the garage and the map
// switches. Pausing and continuing are announced (FlowEvents): the vehicle package takes
// control away from the player's car at that moment, without stopping time, and gives it
// back on continue.
//
// Scene data (each map with a pause menu):
//   IsMapAssetBundle    true on a map that comes from a bundle (restart reloads the bundle)
//   FirstInit           the cover object (carries FirstInitCity), shown at start
//   StopGamePanel       the pause panel, hidden until the pause button is pressed
//   StopGameButton      Button: pause
//   ContinueGameButton  Button: continue
//   RestartGameButton   Button: restart the map
//   BackToGarageButton  Button: back to the garage
// The four buttons are wired when the map starts; bind nothing more to them in data.
// Objects to switch off when leaving are tagged "Destroy" and "Player".
// Messages: "PauseGame", "Continuee", "LoadCity", "LoadGarage", "LoadAirport",
// "LoadParking", "LoadChalosMap" (for buttons bound in data).
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "shell/flow/LoadingScript.h"
#include "shell/flow/MapSwitch.h"

namespace game {

class StopGame final : public engine::Component {
  ENGINE_COMPONENT(StopGame)

 public:
  static constexpr const char* kAirportScene = "Airport";
  static constexpr const char* kParkingScene = "Parking";
  static constexpr const char* kChalosMap = "chalosmap.orbisk";

  bool IsMapAssetBundle = false;
  engine::Ref<engine::GameObject> FirstInit;
  engine::Ref<engine::GameObject> StopGamePanel;
  engine::Ref<engine::Button> StopGameButton;
  engine::Ref<engine::Button> ContinueGameButton;
  engine::Ref<engine::Button> RestartGameButton;
  engine::Ref<engine::Button> BackToGarageButton;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, IsMapAssetBundle);
    FIELD(v, FirstInit);
    FIELD(v, StopGamePanel);
    FIELD(v, StopGameButton);
    FIELD(v, ContinueGameButton);
    FIELD(v, RestartGameButton);
    FIELD(v, BackToGarageButton);
  }

  void PauseGame();
  void Continuee();
  // Restarts this map: the active scene's name, + ".orbisk" on a bundle map.
  void LoadCity();
  void LoadGarage();
  void LoadAirport();
  void LoadParking();
  void LoadChalosMap();

  // The name LoadCity loads.
  std::string RestartName() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SwitchTo(const std::string& name);

  MapSwitch objects_;
  engine::Ref<LoadingScript> Loading;
};

}  // namespace game
