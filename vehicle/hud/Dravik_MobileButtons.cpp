/*
 * Turns the state of the on-screen controls into the active car's inputs. Start applies the saved
 * options, or hides the controls and disables the component when the controller type isn't Mobile.
 * Each Update first lays out the controls for the chosen steering mode, then samples them, handles
 * nitro and its charge, and last writes to the car if it may be driven. The empty-charge panel
 * takes control from the car, and CloseChargeNos hands it back.
 */
#include "vehicle/hud/Dravik_MobileButtons.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

namespace math = engine::math;
using MobileController = Dravik_Settings::MobileController;

namespace {

constexpr float kNosDrainPerSecond = 0.01f;  // a full charge lasts 100 s of held nitro
constexpr float kMaxBoost = 2.5f;

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject().ActiveSelf(); }
void Show(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject().SetActive(shown);
}
void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

Dravik_CarControllerV3* ActiveVehicle() { return Dravik_SceneManager::Instance()->activePlayerVehicle.Get(); }

}  // namespace

void Dravik_MobileButtons::Fields(engine::FieldVisitor& v) {
  FIELD(v, gasButton);
  FIELD(v, gradualGasButton);
  FIELD(v, brakeButton);
  FIELD(v, leftButton);
  FIELD(v, rightButton);
  FIELD(v, handbrakeButton);
  FIELD(v, NOSButton);
  FIELD(v, steeringWheel);
  FIELD(v, drag);
  FIELD(v, gearButton);
  FIELD(v, GearShifting);
  FIELD(v, NosCharge);
  FIELD(v, ChargeNosPanel);
}

void Dravik_MobileButtons::Awake() {
  // Other objects reach these methods by message name, so the strings must match what the senders
  // use.
  OnMessage("ChangeCamera", [this] { ChangeCamera(); });
  OnMessageOf<int>("SetMobileController", [this](int type) { SetMobileController(type); });
  OnMessage("SaveLastNos", [this] { SaveLastNos(); });
  OnMessage("CloseChargeNos", [this] { CloseChargeNos(); });
  OnMessageOf<int>("onOrOffDragingNos", [this](int value) { onOrOffDragingNos(value); });
}

void Dravik_MobileButtons::Start() {
  Dravik_Settings* settings = Dravik_Settings::Instance();
  // Everything below the early return relies on settings being present.
  if (settings == nullptr || settings->controllerType != Dravik_Settings::ControllerType::Mobile) {
    for (auto* control : {gasButton.Get(), gradualGasButton.Get(), leftButton.Get(), rightButton.Get(),
                          brakeButton.Get(), handbrakeButton.Get(), NOSButton.Get()}) {
      Show(control, false);
    }
    Show(steeringWheel.Get(), false);
    Show(NosCharge.Get(), false);
    Show(gearButton.Get(), false);
    SetEnabled(false);
    return;
  }
  // Taken before tilt steering can move the brake button; the other modes restore it from here.
  if (brakeButton) brakeButtonHome_ = brakeButton->transform().Position();
  if (DATA::GetInt(SavedKeys::kGear) == 1) Show(gearButton.Get(), true);
  const bool manualGear = DATA::GetInt(SavedKeys::kGearCar) == 1;
  Show(GearShifting.Get(), manualGear);
  // Written to the shared settings, so the gearbox mode and the visible shifter come from the same
  // saved option.
  settings->useAutomaticGear = !manualGear;
  const bool gradualPedal = DATA::GetInt(SavedKeys::kPedal) == 1;
  // Exactly one of the two gas pedals is shown; a saved 1 picks the gradual one.
  Show(gasButton.Get(), !gradualPedal);
  Show(gradualGasButton.Get(), gradualPedal);
  gyroSensitivity_ = DATA::GetFloat(SavedKeys::kSensor);
  // A damaged save must not give more than a full charge or less than none.
  NosLeft = math::Clamp01(DATA::GetFloat(SavedKeys::kNosCharge));
  ShowCharge();
}

float Dravik_MobileButtons::InputOf(const engine::Ref<Dravik_UIController>& control) {
  return control ? control->input : 0.f;
}

void Dravik_MobileButtons::ShowCharge() {
  if (NosCharge) NosCharge->SetFillAmount(NosLeft);
}

void Dravik_MobileButtons::SyncNos() {
  // Does nothing while the button already matches the car. The charge bar is switched only
  // together with the button, so it depends on this test too.
  if (!NOSButton || Shown(NOSButton.Get()) == vehicleHasNOS_) return;
  Show(NOSButton.Get(), vehicleHasNOS_);
  Show(NosCharge.Get(), vehicleHasNOS_);
}

