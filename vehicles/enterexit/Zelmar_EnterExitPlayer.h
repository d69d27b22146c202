#pragma once
// On the on-foot character: raises the requests to get into a car and out of it, which the
// scene's enter/exit manager carries out. It can start the map seated in a given car.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"

namespace game {

class Zelmar_EnterExitVehicle;

class Zelmar_EnterExitPlayer final : public engine::Component {
  ENGINE_COMPONENT(Zelmar_EnterExitPlayer)

 public:
  bool isTPSController = false;  // set: characterCamera is not looked up among the children
  float rayHeight = 1;           // m above the origin the reach ray starts
  bool canControl = true;        // kept, not consulted
  engine::Ref<Zelmar_EnterExitVehicle> targetVehicle;
  bool playerStartsAsInVehicle = false;
  engine::Ref<Zelmar_EnterExitVehicle> inVehicle;  // the car sat in; with the flag above, the car to start in
  engine::Ref<engine::Camera> characterCamera;

  void Fields(engine::FieldVisitor& v) override;

  static inline engine::Event<Zelmar_EnterExitPlayer*> OnZelmarPlayerSpawned;
  static inline engine::Event<Zelmar_EnterExitPlayer*> OnZelmarPlayerDestroyed;
  static inline engine::Event<Zelmar_EnterExitPlayer*, Zelmar_EnterExitVehicle*> OnZelmarPlayerEnteredAVehicle;
  static inline engine::Event<Zelmar_EnterExitPlayer*, Zelmar_EnterExitVehicle*> OnZelmarPlayerExitedFromAVehicle;

  void GetIn(Zelmar_EnterExitVehicle* vehicle);
  // Refused while not seated or while the car is faster than the settings' limit.
  void GetOut();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine StartInVehicle();
};

}  // namespace game
