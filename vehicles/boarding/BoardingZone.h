#pragma once
// What every boarding zone of the other vehicle kinds does alike: while the on-foot
// character stands in the trigger the kind's enter button shows (hidden while the character
// sits in another vehicle); boarding seats the character, swaps its walking parts for the
// seat's, sets the kind's canvas flag and trades the on-foot screen and camera for the
// kind's; leaving puts it back on its feet at the get-out point, as it does when the
// character's health runs out at the controls. Each kind adds its own vehicle, buttons,
// seat and camera through the hooks below.
#include <optional>

#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace game {

class ChopperCamera;

class BoardingZone : public engine::Component {
 public:
  engine::Ref<Zelmar_EnterExitCharacterUICanvas> Zelmar;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> Dravik_UI, Dravik_Camera, Tps_UI, Tps_Camera;
  engine::Ref<engine::GameObject> GetOutPos;

  bool Occupied() const { return occupied_; }

 protected:
  // The kind's own screen, camera and buttons, and the canvas flag it raises while boarded.
  struct Kind {
    engine::GameObject* ui;
    engine::GameObject* camera;
    engine::GameObject* enterButton;
    engine::GameObject* exitButton;
    bool Zelmar_EnterExitCharacterUICanvas::*flag;
  };
  // Where the character sits, what holds it there and the animator controllers of the seat
  // and of walking.
  struct Seating {
    engine::Transform* seat;
    engine::Component* ik;
    engine::AssetRef<engine::AnimatorController> seated, onFoot;
  };

  // `seatedScale`: the character's scale while boarded, where the kind changes it.
  explicit BoardingZone(std::optional<float> seatedScale = std::nullopt) : seatedScale_(seatedScale) {}

  void ZoneFields(engine::FieldVisitor& v);

  void Board();
  void Leave();

  virtual Kind kind() const = 0;
  // The kind's steps before the character is seated (true) and before it is put down
  // (false): its vehicle's controllers, effects and follow camera.
  virtual void SwitchVehicle(bool boarded) = 0;
  // Points the seat's IK at the kind's seat points.
  virtual void PinToSeat(engine::GameObject& character) = 0;
  // Hands the kind's enter or exit button this zone; the buttons of some kinds are wired
  // in their data alone.
  virtual void HandButton(engine::GameObject&) {}
  // The zone's own object and the driving IK, unless the kind seats the character otherwise.
  virtual Seating SeatingOf(engine::GameObject& character);
  // Shows or hides what the character shows of itself; getting out makes it active.
  virtual void ShowRider(engine::GameObject& character, bool shown);
  // Just after the kind's camera is shown for the boarded character.
  virtual void CameraShown() {}
  // The character's health ran out while boarded.
  virtual void DieAtControls() { Leave(); }

  // Has the flight camera on `rig` follow this vehicle from `distance` behind and `height` up.
  ChopperCamera* FollowWithFlightCamera(engine::GameObject* rig, float distance, float height);

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  std::optional<float> seatedScale_;
  bool occupied_ = false;
  engine::Vec3 onFootScale_{1.f};
};

}  // namespace game