// Runs every frame, so a change of steering mode in the settings takes effect on the next Update.
// The visibility tests keep the brake button from being moved home on each frame.
void Dravik_MobileButtons::ArrangeForController() {
  const Dravik_Settings* settings = Dravik_Settings::Instance();
  if (settings == nullptr) return;
  auto* brake = brakeButton.Get();
  const auto brakeHome = [&] {
    if (brake != nullptr) brake->transform().SetPosition(brakeButtonHome_);
  };
  switch (settings->mobileController) {
    case MobileController::TouchScreen:
      gyroValue_ = 0;
      if (Shown(steeringWheel.Get())) Show(steeringWheel.Get(), false);
      SyncNos();
      // A hidden left button means another mode was in use, possibly tilt, which parks the brake
      // in its place. The brake must go home before the two would overlap.
      if (leftButton && !Shown(leftButton.Get())) {
        brakeHome();
        Show(leftButton.Get(), true);
      }
      Show(rightButton.Get(), true);
      break;
    case MobileController::SteeringWheel:
      gyroValue_ = 0;
      if (steeringWheel && !Shown(steeringWheel.Get())) {
        Show(steeringWheel.Get(), true);
        brakeHome();
      }
      SyncNos();
      Show(leftButton.Get(), false);
      Show(rightButton.Get(), false);
      break;
    case MobileController::Gyro:
      // Sideways tilt times the saved gain: a reading of 0.3 with a gain of 2 steers 0.6.
      gyroValue_ = engine::Input::Acceleration().x * gyroSensitivity_;
      // Tilt mode hides the steering buttons, and the brake takes over the left one's spot.
      if (brake != nullptr && leftButton) brake->transform().SetPosition(leftButton->transform().Position());
      if (Shown(steeringWheel.Get())) Show(steeringWheel.Get(), false);
      SyncNos();
      Show(leftButton.Get(), false);
      Show(rightButton.Get(), false);
      break;
    case MobileController::Joystick:
      break;
  }
}

void Dravik_MobileButtons::Update() {
  ArrangeForController();

  // Start leaves one pedal visible, so the sum is in practice that pedal's value.
  gasValue_ = InputOf(gasButton) + InputOf(gradualGasButton);
  brakeValue_ = InputOf(brakeButton);
  leftValue_ = InputOf(leftButton);
  rightValue_ = InputOf(rightButton);
  handbrakeValue_ = InputOf(handbrakeButton);

  Dravik_CarControllerV3* vehicle = ActiveVehicle();
  const float nos = InputOf(NOSButton);
  if (nos > 0 && !IsDraging) {
    // Nitro implies full gas, even with no finger on the pedal.
    gasValue_ = 1;
    // A press of 0.2 gives 0.5, raised to 1, which is no boost; 0.8 gives 2 and a full press 2.5.
    // The lower bound keeps a light press from slowing the car.
    boostValue_ = math::Clamp(nos * kMaxBoost, 1.f, kMaxBoost);
    if (NosLeft <= 0) {
      // Empty: the car waits until the panel's button gives control back.
      Show(ChargeNosPanel.Get(), true);
      if (vehicle != nullptr) vehicle->canControl = false;
    } else {
      // Stops at exactly zero, so the next frame with nitro held takes the empty branch. A frame
      // of 0.02 s costs 0.0002 of the charge.
      NosLeft = std::max(0.f, NosLeft - engine::Time::DeltaTime() * kNosDrainPerSecond);
      ShowCharge();
    }
  } else {
    // Whatever stopped the nitro (release, a hidden or disabled button, a blocked boost),
    // no boost lingers.
    boostValue_ = 1;
  }

  // A disabled wheel resets its input to zero, so it adds nothing to the steering in the other
  // modes.
  if (steeringWheel) wheelValue_ = steeringWheel->input;

  if (vehicle == nullptr) return;
  // Read after the layout step, so the nitro button follows a change of car one frame later.
  vehicleHasNOS_ = vehicle->useNOS;
  // The car's inputs are left untouched while it has no control or something else drives it.
  if (!vehicle->canControl || vehicle->externalController) return;
  vehicle->gasInput = gasValue_;
  vehicle->brakeInput = brakeValue_;
  // The steering sources are added. Right at 1 with left at 0.25 gives 0.75, and both held fully
  // cancel out.
  vehicle->steerInput = gyroValue_ + wheelValue_ + (rightValue_ - leftValue_);
  vehicle->handbrakeInput = handbrakeValue_;
  // While nitro is blocked, the car's boostInput keeps the value it has.
  if (!IsDraging) vehicle->boostInput = boostValue_;
}

void Dravik_MobileButtons::ChangeCamera() {
  if (Dravik_Camera* camera = Dravik_SceneManager::Instance()->activePlayerCamera.Get()) camera->ChangeCamera();
}

void Dravik_MobileButtons::SetMobileController(int type) {
  // The number arrives as a plain int, so it is checked before the cast to the four-valued enum.
  if (type < 0 || type > 3) return;
  Dravik::SetMobileController(static_cast<MobileController>(type));
}

// Update drains NosLeft in memory only; this call is what puts it in the save.
void Dravik_MobileButtons::SaveLastNos() { DATA::SetFloat(SavedKeys::kNosCharge, math::Clamp01(NosLeft)); }

// Does not refill the charge: holding nitro with NosLeft still at zero opens the panel again.
void Dravik_MobileButtons::CloseChargeNos() {
  if (Dravik_CarControllerV3* vehicle = ActiveVehicle()) vehicle->canControl = true;
  Show(ChargeNosPanel.Get(), false);
}

void Dravik_MobileButtons::onOrOffDragingNos(int value) { IsDraging = value != 0; }

}  // namespace game
