/*
 * Moves the visible car body against the car, either on a physics joint or by tilting it from the
 * car's spin. Awake finds the car and its rigid body and, outside the garage and with a joint
 * template set, builds the joint; jointBuilt_ then tells the later calls which way is in use. On
 * the joint, collision shapes are copied to the car and removed from the body, and physics does
 * the rest. Without it, Update fetches the lean strengths from the car and FixedUpdate turns them
 * into a small tilt.
 */
#include "vehicle/car/Dravik_Chassis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

using engine::GameObject;
using engine::Transform;

void Dravik_Chassis::Fields(engine::FieldVisitor& v) {
  FIELD(v, chassisVerticalLean);
  FIELD(v, chassisHorizontalLean);
  FIELD(v, verticalLean);
  FIELD(v, horizontalLean);
}

bool Dravik_Chassis::InGarage() const {
  return engine::Runtime::Current().Scenes().ActiveSceneName() == "Garage";
}

// Without a joint template there is nothing to hang the body on: it leans instead.
bool Dravik_Chassis::LeanBuild() const {
  // Missing settings count as a lean build too, so once this returns false both the settings and
  // the template are known to exist.
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  return settings == nullptr || settings->dontUseChassisJoint || !settings->chassisJoint;
}

void Dravik_Chassis::Awake() {
  carController_ = GetComponentInParent<Dravik_CarControllerV3>();
  if (Dravik_CarControllerV3* car = carController_.Get()) rigid_ = car->GetComponent<engine::Rigidbody>();
  // BuildJoint uses the car, its rigid body and the template without checking them, so each is
  // ruled out as missing here.
  if (InGarage() || LeanBuild() || !carController_ || !rigid_) return;
  BuildJoint();
}

void Dravik_Chassis::BuildJoint() {
  Dravik_CarControllerV3& car = *carController_;
  GameObject* holder = GameObject::Create("Colliders", car.gameObject().GetScene());
  holder->transform().SetParent(&car.transform(), false);

  // The body's collision shapes stay on the car while the visible chassis moves.
  std::vector<engine::Collider*> sources;
  // The list is gathered before the loop, which moves objects to new parents and would disturb a
  // search still going on.
  for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(false)) sources.push_back(c);
  for (engine::Collider* source : sources) {
    GameObject& object = source->gameObject();
    // An object with several colliders is copied whole, with all of them, so only its first
    // collider triggers a copy.
    if (object.GetComponent<engine::Collider>() != source) continue;  // one copy per object
    std::vector<Transform*> children = object.transform().Children();
    // Children move straight under the chassis first, keeping their world pose, so the copy holds
    // this object alone and does not duplicate shapes that get their own turn.
    for (Transform* child : children) child->SetParent(&transform(), true);
    GameObject* copy = engine::Instantiate(object, object.transform().Position(), object.transform().Rotation(),
                                           &holder->transform());
    // The copy has left the parents that scaled the source, so their combined scale is written
    // into its own.
    copy->transform().SetLocalScale(object.transform().LossyScale());
    for (const auto& component : copy->Components()) {
      // Only the shapes are wanted on the car; renderers and scripts that came along would
      // otherwise exist twice.
      if (dynamic_cast<engine::Collider*>(component.get()) == nullptr) {
        engine::Destroy(component.get());
      }
    }
  }

  const Dravik_Settings* settings = Dravik_Settings::Instance();
  GameObject* joint = engine::Instantiate(*settings->chassisJoint, engine::Vec3(0.f), engine::Quat(1, 0, 0, 0));
  joint->transform().SetParent(&car.transform(), false);
  if (auto* configurable = joint->GetComponent<engine::ConfigurableJoint>()) {
    // Ties the joint to the car's rigid body; the anchor is then no longer worked out by the
    // engine but stays as the template has it.
    configurable->connectedBody = rigid_.Get();
    configurable->autoConfigureConnectedAnchor = false;
  }
  transform().SetParent(&joint->transform(), false);
  // Must follow the copying above, since these are the sources. Inactive colliders are removed as
  // well, though they were not copied.
  for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true)) engine::Destroy(c);
  if (auto* body = joint->GetComponent<engine::Rigidbody>()) {
    body->SetCenterOfMass(rigid_->CenterOfMass() + engine::Vec3(0, 1, 0));
  }
  // Set last, once the body hangs on the joint; it turns on the work in OnEnable and turns off the
  // leaning in FixedUpdate.
  jointBuilt_ = true;
}

void Dravik_Chassis::OnEnable() {
  if (InGarage() || !jointBuilt_) return;
  StartCoroutine(ReEnableInterpolation());
}

engine::Routine Dravik_Chassis::ReEnableInterpolation() {
  Transform* parent = transform().Parent();
  engine::Rigidbody* body = parent != nullptr && parent->gameObject().GetComponent<engine::ConfigurableJoint>()
                                ? parent->gameObject().GetComponent<engine::Rigidbody>()
                                : nullptr;
  // Only a parent that carries the joint has a body to handle here.
  if (body == nullptr) co_return;
  engine::Ref<engine::Rigidbody> held = body;
  // Interpolation is off for one physics step, so the body is not drawn gliding from the pose it
  // had before it was enabled.
  body->interpolation = engine::RigidbodyInterpolation::None;
  co_await engine::NextFixedStep();
  // The joint may have been destroyed during the wait, so the reference is tested again before
  // use.
  if (held) held->interpolation = engine::RigidbodyInterpolation::Interpolate;
}

void Dravik_Chassis::Update() {
  if (const Dravik_CarControllerV3* car = carController_.Get()) {
    // The car's values overwrite those on the chassis in each update, so tuning belongs on the
    // car.
    chassisVerticalLean = car->chassisVerticalLean;
    chassisHorizontalLean = car->chassisHorizontalLean;
  }
}

void Dravik_Chassis::FixedUpdate() {
  if (InGarage() || jointBuilt_ || !LeanBuild() || !rigid_ || !carController_) return;
  const float k = std::clamp(5.f * engine::Time::DeltaTime(), 0.f, 1.f);
  const engine::Vec3 spin = rigid_->AngularVelocity();
  const engine::Vec3 localSpin = carController_->transform().InverseTransformDirection(spin);
  verticalLean = std::clamp(engine::math::Lerp(verticalLean, spin.x * chassisVerticalLean, k), -5.f, 5.f);
  // The lean closes in on spin times strength and stays within 5 degrees: a local spin of 0.5 with
  // a strength of 4 aims at 2, and a step of 0.02 covers a tenth of the way, giving 0.2 at first.
  horizontalLean = std::clamp(engine::math::Lerp(horizontalLean, localSpin.y * chassisHorizontalLean, k), -5.f, 5.f);
  // Clamping does not remove a NaN, so a broken spin value is stopped here before it reaches the
  // transform.
  if (!std::isfinite(verticalLean) || !std::isfinite(horizontalLean)) return;
  // Nothing to show only when neither way leans: a car squatting dead straight (no roll
  // at all) still tilts back.
  constexpr float kNothing = 8 * std::numeric_limits<float>::denorm_min();
  if (std::abs(verticalLean) < kNothing && std::abs(horizontalLean) < kNothing) return;
  const float yaw = transform().LocalRotation().y;
  transform().SetLocalEulerAngles({verticalLean, yaw, horizontalLean});
}

}  // namespace game
