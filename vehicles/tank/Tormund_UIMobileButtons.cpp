/*
 * Pulls the on-screen controls together into one set of values that callers fetch with GetValues.
 * While enabled, it is registered with the runtime, which is how Instance finds it, and it listens
 * for tanks announcing themselves. Update keeps the controlling stick's axes in line with the
 * chosen mobile mode.
 */
#include "vehicles/tank/Tormund_UIMobileButtons.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "vehicles/tank/Tormund_Settings.h"
#include "vehicles/tank/Tormund_TankController.h"

namespace game {

using Settings = Tormund_Settings;

Tormund_UIMobileButtons* Tormund_UIMobileButtons::Instance() {
  return engine::Runtime::Current().Registered().First<Tormund_UIMobileButtons>();
}

void Tormund_UIMobileButtons::Start() {
  if (engine::GameObject* controls = mobileControllers.Get())
    controls->SetActive(Settings::Instance().controllerType == Settings::ControllerType::Mobile);
}

void Tormund_UIMobileButtons::OnEnable() {
  engine::Runtime::Current().Registered().Add(*this);
  Tormund_TankController::OnTormundSpawned.Subscribe(this, [this](Tormund_TankController* tank) {
    // A tank that announces itself again is not listed twice.
    const bool known = std::any_of(tanks_.begin(), tanks_.end(), [tank](const auto& t) { return t.Get() == tank; });
    if (!known) tanks_.emplace_back(tank);
  });
}

void Tormund_UIMobileButtons::OnDisable() {
  engine::Runtime::Current().Registered().Remove(*this);
  Tormund_TankController::OnTormundSpawned.Unsubscribe(this);
}

std::vector<Tormund_TankController*> Tormund_UIMobileButtons::tankControllers() const {
  std::vector<Tormund_TankController*> out;
  for (const auto& tank : tanks_) {
    // References that no longer resolve are left out of the result but stay in tanks_.
    if (Tormund_TankController* t = tank.Get()) out.push_back(t);
  }
  return out;
}

void Tormund_UIMobileButtons::Update() {
  const Settings& settings = Settings::Instance();
  if (settings.controllerType != Settings::ControllerType::Mobile) return;
  if (Tormund_UIJoystickController* stick = controllingJoystick.Get()) {
    // Set each frame, so a settings change takes effect while playing. Buttons lets the stick
    // steer; in the other modes its horizontal axis stays out of use.
    stick->axesToUse = settings.mobileControllerType == Settings::MobileControllerType::Buttons
                           ? Tormund_UIJoystickController::JoystickAxes::Both
                           : Tormund_UIJoystickController::JoystickAxes::OnlyVertical;
  }
}

MobileInputValues Tormund_UIMobileButtons::GetValues() const {
  const Settings& settings = Settings::Instance();
  const Tormund_UIJoystickController* control = controllingJoystick.Get();
  const Tormund_UIJoystickController* aim = aimingJoystick.Get();
  const Tormund_UIDragController* drag = aimingDrag.Get();
  MobileInputValues values;
  values.gas = control ? control->vertical : 0.f;
  values.steer = settings.mobileControllerType == Settings::MobileControllerType::Accelerometer
                     ? engine::Input::Acceleration().x * settings.gyroSensitivity
                     : (control ? control->horizontal : 0.f);
  // Stick and drag area add up without a clamp: 0.7 from one and 0.5 from the other give 1.2. A
  // control that is not set counts as 0.
  values.gunY = (aim ? aim->vertical : 0.f) + (drag ? drag->vertical : 0.f);
  values.gunX = (aim ? aim->horizontal : 0.f) + (drag ? drag->horizontal : 0.f);
  return values;
}

}  // namespace game
