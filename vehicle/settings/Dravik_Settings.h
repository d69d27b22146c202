#pragma once
// The vehicle package's one shared settings asset: behaviour preset, controller type,
// keyboard keys, shared templates, clips and switches. Loaded once from the resource
// "Dravik Assets/Dravik_Settings"; the game shell writes some fields at run time, which
// cars read either at creation (later cars see the change) or every step (at once).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace game {

class Dravik_Settings final : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "Dravik Assets/Dravik_Settings";

  enum class BehaviorType { Simulator = 0, Racing = 1, SemiArcade = 2, Drift = 3, Fun = 4, Custom = 5 };
  enum class ControllerType { Keyboard = 0, Mobile = 1, Custom = 2 };
  enum class Units { KMH = 0, MPH = 1 };
  enum class UIType { UI = 0, AltUI = 1, None = 2 };
  enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

  const char* AssetKind() const override { return "Dravik_Settings"; }
  void Fields(engine::FieldVisitor& v) override;

  // The running game's instance (SharedVehicleSettings): loaded on first use; none
  // (reported once) when the resource is missing or is not a settings asset.
  static Dravik_Settings* Instance();
  // Replaces the shared instance; none makes the next Instance() load the resource again.
  static void SetInstance(std::shared_ptr<Dravik_Settings> settings);

  bool overrideFixedTimeStep = true;
  float fixedTimeStep = 0.02f;      // s
  float maxAngularVelocity = 6.f;   // rad/s
  BehaviorType behaviorType = BehaviorType::Simulator;
  bool useFixedWheelColliders = true;
  ControllerType controllerType = ControllerType::Keyboard;

  // Axis names and key names (engine key names, any letter case).
  std::string verticalInput = "Vertical";
  std::string horizontalInput = "Horizontal";
  std::string handbrakeKB = "Space";
  std::string startEngineKB = "I";
  std::string lowBeamHeadlightsKB = "L";
  std::string highBeamHeadlightsKB = "K";
  std::string rightIndicatorKB = "E";
  std::string leftIndicatorKB = "Q";
  std::string hazardIndicatorKB = "Z";
  std::string shiftGearUp = "LeftShift";
  std::string shiftGearDown = "LeftControl";
  std::string NGear = "N";
  std::string boostKB = "F";
  std::string slowMotionKB = "G";
  std::string changeCameraKB = "C";
  std::string recordKB = "R";
  std::string playbackKB = "P";
  std::string lookBackKB = "B";

  bool useAutomaticGear = true;
  bool runEngineOnCreation = true;
  bool autoReverse = true;
  bool autoReset = true;
  engine::Ref<engine::GameObject> contactParticles;  // template
  Units units = Units::KMH;
  UIType uiType = UIType::UI;
  bool useTelemetry = false;
  MobileController mobileController = MobileController::TouchScreen;
  float UIButtonSensitivity = 3.f;
  float UIButtonGravity = 5.f;
  float gyroSensitivity = 2.f;
  bool useLightsAsVertexLights = true;
  bool useLightProjectorForLightingEffect = false;
  bool setTagsAndLayers = false;
  std::string DravikLayer;
  std::string DravikTag;
  bool tagAllChildrenObjects = false;

  // Shared templates.
  engine::Ref<engine::GameObject> chassisJoint;
  engine::Ref<engine::GameObject> exhaustGas;
  engine::Ref<engine::GameObject> projector;
  int projectorIgnoreLayer = 0;  // layer mask
  engine::Ref<engine::GameObject> headLights;
  engine::Ref<engine::GameObject> brakeLights;
  engine::Ref<engine::GameObject> reverseLights;
  engine::Ref<engine::GameObject> indicatorLights;
  engine::Ref<engine::GameObject> mirrors;
  engine::Ref<engine::GameObject> DravikMainCamera;
  engine::Ref<engine::GameObject> hoodCamera;
  engine::Ref<engine::GameObject> cinematicCamera;
  engine::Ref<engine::GameObject> DravikCanvas;
  engine::Ref<engine::GameObject> skidmarksManager;

  bool dontUseAnyParticleEffects = false;
  bool dontUseChassisJoint = false;
  bool dontUseSkidmarks = false;

  std::vector<engine::AssetRef<engine::AudioClip>> gearShiftingClips;
  std::vector<engine::AssetRef<engine::AudioClip>> crashClips;
  engine::AssetRef<engine::AudioClip> reversingClip;
  engine::AssetRef<engine::AudioClip> windClip;
  engine::AssetRef<engine::AudioClip> brakeClip;
  engine::AssetRef<engine::AudioClip> indicatorClip;
  engine::AssetRef<engine::AudioClip> NOSClip;
  engine::AssetRef<engine::AudioClip> turboClip;
  engine::AssetRef<engine::AudioClip> blowoutClip;
  std::vector<engine::AssetRef<engine::AudioClip>> exhaustFlameClips;
  bool useSharedAudioSources = true;
  float maxGearShiftingSoundVolume = 0.25f;  // 0..1
  float maxCrashSoundVolume = 1.f;           // 0..1
  float maxWindSoundVolume = 0.1f;           // 0..1
  float maxBrakeSoundVolume = 0.1f;          // 0..1
};

}  // namespace game
