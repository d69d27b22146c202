/*
 * Drives the settings screen from one table of choice groups, each tying a saved key to its
 * buttons and to an optional side effect. A click goes to Choose, which finds the button in the
 * table, writes the key through DATA and calls Refresh; Refresh reads the key back, recolours the
 * group and runs the effect. Start takes the same path for every group through RefreshAll, so the
 * stored value, not the click, decides what is shown. Sliders bypass the table: each has a handler
 * that saves its value as it moves. Tabs are kept apart in `tab` and are not saved.
 */
#include "shell/settings/Settings.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "shell/flow/FlowEvents.h"
#include "shell/flow/LoadingScript.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "shell/ui/HtmlColor.h"

namespace game {
namespace {

using ButtonField = engine::Ref<engine::Button> Settings::*;

// How a group's key is kept: an int or float that each button sets to its value, or a
// bool that its one button flips.
enum class Stored { Int, Float, Toggle };
// What a refresh does besides the highlight.
enum class Effect { None, Quality, Resolution, Driving };

// Holds one button and the value it stands for. The value is a float for every kind of key; Int
// groups cast it back when saving, which loses nothing because the table holds only small whole
// numbers.
struct Option {
  ButtonField button;
  float value;
};

// Screen sides for "ScreenReso" 1..4, as fractions of the native size.
constexpr std::array<float, 4> kResolutionFactors = {0.3f, 0.5f, 0.7f, 1.f};

}  // namespace

// Ties one key to its buttons. It is a nested type of Settings, so its definition has to sit
// outside the unnamed namespace that holds the table. A Toggle group needs exactly one option,
// since Refresh marks only the first.
struct Settings::Group {
  std::string_view key;
  Stored stored;
  Effect effect;
  std::vector<Option> options;
};

namespace {

using S = Settings;
using K = SavedKeys;

// Every choice of the screen, in the order the screen refreshes them when it starts.
const std::vector<Settings::Group>& Groups() {
  // Built on the first call and kept for the life of the program, so references to its groups stay
  // valid. The order matters beyond display: RefreshAll places the sliders by position in this
  // list, and a new group ahead of the pedal row shifts those positions.
  static const std::vector<Settings::Group> groups = {
      {K::kGraphic, Stored::Int, Effect::Quality, {{&S::Low, 0}, {&S::Medium, 2}, {&S::High, 5}}},
      {K::kCameraFar, Stored::Float, Effect::None, {{&S::C100, 150}, {&S::C250, 250}, {&S::C500, 500}}},
      {K::kParticleEffects, Stored::Toggle, Effect::None, {{&S::ParticleEffect, 1}}},
      {K::kSkidMark, Stored::Toggle, Effect::Driving, {{&S::Skidmark, 1}}},
      {K::kControlWith, Stored::Int, Effect::Driving, {{&S::Gyro, 1}, {&S::Buttons, 2}, {&S::Streeing, 3}}},
      {K::kGear, Stored::Int, Effect::None, {{&S::Hands, 1}, {&S::Auto, 2}}},
      {K::kGearCar, Stored::Int, Effect::Driving, {{&S::GearHands, 1}, {&S::GearAuto, 0}}},
      {K::kPedal, Stored::Int, Effect::None, {{&S::Drag, 1}, {&S::Normal, 2}}},
      {K::kTrafficState, Stored::Int, Effect::None, {{&S::OnTraffic, 1}, {&S::OffTraffic, 0}}},
      {K::kTrafficMuch, Stored::Int, Effect::None,
       {{&S::LowTraffic, 5}, {&S::MediumTraffic, 15}, {&S::HighTraffic, 25}}},
      {K::kTrafficDis, Stored::Int, Effect::None, {{&S::Dis100, 100}, {&S::Dis200, 200}, {&S::Dis300, 300}}},
      {K::kScreenReso, Stored::Int, Effect::Resolution, {{&S::b2x, 1}, {&S::b4x, 2}, {&S::b6x, 3}, {&S::b8x, 4}}},
      {K::kDamageState, Stored::Int, Effect::None, {{&S::OnDamage, 0}, {&S::OffDamage, 1}}},
      {K::kDamagePower, Stored::Int, Effect::None, {{&S::LowPower, 0}, {&S::MediumPower, 1}, {&S::HighPower, 2}}},
      {K::kDamageProxy, Stored::Int, Effect::None, {{&S::LowProxy, 0}, {&S::MediumProxy, 1}, {&S::HighProxy, 2}}},
      {K::kDamageInterplate, Stored::Int, Effect::None,
       {{&S::LowInterplate, 0}, {&S::MediumInterplate, 1}, {&S::HightInterplate, 2}}},
  };
  return groups;
}

// The order is shared by position with the table in TabChange and by index with the one in Start.
// The last id is "Damage" although its button field is DamageSystem.
constexpr std::array<std::string_view, 5> kTabIds = {"Graphic", "Traffic", "Sound", "Controller", "Damage"};

// A text that does not parse as a colour shows as white instead of failing.
engine::Color Colour(std::string_view html) { return ParseHtmlColor(html).value_or(engine::Color::White()); }

// The saved native size times the factor of `choice`, each side truncated; none when the
// native size was never recorded.
void ApplyResolution(int choice) {
  const engine::PreferenceStore& store = engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
  const int width = store.GetInt(PlainKeys::kOriginalX);
  const int height = store.GetInt(PlainKeys::kOriginalY);
  if (width <= 0 || height <= 0) return;
  // Choices count from 1 and the array from 0, so choice 2 picks 0.5 and turns 1920x1080 into
  // 960x540. The index has no check here: Refresh passes on only values that matched an option,
  // which keeps it within 0..3.
  const float factor = kResolutionFactors[static_cast<size_t>(choice - 1)];
  // The window keeps its full-screen state: a desktop player who runs the game in a
  // window keeps the window.
  engine::Screen::SetResolution(static_cast<int>(static_cast<float>(width) * factor),
                                static_cast<int>(static_cast<float>(height) * factor), engine::Screen::FullScreen());
}

}  // namespace

void Settings::Fields(engine::FieldVisitor& v) {
  FIELD(v, Effects);
  FIELD(v, tab);
  FIELD(v, Graphic);
  FIELD(v, Traffic);
  FIELD(v, Sound);
  FIELD(v, Controller);
  FIELD(v, DamageSystem);
  FIELD(v, GraphicPanel);
  FIELD(v, TrafficPanel);
  FIELD(v, SoundPanel);
  FIELD(v, ControllerPanel);
  FIELD(v, DamageSystemPanel);
  FIELD(v, Low);
  FIELD(v, Medium);
  FIELD(v, High);
  FIELD(v, b2x);
  FIELD(v, b4x);
  FIELD(v, b6x);
  FIELD(v, b8x);
  FIELD(v, C100);
  FIELD(v, C250);
  FIELD(v, C500);
  FIELD(v, ParticleEffect);
  FIELD(v, Skidmark);
  FIELD(v, OnTraffic);
  FIELD(v, OffTraffic);
  FIELD(v, LowTraffic);
  FIELD(v, MediumTraffic);
  FIELD(v, HighTraffic);
  FIELD(v, Dis100);
  FIELD(v, Dis200);
  FIELD(v, Dis300);
  FIELD(v, Gyro);
  FIELD(v, Buttons);
  FIELD(v, Streeing);
  FIELD(v, Hands);
  FIELD(v, Auto);
  FIELD(v, GearHands);
  FIELD(v, GearAuto);
  FIELD(v, Drag);
  FIELD(v, Normal);
  FIELD(v, OnDamage);
  FIELD(v, OffDamage);
  FIELD(v, LowPower);
  FIELD(v, MediumPower);
  FIELD(v, HighPower);
  FIELD(v, LowProxy);
  FIELD(v, MediumProxy);
  FIELD(v, HighProxy);
  FIELD(v, LowInterplate);
  FIELD(v, MediumInterplate);
  FIELD(v, HightInterplate);
  FIELD(v, MenuSound);
  FIELD(v, EffectSound);
  FIELD(v, MusicPlayer);
  FIELD(v, AllSounds);
  FIELD(v, Sensor);
}

void Settings::Awake() {
  OnMessageOf<engine::GameObject*>("Active", [](engine::GameObject* object) { Active(object); });
  OnMessageOf<engine::GameObject*>("DeActive", [](engine::GameObject* object) { DeActive(object); });
  OnMessageOf<std::string>("SelectTab", [this](const std::string& id) { SelectTab(id); });
  // The sliders answer whoever moves them, the refresh below included.
  const std::pair<engine::Ref<engine::Slider> Settings::*, void (Settings::*)(const engine::Slider&)> sliders[] = {
      {&Settings::MenuSound, &Settings::ChangeMenuSound},     {&Settings::EffectSound, &Settings::ChangeEffectSound},
      {&Settings::MusicPlayer, &Settings::ChangeMusicSound},  {&Settings::AllSounds, &Settings::ChangeAllSound},
      {&Settings::Sensor, &Settings::ChangeSensor}};
  // Each row pairs a slider member with its handler; a slider not assigned in the scene is
  // skipped.
  for (const auto& [field, handler] : sliders) {
    if (engine::Slider* slider = (this->*field).Get()) {
      // The float handed over by the event is ignored, because the handlers read the value from
      // the slider itself.
      slider->onValueChanged.AddListener([this, slider, handler](float) { (this->*handler)(*slider); });
    }
  }
}

void Settings::Start() {
  // Runs after Awake has attached the slider handlers, so loading a saved volume can also pass
  // through ChangeMenuSound and reach the sound player.
  RefreshAll();
  // Replaces any tab set in the scene data, so the screen opens on graphics.
  tab = kTabIds[0];
  TabChange();
  const std::pair<engine::Ref<engine::Button> Settings::*, std::string_view> tabs[] = {
      {&Settings::Graphic, kTabIds[0]},
      {&Settings::Traffic, kTabIds[1]},
      {&Settings::Sound, kTabIds[2]},
      {&Settings::Controller, kTabIds[3]},
      {&Settings::DamageSystem, kTabIds[4]}};
  for (const auto& [field, id] : tabs) {
    if (engine::Button* button = (this->*field).Get()) {
      button->onClick.AddListener([this, id = std::string(id)] { SelectTab(id); });
    }
  }
  for (const Group& group : Groups()) {
    for (const Option& option : group.options) {
      if (engine::Button* button = (this->*option.button).Get()) {
        // The button's address is its identity: Choose looks it up in the table, so no key or
        // value is captured here.
        button->onClick.AddListener([this, button] { Choose(*button); });
      }
    }
  }
}

void Settings::RefreshAll() {
  // The volume sliders come after the skid-mark group, the sensor slider after the pedal
  // group (the order of Groups()).
  constexpr size_t kVolumesAfter = 3;
  // Both positions are zero-based: kGraphic is 0, kSkidMark 3 and kPedal 7. A group inserted
  // before kSkidMark means raising both constants, one inserted between the two only this one.
  constexpr size_t kSensorAfter = 7;
  const auto& groups = Groups();
  for (size_t i = 0; i < groups.size(); ++i) {
    Refresh(groups[i]);
    if (i == kVolumesAfter) {
      if (MenuSound) MenuSound->SetValue(DATA::GetFloat(SavedKeys::kMenuVol));
      if (EffectSound) EffectSound->SetValue(DATA::GetFloat(SavedKeys::kEffectVol));
      if (MusicPlayer) MusicPlayer->SetValue(DATA::GetFloat(SavedKeys::kMusicVol));
    }
    if (i == kSensorAfter && Sensor) Sensor->SetValue(DATA::GetFloat(SavedKeys::kSensor));
  }
}

// Compares addresses and stops at the first match; a button that belongs to no group changes
// nothing. The key must be written before Refresh, which takes its state from DATA and not from
// the option clicked.
void Settings::Choose(const engine::Button& button) {
  for (const Group& group : Groups()) {
    for (const Option& option : group.options) {
      if ((this->*option.button).Get() != &button) continue;
      switch (group.stored) {
        case Stored::Int: DATA::SetInt(group.key, static_cast<int>(option.value)); break;
        case Stored::Float: DATA::SetFloat(group.key, option.value); break;
        // Flips whatever is stored and leaves the option's value unused.
        case Stored::Toggle: DATA::SetBool(group.key, !DATA::GetBool(group.key)); break;
      }
      Refresh(group);
      return;
    }
  }
}

// Works out the group's current choice from the saved key, then colours the buttons and runs the
// effect with that choice. It never writes the key, so it can be repeated freely.
void Settings::Refresh(const Group& group) {
  int chosen = 0;
  if (group.stored == Stored::Toggle) {
    const bool on = DATA::GetBool(group.key);
    Mark(this->*group.options.front().button, on ? Setting_Selected : Setting_Normal);
    chosen = on ? 1 : 0;
  } else {
    const float saved =
        group.stored == Stored::Int ? static_cast<float>(DATA::GetInt(group.key)) : DATA::GetFloat(group.key);
    const Option* match = nullptr;
    for (const Option& option : group.options) {
      // Exact float comparison works because both sides come from the same whole numbers, such as
      // 150 or 500.
      if (option.value == saved) match = &option;
    }
    // A saved value outside the options leaves the colours as they were and skips the effect: a
    // "TrafficMuch" of 10 matches none of 5, 15 and 25. This also keeps a "ScreenReso" of 0 from
    // reaching ApplyResolution, where it would index before the array.
    if (match == nullptr) return;
    for (const Option& option : group.options) {
      Mark(this->*option.button, &option == match ? Setting_Selected : Setting_Normal);
    }
    chosen = static_cast<int>(saved);
  }
  switch (group.effect) {
    case Effect::None: break;
    case Effect::Quality: engine::QualitySettings::SetQualityLevel(chosen); break;
    case Effect::Resolution: ApplyResolution(chosen); break;
    // The event carries no value, so listeners have to fetch the choices themselves. Three groups
    // use it, so one RefreshAll can raise it up to three times.
    case Effect::Driving: engine::Runtime::Current().GetSystem<FlowEvents>().drivingChoicesChanged.Invoke(); break;
  }
}

// Does nothing when the button is unassigned or its object has no Image, so a scene may leave out
// choices.
void Settings::Mark(const engine::Ref<engine::Button>& button, std::string_view color) const {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color = Colour(color);
}

void Settings::SelectTab(const std::string& id) {
  tab = id;
  TabChange();
}

void Settings::TabChange() {
  // Rows must follow kTabIds, since the loop below uses one index for both.
  const std::pair<engine::Ref<engine::Button> Settings::*, engine::Ref<engine::GameObject> Settings::*> tabs[] = {
      {&Settings::Graphic, &Settings::GraphicPanel},
      {&Settings::Traffic, &Settings::TrafficPanel},
      {&Settings::Sound, &Settings::SoundPanel},
      {&Settings::Controller, &Settings::ControllerPanel},
      {&Settings::DamageSystem, &Settings::DamageSystemPanel}};
  for (size_t i = 0; i < kTabIds.size(); ++i) {
    const bool shown = tab == kTabIds[i];
    Mark(this->*tabs[i].first, shown ? Btn_Selected : Btn_Normal);
    if (engine::GameObject* panel = (this->*tabs[i].second).Get()) panel->SetActive(shown);
  }
}

void Settings::ChangeMenuSound(const engine::Slider& slider) {
  // Saved before the two notifications, so anything they run that reads the key already finds the
  // new volume.
  DATA::SetFloat(SavedKeys::kMenuVol, slider.value());
  if (Effects) Effects->SendMessage("UpdateVol", slider.value());
  if (LoadingScript* loader = engine::FindObjectOfType<LoadingScript>()) loader->UpdateVol();
}

void Settings::ChangeEffectSound(const engine::Slider& slider) { DATA::SetFloat(SavedKeys::kEffectVol, slider.value()); }

void Settings::ChangeMusicSound(const engine::Slider& slider) { DATA::SetFloat(SavedKeys::kMusicVol, slider.value()); }

// Copies one value to the three volumes. This slider has no key of its own, and RefreshAll does
// not set its position.
void Settings::ChangeAllSound(const engine::Slider& slider) {
  const float value = slider.value();
  if (MenuSound) MenuSound->SetValue(value);
  if (EffectSound) EffectSound->SetValue(value);
  if (MusicPlayer) MusicPlayer->SetValue(value);
  // Written directly as well, so the keys change even when a volume slider is unassigned and no
  // handler runs for it.
  DATA::SetFloat(SavedKeys::kMenuVol, value);
  DATA::SetFloat(SavedKeys::kEffectVol, value);
  DATA::SetFloat(SavedKeys::kMusicVol, value);
}

void Settings::ChangeSensor(const engine::Slider& slider) { DATA::SetFloat(SavedKeys::kSensor, slider.value()); }

void Settings::Active(engine::GameObject* object) {
  if (object != nullptr) object->SetActive(true);
}

void Settings::DeActive(engine::GameObject* object) {
  if (object != nullptr) object->SetActive(false);
}

}  // namespace game
