/*
 * Readies a car for boarding and then announces it with OnZelmarVehicleSpawned. Awake finds the
 * body and takes control away, and OnEnable fills in the camera rig and the exit point. Each
 * physics step refreshes the speed that the character's GetOut compares with its limit.
 */
#include "vehicles/enterexit/Zelmar_EnterExitVehicle.h"

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "shell/flow/LoadingScript.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicles/enterexit/Zelmar_EnterExitPlayer.h"

namespace game {

void Zelmar_EnterExitVehicle::Fields(engine::FieldVisitor& v) {
  FIELD(v, rigid);
  FIELD(v, driver);
  FIELD(v, correspondingCamera);
  FIELD(v, getOutPosition);
  FIELD(v, RH);
  FIELD(v, LH);
  FIELD(v, SPINE);
  FIELD(v, RF);
  FIELD(v, LF);
  FIELD(v, speed);
}

bool Zelmar_EnterExitVehicle::InGarage() {
  return engine::Runtime::Current().Scenes().ActiveSceneName() == LoadingScript::kGarageScene;
}

void Zelmar_EnterExitVehicle::Awake() {
  if (InGarage()) return;
  rigid = GetComponent<engine::Rigidbody>();
  gameObject().SendMessage("SetCanControl", false);
}

void Zelmar_EnterExitVehicle::OnEnable() {
  if (InGarage()) return;
  // A vehicle without this controller does not search for a rig; it keeps the one it has until a
  // spawn event brings another.
  if (!correspondingCamera && GetComponent<Dravik_CarControllerV3>() != nullptr) {
    if (Dravik_Camera* rig = engine::FindObjectOfType<Dravik_Camera>(true)) correspondingCamera = &rig->gameObject();
  }
  PrepareGetOutPosition();
  Dravik_Camera::OnZelmarCameraSpawned.Subscribe(this, [this](engine::GameObject* rig) {
    if (rig != nullptr) correspondingCamera = rig;
  });
  // Raised last, so that listeners find the exit point already in place.
  OnZelmarVehicleSpawned.Invoke(this);
}

void Zelmar_EnterExitVehicle::OnDisable() { Dravik_Camera::OnZelmarCameraSpawned.Unsubscribe(this); }

void Zelmar_EnterExitVehicle::PrepareGetOutPosition() {
  // A point placed by hand under this name wins, and one made on an earlier enable is found again,
  // so enabling the car repeatedly adds no second point.
  if (engine::Transform* child = transform().Find(kGetOutName)) {
    getOutPosition = &child->gameObject();
    return;
  }
  engine::GameObject* point = engine::GameObject::Create(kGetOutName);
  point->transform().SetParent(&transform(), false);
  point->transform().SetLocalPosition({kGetOutSide, 0, 0});
  point->transform().SetRotation(transform().Rotation());
  getOutPosition = point;
}

void Zelmar_EnterExitVehicle::FixedUpdate() {
  // The factor turns m/s into km/h: 5 m/s gives 18. Movement in any direction counts, falling
  // included, and without a body the last value stays.
  if (engine::Rigidbody* body = rigid.Get()) speed = engine::math::Magnitude(body->Velocity()) * 3.6f;
}

}  // namespace game
