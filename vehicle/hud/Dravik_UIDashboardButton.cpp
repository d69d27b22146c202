/*
 * Maps one button type to one action on the active car, the quality level, the time scale or the
 * recorder. A click arrives as a message, OnClicked performs the action, and Check then repaints
 * the button from the resulting state. The gear lever takes another path: Start subscribes to its
 * scrollbar, which drives ChangeGear. The car is looked up afresh on each call, so a button never
 * holds on to a car that has been replaced.
 */
#include "vehicle/hud/Dravik_UIDashboardButton.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

namespace {

using Indicators = Dravik_CarControllerV3::IndicatorsOn;

constexpr float kSlowMotion = 0.2f;
constexpr float kNormalFixedStep = 0.02f;  // s at time scale 1
// The paint colours, in 0..1 components.
constexpr engine::Color kOn{0.f, 1.f, 0.f, 1.f};
constexpr engine::Color kEngineOff{0.f, 1.f, 1.f, 1.f};
constexpr engine::Color kAssistOff{0.25f, 0.25f, 0.25f, 1.f};

Dravik_CarControllerV3* ActiveVehicle() { return Dravik_SceneManager::Instance()->activePlayerVehicle.Get(); }

// One field holds the whole indicator state, so choosing a side replaces the other. Left pressed
// while Right is on gives Left, and Left pressed again gives Off.
void Toggle(Indicators& current, Indicators wanted) { current = current == wanted ? Indicators::Off : wanted; }

}  // namespace

void Dravik_UIDashboardButton::Fields(engine::FieldVisitor& v) { FIELD(v, _buttonType); }

void Dravik_UIDashboardButton::Awake() { OnMessage("OnClicked", [this] { OnClicked(); }); }

void Dravik_UIDashboardButton::Start() {
  if (_buttonType != ButtonType::Gear) return;
  gearLever_ = GetComponentInChildren<engine::Scrollbar>();
  if (gearLever_) gearLever_->onValueChanged.AddListener([this](float value) { ChangeGear(value); });
}

void Dravik_UIDashboardButton::ChangeGear(float value) {
  Dravik_CarControllerV3* vehicle = ActiveVehicle();
  // Leaves before gearDirection_ is stored, so the same lever position can still be applied once
  // there is a car.
  if (vehicle == nullptr) return;
  // Rounds up to three steps: 0 gives 0, 0.3 and 0.5 give 1, 0.7 and 1 give 2.
  const int d = static_cast<int>(std::ceil(2.f * value));
  // The scrollbar can report many values within one step; only a change of step may shift the
  // gearbox.
  if (d == gearDirection_) return;
  gearDirection_ = d;
  // Set before the shift, for all three positions.
  vehicle->SetSemiAutomaticGear(true);
  if (d == 2) {
    vehicle->ChangeGear(-1);
    vehicle->NGear = false;
  } else if (d == 1) {
    // Neutral is only a flag here; the gear itself is left alone, and both other positions clear
    // the flag.
    vehicle->NGear = true;
  } else {
    vehicle->ChangeGear(0);
    vehicle->NGear = false;
  }
}

