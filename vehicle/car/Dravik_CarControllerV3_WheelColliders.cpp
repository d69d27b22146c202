// The tool that fits a car template with its wheel colliders from its wheel models.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"

namespace game {
namespace {

// Half the height of the model's deepest drawing along z: the tyre, not its hub cap.
float WheelRadius(const engine::GameObject& model, const engine::GameObject& car) {
  const engine::Renderer* deepest = nullptr;
  for (const engine::Renderer* r : model.GetComponentsInChildren<engine::Renderer>(true)) {
    // A renderer on the car object itself would give the size of the body, not of a wheel.
    if (&r->gameObject() == &car) continue;
    if (deepest == nullptr || r->GetBounds().Size().z > deepest->GetBounds().Size().z) deepest = r;
  }
  // The bounds are in world units, so the caller has to take out the car's scale. A model without
  // a renderer yields 0.
  return deepest != nullptr ? deepest->GetBounds().extents.y : 0.f;
}

}  // namespace

void Dravik_CarControllerV3::CreateWheelColliders() {
  if (!FrontLeftWheelTransform) {
    engine::Log::Error(
        "You haven't choose your Wheel Models. Please select all of your Wheel Models before creating Wheel "
        "Colliders. Script needs to know their sizes and positions, aye?");
    return;
  }
  std::vector<engine::GameObject*> models;
  // The order counts: the first four colliders made go to the four fields in this same order, and
  // those after them to the extra list.
  for (const auto* wheel :
       {&FrontLeftWheelTransform, &FrontRightWheelTransform, &RearLeftWheelTransform, &RearRightWheelTransform}) {
    if (wheel->Get() != nullptr) models.push_back(wheel->Get());
  }
  // The extra wheels are considered only when the first entry is set; empty entries after it are
  // skipped one by one.
  if (!ExtraRearWheelsTransform.empty() && ExtraRearWheelsTransform.front()) {
    for (const auto& wheel : ExtraRearWheelsTransform)
      if (wheel) models.push_back(wheel.Get());
  }

  // Built upright, so the colliders line up with the car whatever its pose.
  const engine::Quat rotation = transform().Rotation();
  // World bounds line up with the world axes, so the y and z used for the radius fit the wheel
  // only while the car is unrotated. The saved rotation goes back on at the end.
  transform().SetRotation(engine::math::Identity());
  engine::GameObject* holder = engine::GameObject::Create("Wheel Colliders", gameObject().GetScene());
  holder->transform().SetParent(&transform(), false);
  const float scaleY = transform().LocalScale().y;

  std::vector<Dravik_WheelCollider*> made;
  for (engine::GameObject* model : models) {
    engine::GameObject* wheel = engine::GameObject::Create(model->Name(), gameObject().GetScene());
    wheel->transform().SetParent(&holder->transform(), false);
    wheel->transform().SetPositionAndRotation(model->transform().Position(), transform().Rotation());
    wheel->transform().SetLocalScale(engine::Vec3(1.f));
    auto* collider = wheel->AddComponent<engine::WheelCollider>();
    // The radius is scaled again by the car above it, so the world size is divided by that scale:
    // 0.7 on a car scaled by 2 is stored as 0.35.
    collider->radius = scaleY != 0 ? WheelRadius(*model, gameObject()) / scaleY : 0.f;
    collider->suspensionSpring = {40000.f, 1500.f, 0.5f};
    collider->suspensionDistance = 0.2f;
    collider->forceAppPointDistance = 0;
    collider->mass = 40;
    collider->wheelDampingRate = 1;
    collider->forwardFriction = {0.3f, 1, 0.8f, 0.6f, 1.5f};
    collider->sidewaysFriction = {0.3f, 1, 0.5f, 0.8f, 1.5f};
    made.push_back(wheel->AddComponent<Dravik_WheelCollider>());
  }

  engine::Ref<Dravik_WheelCollider>* four[] = {&FrontLeftWheelCollider, &FrontRightWheelCollider,
                                               &RearLeftWheelCollider, &RearRightWheelCollider};
  // Fields left without a collider are set to null, so none keeps one from an earlier run.
  for (size_t i = 0; i < 4; ++i) *four[i] = i < made.size() ? made[i] : nullptr;
  ExtraRearWheelsCollider.clear();
  for (size_t i = 4; i < made.size(); ++i) ExtraRearWheelsCollider.emplace_back(made[i]);
  // The new objects are children of the car and turn back with it, so this must come after they
  // are placed.
  transform().SetRotation(rotation);
}

}  // namespace game
