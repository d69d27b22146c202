#pragma once
// The settings screen: five tabs (graphics, traffic, sound, controls, damage) of choice
// buttons and volume sliders. A choice writes its saved key at once and refreshes the
// highlight of its group; the graphics quality and screen resolution also take effect at
// once, and the driving choices (skid marks, controller kind, automatic gear) reach the
// vehicle package's settings through FlowEvents. When the screen starts it reads every
// key back, highlights each group's saved choice and applies those values again, so a
// scene that holds the screen starts with them.
//
// Scene data: put the component on an object that is active when the scene starts (the
// screen's panels may start hidden); every reference below is an object of the screen.
//   Effects        the UI sound player's object: gets "UpdateVol"(float) with the menu volume
//   Graphic ... DamageSystem             tab buttons; GraphicPanel ... DamageSystemPanel their panels
//   Low ... HightInterplate              choice buttons, each with an Image on its object
//   MenuSound, EffectSound, MusicPlayer, AllSounds, Sensor   sliders (volumes 0..1)
// The click and slider handlers are attached by the screen itself; bind nothing more to
// them in data. Messages: "Active"(object), "DeActive"(object), "SelectTab"(string).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace game {

class Settings final : public engine::Component {
  ENGINE_COMPONENT(Settings)

 public:
  static constexpr std::string_view Btn_Selected = "#30C1C1D6";
  static constexpr std::string_view Btn_Normal = "#00FF7600";
  static constexpr std::string_view Setting_Selected = "#30C1C1D6";
  static constexpr std::string_view Setting_Normal = "#808080D6";

  engine::Ref<engine::GameObject> Effects;
  std::string tab = "Graphic";

  engine::Ref<engine::Button> Graphic, Traffic, Sound, Controller, DamageSystem;
  engine::Ref<engine::GameObject> GraphicPanel, TrafficPanel, SoundPanel, ControllerPanel, DamageSystemPanel;

  engine::Ref<engine::Button> Low, Medium, High;
  engine::Ref<engine::Button> b2x, b4x, b6x, b8x;
  engine::Ref<engine::Button> C100, C250, C500;
  engine::Ref<engine::Button> ParticleEffect, Skidmark;
  engine::Ref<engine::Button> OnTraffic, OffTraffic;
  engine::Ref<engine::Button> LowTraffic, MediumTraffic, HighTraffic;
  engine::Ref<engine::Button> Dis100, Dis200, Dis300;
  engine::Ref<engine::Button> Gyro, Buttons, Streeing;
  engine::Ref<engine::Button> Hands, Auto;
  engine::Ref<engine::Button> GearHands, GearAuto;
  engine::Ref<engine::Button> Drag, Normal;
  engine::Ref<engine::Button> OnDamage, OffDamage;
  engine::Ref<engine::Button> LowPower, MediumPower, HighPower;
  engine::Ref<engine::Button> LowProxy, MediumProxy, HighProxy;
  engine::Ref<engine::Button> LowInterplate, MediumInterplate, HightInterplate;

  engine::Ref<engine::Slider> MenuSound, EffectSound, MusicPlayer, AllSounds, Sensor;

  void Fields(engine::FieldVisitor& v) override;

  // Shows the panel of `tab` ("Graphic", "Traffic", "Sound", "Controller" or "Damage")
  // and marks its button; an unknown id hides every panel.
  void TabChange();
  void SelectTab(const std::string& id);

  void ChangeMenuSound(const engine::Slider& slider);
  void ChangeEffectSound(const engine::Slider& slider);
  void ChangeMusicSound(const engine::Slider& slider);
  void ChangeAllSound(const engine::Slider& slider);
  void ChangeSensor(const engine::Slider& slider);

  static void Active(engine::GameObject* object);
  static void DeActive(engine::GameObject* object);

  // Clicks a choice button: writes its key and refreshes its group (what its click does).
  void Choose(const engine::Button& button);
  // Reads every key back and refreshes every group.
  void RefreshAll();

 protected:
  void Awake() override;
  void Start() override;

 public:
  // One choice group of the screen: its key and its buttons (Settings.cpp).
  struct Group;

 private:
  void Refresh(const Group& group);
  void Mark(const engine::Ref<engine::Button>& button, std::string_view color) const;
};

}  // namespace game
