#pragma once
// A car the on-foot character can get into: its seat points for the seated pose, the point
// the character is put at on getting out, and the camera rig that shows it. Every such car
// starts without player control. Nothing here acts in the garage.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class Zelmar_EnterExitPlayer;

class Zelmar_EnterExitVehicle final : public engine::Component {
  ENGINE_COMPONENT(Zelmar_EnterExitVehicle)

 public:
  static constexpr const char* kGetOutName = "Get Out Pos";
  static constexpr float kGetOutSide = -1.15f;  // m along the car's right: a made point is on its left

  engine::Ref<engine::Rigidbody> rigid;
  engine::Ref<Zelmar_EnterExitPlayer> driver;
  engine::Ref<engine::GameObject> correspondingCamera;  // the rig that shows this car
  engine::Ref<engine::GameObject> getOutPosition;
  // Seat points: right and left hand, spine, right and left foot.
  engine::Ref<engine::GameObject> RH;
  engine::Ref<engine::GameObject> LH;
  engine::Ref<engine::GameObject> SPINE;
  engine::Ref<engine::GameObject> RF;
  engine::Ref<engine::GameObject> LF;
  float speed = 0;  // km/h

  void Fields(engine::FieldVisitor& v) override;

  static inline engine::Event<Zelmar_EnterExitVehicle*> OnZelmarVehicleSpawned;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  static bool InGarage();
  void PrepareGetOutPosition();
};

}  // namespace game