void Dravik_UIDashboardButton::OnClicked() {
  Dravik_CarControllerV3* vehicle = ActiveVehicle();
  // Without a car no button acts, not even those for quality or time.
  if (vehicle == nullptr) return;
  switch (_buttonType) {
    case ButtonType::Start: vehicle->KillOrStartEngine(); break;
    case ButtonType::ABS: vehicle->ABS = !vehicle->ABS; break;
    case ButtonType::ESP: vehicle->ESP = !vehicle->ESP; break;
    case ButtonType::TCS: vehicle->TCS = !vehicle->TCS; break;
    case ButtonType::Headlights: vehicle->OnOrOffHeadLight(); break;
    case ButtonType::LeftIndicator: Toggle(vehicle->indicatorsOn, Indicators::Left); break;
    case ButtonType::RightIndicator: Toggle(vehicle->indicatorsOn, Indicators::Right); break;
    case ButtonType::HazardLights: Toggle(vehicle->indicatorsOn, Indicators::All); break;
    case ButtonType::Low: engine::QualitySettings::SetQualityLevel(1); break;
    case ButtonType::Med: engine::QualitySettings::SetQualityLevel(3); break;
    case ButtonType::High: engine::QualitySettings::SetQualityLevel(5); break;
    case ButtonType::GearUp: vehicle->GearShiftUp(); break;
    case ButtonType::GearDown: vehicle->GearShiftDown(); break;
    case ButtonType::SlowMo: {
      // The exact float comparison works because the slow scale is set from this same constant. At
      // any scale other than 0.2 a click selects slow motion.
      const float scale = engine::Time::TimeScale() == kSlowMotion ? 1.f : kSlowMotion;
      engine::Time::SetTimeScale(scale);
      // The physics step shrinks with the time scale, 0.02 to 0.004 s, so the number of steps per
      // real second stays the same and slow motion looks smooth.
      engine::Time::SetFixedDeltaTime(kNormalFixedStep * scale);
      break;
    }
    case ButtonType::Record: Dravik::StartStopRecord(); break;
    case ButtonType::Replay: Dravik::StartStopReplay(); break;
    case ButtonType::Neutral: vehicle->highBeamHeadLightsOn = !vehicle->highBeamHeadLightsOn; break;
    // SH does its work in Check, and the lever works through ChangeGear, so neither acts here.
    case ButtonType::SH:
    case ButtonType::Gear: break;
  }
  // Must follow the action, since the colours are read from the new state.
  Check();
}

// The first child, when asked for, gets the same colour as the button; a missing image on either
// is skipped.
void Dravik_UIDashboardButton::Paint(const engine::Color& color, bool withFirstChild) {
  if (auto* image = GetComponent<engine::Image>()) image->color = color;
  if (!withFirstChild || transform().ChildCount() == 0) return;
  if (auto* child = transform().GetChild(0)->gameObject().GetComponent<engine::Image>()) child->color = color;
}

void Dravik_UIDashboardButton::Check() {
  // Without an Image the function ends here, which also leaves out the SH case below.
  if (GetComponent<engine::Image>() == nullptr) return;
  Dravik_CarControllerV3* vehicle = ActiveVehicle();
  if (vehicle == nullptr) return;
  switch (_buttonType) {
    case ButtonType::Start:
      // The engine needs a moment to spin up or down; the car may be gone by then.
      Invoke("PaintStart", 0.3f, [this] {
        if (const Dravik_CarControllerV3* car = ActiveVehicle()) {
          // Above 100 rpm the engine counts as running and the button turns white.
          Paint(car->EngineRPM() > 100.f ? engine::Color::White() : kEngineOff, true);
        }
      });
      break;
    case ButtonType::ABS: Paint(vehicle->ABS ? engine::Color::White() : kAssistOff, false); break;
    case ButtonType::ESP: Paint(vehicle->ESP ? engine::Color::White() : kAssistOff, false); break;
    case ButtonType::TCS: Paint(vehicle->TCS ? engine::Color::White() : kAssistOff, false); break;
    case ButtonType::Headlights: Paint(vehicle->lowBeamHeadLightsOn ? kOn : engine::Color::White(), true); break;
    case ButtonType::Neutral: Paint(vehicle->highBeamHeadLightsOn ? kOn : engine::Color::White(), true); break;
    case ButtonType::SlowMo: Paint(engine::Time::TimeScale() == kSlowMotion ? kOn : engine::Color::White(), true); break;
    // Not a repaint: each call flips the camera's rear view, so for this type Check must run once
    // per click.
    case ButtonType::SH:
      if (Dravik_Camera* camera = Dravik_SceneManager::Instance()->activePlayerCamera.Get()) {
        camera->IsRearCar = !camera->IsRearCar;
      }
      break;
    default: break;
  }
}

}  // namespace game
