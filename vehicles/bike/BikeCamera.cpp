/*
 * Shows the state of the target bike and passes input on to it. Each Update with a target first
 * looks the bike's components up again, then handles keys, the rest timer and the readouts, and
 * last turns towards the rider after a crash. The handlers use the references from the latest
 * Refresh and do nothing when the one they need is empty.
 */
#include "vehicles/bike/BikeCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PreferenceSystem.h"
#include "vehicle/lights/PoliceLights.h"
#include "vehicles/bike/BikeControl.h"

namespace game {

namespace math = engine::math;

// 0 rpm gives -175 degrees, 3500 gives 0, and from 5300 upwards the needle stays at 90.
float BikeCamera::NeedleFor(float rpm) { return std::clamp(rpm / 20 - 175, -180.f, 90.f); }

void BikeCamera::Awake() {
  OnMessage("RestBike", [this](const std::any&) { RestBike(); });
  OnMessage("PoliceLightSwitch", [this](const std::any&) { PoliceLightSwitch(); });
}

void BikeCamera::Start() {
  Refresh();
  if (const BikeControl* bike = bike_.Get()) {
    // These two are copied only at Start; Refresh follows a changed target for the bike and its
    // rigidbody alone.
    cameraSwitchView = bike->bikeSetting.cameraSwitchView;
    BikerMan = bike->bikeSetting.bikerMan;
  }
}

// Repeated each frame so that a target swapped during play is picked up by the next Update.
void BikeCamera::Refresh() {
  engine::GameObject* bike = target.Get();
  bike_ = bike ? bike->GetComponent<BikeControl>() : nullptr;
  rigid_ = bike ? bike->GetComponent<engine::Rigidbody>() : nullptr;
}

void BikeCamera::Update() {
  if (!target) return;
  Refresh();
  if (engine::Input::GetKeyDown(engine::KeyCode::G)) RestBike();
  if (engine::Input::GetKeyDown(engine::KeyCode::E)) PoliceLightSwitch();
  restTimer_ = math::MoveTowards(restTimer_, 0, engine::Time::DeltaTime());
  ShowBikeUI();
  const BikeControl* bike = bike_.Get();
  if (bike != nullptr && bike->crash && BikerMan) {
    const engine::Vec3 look = BikerMan->transform().Position() - transform().Position();
    // With the rider exactly at this position there is no direction to look in, so the rotation is
    // left alone.
    if (math::SqrMagnitude(look) > 0) transform().SetRotation(math::LookRotation(look));
  }
}

void BikeCamera::ShowBikeUI() {
  const BikeControl* bike = bike_.Get();
  if (bike == nullptr) return;
  // The cast drops the fraction: 49.9 reads 49.
  if (engine::Text* text = BikeUI.speedText.Get()) text->SetText(std::to_string(static_cast<int>(bike->speed)));
  shownGear_ = bike->currentGear;
  if (engine::Text* gear = BikeUI.GearText.Get()) {
    const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, white = engine::Color::White();
    // An automatic shows "N" at a speed of 1 or less whatever its gear, and above that "R" for
    // gear 0. A manual box must test NeutralGear first, because neutral is also gear 0 and would
    // otherwise read "R".
    if (bike->bikeSetting.automaticGear) {
      if (shownGear_ > 0 && bike->speed > 1) {
        gear->SetText(std::to_string(shownGear_));
        gear->color = green;
      } else if (bike->speed > 1) {
        gear->SetText("R");
        gear->color = red;
      } else {
        gear->SetText("N");
        gear->color = white;
      }
    } else if (bike->NeutralGear) {
      gear->SetText("N");
      gear->color = white;
    } else if (shownGear_ > 0) {
      gear->SetText(std::to_string(shownGear_));
      gear->color = green;
    } else {
      gear->SetText("R");
      gear->color = red;
    }
  }
  needleAngle_ = NeedleFor(bike->motorRPM);
  if (engine::Image* needle = BikeUI.tachometerNeedle.Get())
    needle->transform().SetLocalRotation(math::Euler(0, 0, -needleAngle_));
}

void BikeCamera::RestBike() {
  engine::Rigidbody* body = rigid_.Get();
  // The timer is the only gate besides having a body: unlike BikeControl::RestBike, this acts at
  // any speed and on the ground too.
  if (restTimer_ > 0 || body == nullptr) return;
  body->AddForce(engine::Vec3(0, 1, 0) * BikeControl::kRestForce);
  engine::Transform& t = body->transform();
  // Keeps the heading and clears pitch and roll, which stands the bike upright.
  t.SetRotation(math::Euler(0, t.EulerAngles().y, 0));
  restTimer_ = kRestSeconds;
}

void BikeCamera::PoliceLightSwitch() {
  engine::GameObject* bike = target.Get();
  PoliceLights* lights = bike ? bike->GetComponent<PoliceLights>() : nullptr;
  if (lights == nullptr) return;
  // Flipped only once lights are found, so pressing the key on a bike without them does not change
  // the state.
  policeLightState_ = 1 - policeLightState_;
  lights->activeLight = policeLightState_ == 1;
}

void BikeCamera::BikeAccelForward(float value) {
  if (BikeControl* bike = bike_.Get()) bike->BikeAccelForward(value);
}
void BikeCamera::BikeAccelBack(float value) {
  if (BikeControl* bike = bike_.Get()) bike->BikeAccelBack(value);
}
void BikeCamera::BikeSteer(float value) {
  if (BikeControl* bike = bike_.Get()) bike->BikeSteer(value);
}
void BikeCamera::BikeHandBrake(bool held) {
  if (BikeControl* bike = bike_.Get()) bike->BikeHandBrake(held);
}

void BikeCamera::BikeShift(bool held) {
  engine::PreferenceStore& store = engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
  // With DefWhelee at 8, a new number from 1 to 7 is stored before the bike hears of the input.
  // This runs for held true and false alike.
  if (store.GetInt("DefWhelee") == 8) store.SetInt("Randomy", engine::Random::RangeInclusive(1, 7));
  if (BikeControl* bike = bike_.Get()) bike->BikeShift(held);
}

}  // namespace game
