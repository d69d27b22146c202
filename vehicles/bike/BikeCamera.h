#pragma once
// The bike's HUD: the speed, the gear (green number, red "R", white "N") and the
// tachometer needle, with the keys G (put the bike back up, once per two seconds) and E
// (the police lights of a bike that carries them); it forwards the touch inputs too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "vehicles/bike/BikeControl.h"

namespace game {

class BikeCamera final : public engine::Component {
  ENGINE_COMPONENT(BikeCamera)

 public:
  static constexpr float kRestSeconds = 2;  // s between two G presses that act

  struct BikeUI {
    engine::Ref<engine::Image> tachometerNeedle;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> GearText;
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, tachometerNeedle);
      FIELD(v, speedText);
      FIELD(v, GearText);
    }
  };

  engine::Ref<engine::GameObject> target;  // the bike
  engine::Ref<engine::GameObject> BikerMan;
  std::vector<engine::Ref<engine::GameObject>> cameraSwitchView;
  int Switch = 0;
  BikeUI BikeUI;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, target);
    FIELD(v, BikerMan);
    FIELD(v, cameraSwitchView);
    FIELD(v, Switch);
    FIELD(v, BikeUI);
  }

  void BikeAccelForward(float value);
  void BikeAccelBack(float value);
  void BikeSteer(float value);
  void BikeHandBrake(bool held);
  void BikeShift(bool held);
  void RestBike();
  void PoliceLightSwitch();
  void ShowBikeUI();
  float NeedleAngle() const { return needleAngle_; }
  // The needle's angle for this engine speed, degrees.
  static float NeedleFor(float rpm);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Refresh();

  engine::Ref<BikeControl> bike_;
  engine::Ref<engine::Rigidbody> rigid_;
  int shownGear_ = 0;
  float needleAngle_ = -150;
  float restTimer_ = 0;
  int policeLightState_ = 0;
};

}  // namespace game
