#pragma once
// The per-scene registry of the vehicle package: the player's car and camera rig, the
// main camera and every car in the scene. It hears cars and camera rigs announce
// themselves while it is enabled. While the pause menu is open the player's car has no
// control; continuing gives that car back the control it had. The settings' record and
// playback keys work the drive recorder.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

class Dravik_Camera;
class Dravik_CarControllerV3;
class Dravik_Recorder;
class Dravik_UIDashboardDisplay;

class Dravik_SceneManager final : public engine::Component {
  ENGINE_COMPONENT(Dravik_SceneManager)

 public:
  static constexpr const char* kObjectName = "_DravikSceneManager";

  void Fields(engine::FieldVisitor& v) override;

  engine::Ref<Dravik_CarControllerV3> activePlayerVehicle;
  engine::Ref<Dravik_Camera> activePlayerCamera;
  engine::Ref<engine::Camera> activeMainCamera;
  engine::Ref<Dravik_UIDashboardDisplay> activePlayerCanvas;  // the scene's, found at creation
  bool registerFirstVehicleAsPlayer = true;  // every announced car becomes the player's
  bool disableUIWhenNoPlayerVehicle = false;
  std::vector<engine::Ref<Dravik_CarControllerV3>> allVehicles;  // no duplicates

  // The registry of the scene; a new "_DravikSceneManager" object when there is none.
  static Dravik_SceneManager* Instance();
  // The registry of the scene, switched on or off, or none.
  static Dravik_SceneManager* Find();

  void RegisterPlayer(Dravik_CarControllerV3* car);
  void RegisterPlayer(Dravik_CarControllerV3* car, bool isControllable);
  void RegisterPlayer(Dravik_CarControllerV3* car, bool isControllable, bool engineState);
  void DeRegisterPlayer();
  void SetFalseCam(engine::Camera* camera) { activeMainCamera = camera; }
  // The drive recorder on the registry's object (added when missing), given the player's
  // car before each use.
  Dravik_Recorder& Recorder();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void AddVehicle(Dravik_CarControllerV3* car);
  void RemoveVehicle(Dravik_CarControllerV3* car);
  void Pause();
  void Resume();

  float orgTimeScale_ = 1.f;
  // The car pause took control from, and the control it had.
  engine::Ref<Dravik_CarControllerV3> pausedCar_;
  bool pausedCanControl_ = false;
};

}  // namespace game
