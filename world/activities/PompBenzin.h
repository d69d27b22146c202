#pragma once
// The fuel station: a trigger zone where the player's car, once stopped, gets a panel that
// asks to switch the engine off and then sells a full tank for the price shown on it.
// Only the registry's player car counts, and the station gives back only the control it
// took, once, when its panel closes or the car leaves the zone.
//
// Scene data: on the zone's trigger; car bodies are tagged "BodyCollider".
//   PompBenzinPanel   the panel; BeforeTurnOffCar / AfterTurnOffCar its two pages
//   DravikPlayerName  the price text, with thousands commas ("10,000")
// Messages (buttons): "TurnOffCar", "ClosePanelPressed", "Pay".
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class Dravik_CarControllerV3;

class PompBenzin final : public engine::Component {
  ENGINE_COMPONENT(PompBenzin)

 public:
  static constexpr const char* kBodyTag = "BodyCollider";
  static constexpr float kStoppedSpeed = 1.f;  // km/h

  engine::Ref<engine::GameObject> PompBenzinPanel;
  engine::Ref<engine::GameObject> BeforeTurnOffCar;
  engine::Ref<engine::GameObject> AfterTurnOffCar;
  engine::Ref<engine::Text> DravikPlayerName;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, PompBenzinPanel);
    FIELD(v, BeforeTurnOffCar);
    FIELD(v, AfterTurnOffCar);
    FIELD(v, DravikPlayerName);
  }

  void TurnOffCar();
  void ClosePanelPressed();
  // Charges "Bank" the price and fills the tank, or shows the not-enough-money notice.
  void Pay();

  bool InStation() const { return inStation_; }

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // The player's car the collider belongs to, or none.
  static Dravik_CarControllerV3* PlayerCarOf(engine::Collider& other);
  void ShowPanel(Dravik_CarControllerV3& car);
  void HidePanel();

  bool inStation_ = false;
  bool tookControl_ = false;
  engine::Ref<Dravik_CarControllerV3> playerVehicle_;
};

}  // namespace game
