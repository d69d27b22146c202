#pragma once
// The tank package's shared settings: the physics step it asks for, how it is driven
// (keyboard, on-screen controls, or by other code), the axis and key names it reads, and
// the feel of its on-screen controls. Loaded once from "Tormund Assets/Tormund_Settings".
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace game {

class Tormund_Settings final : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "Tormund Assets/Tormund_Settings";
  enum class ControllerType { Keyboard = 0, Mobile = 1, Custom = 2 };
  enum class UIType { UI = 0, None = 1 };
  enum class MobileControllerType { Buttons = 0, Accelerometer = 1 };

  const char* AssetKind() const override { return "Tormund_Settings"; }
  void Fields(engine::FieldVisitor& v) override;

  // The running game's instance: loaded on first use; when the resource is missing (reported
  // once) the defaults below serve.
  static Tormund_Settings& Instance();
  // Replaces the shared instance; none makes the next Instance() load the resource again.
  static void SetInstance(std::shared_ptr<Tormund_Settings> settings);

  bool overrideFixedTimeStep = true;
  float fixedTimeStep = 0.02f;     // s
  float maxAngularVelocity = 6.f;  // rad/s
  ControllerType controllerType = ControllerType::Keyboard;
  // Axis and key names (engine key names, any letter case).
  std::string gasInput = "Vertical";
  std::string steerInput = "Horizontal";
  std::string mainGunXInput = "Mouse X";
  std::string mainGunYInput = "Mouse Y";
  std::string handbrakeKB = "Space";
  std::string startEngineKB = "I";
  std::string headlightsKB = "H";
  std::string changeCameraKB = "C";
  std::string fireKB = "Mouse0";
  std::string changeAmmunation = "F";
  bool runEngineOnCreation = true;
  bool autoReset = true;
  UIType uiType = UIType::UI;
  MobileControllerType mobileControllerType = MobileControllerType::Buttons;
  float UIButtonSensitivity = 3.f;  // drag value per pixel, ×0.08
  float UIButtonGravity = 10.f;     // per second, the return of released controls to 0
  float gyroSensitivity = 2.f;      // steer per unit of sideways tilt
  bool useLightsAsVertexLights = true;
};

}  // namespace game
