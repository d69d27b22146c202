#pragma once
// The boarding zone of the motorbike and the bicycle: while the on-foot character stands
// in its trigger the enter button shows; getting on seats the rider, hands the bike its
// control and switches to the bike's screen and camera, getting off puts the rider back
// on its feet at the get-out point, as it is when it dies in the saddle. A character that reloads, or already sits in a car
// or another vehicle, does not get on.
#include "engine/anim/AnimatorController.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/core/Component.h"

namespace game {

class EnterExitMotorbike final : public engine::Component {
  ENGINE_COMPONENT(EnterExitMotorbike)

 public:
  engine::Ref<Zelmar_EnterExitCharacterUICanvas> Zelmar;
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::GameObject> Dravik_UI, Dravik_Camera, Tps_UI, Tps_Camera;
  engine::Ref<engine::GameObject> Motorbike_Ui, Choper_Camera;
  engine::Ref<engine::GameObject> MotorbikeEnterButton, MotorbikeExitButton;
  engine::Ref<engine::GameObject> GetOutPos;
  engine::Ref<engine::GameObject> RH, LH, RF, LF;
  float DistanceCamera = 4, HeightCamera = 1.5f;  // m, the follow camera's
  engine::Ref<engine::GameObject> BlobShadowPlayer;
  engine::AssetRef<engine::AnimatorController> ThirdPersonAnimatorController, DrivingAnimator;
  engine::Ref<engine::GameObject> PlayerSitPos;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Zelmar);
    FIELD(v, Player);
    FIELD(v, Dravik_UI);
    FIELD(v, Dravik_Camera);
    FIELD(v, Tps_UI);
    FIELD(v, Tps_Camera);
    FIELD(v, Motorbike_Ui);
    FIELD(v, Choper_Camera);
    FIELD(v, MotorbikeEnterButton);
    FIELD(v, MotorbikeExitButton);
    FIELD(v, GetOutPos);
    FIELD(v, RH);
    FIELD(v, LH);
    FIELD(v, RF);
    FIELD(v, LF);
    FIELD(v, DistanceCamera);
    FIELD(v, HeightCamera);
    FIELD(v, BlobShadowPlayer);
    FIELD(v, ThirdPersonAnimatorController);
    FIELD(v, DrivingAnimator);
    FIELD(v, PlayerSitPos);
  }

  void EntredMotobike();
  void ExitedMotobike();
  bool Ridden() const { return ridden_; }

 protected:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetButtonController(engine::GameObject* button);

  bool ridden_ = false;
  engine::Vec3 onFootScale_{1.f};
};

}  // namespace game
