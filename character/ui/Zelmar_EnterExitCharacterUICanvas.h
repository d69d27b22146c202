#pragma once
// Decides which UI layer and main camera are live: on foot, the touch controls with the
// third-person camera; in a car, the driving HUD with the vehicle camera. The car
// enter/exit manager sets displayType; it is applied every frame. While the character is in
// one of the other vehicle kinds (an Entered flag is set) the canvas leaves everything
// alone: that vehicle's boarding code switches the UI and cameras itself.
// On foot, a selfie in progress keeps the third-person rig hidden.
#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "shell/media/TakeSelfie.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

class Zelmar_EnterExitCharacterUICanvas final : public engine::Component {
  ENGINE_COMPONENT(Zelmar_EnterExitCharacterUICanvas)

 public:
  enum DisplayType { OnFoot = 0, InVehicle = 1 };
  using CanvasSpawnedHandler = engine::Event<Zelmar_EnterExitCharacterUICanvas*>;

  DisplayType displayType = OnFoot;
  engine::Ref<Dravik_SceneManager> SceneManager;
  engine::Ref<Dravik_Camera> DravikCam;
  engine::Ref<engine::GameObject> UisInVehicle;  // the driving HUD
  engine::Ref<engine::GameObject> UisOnFoot;     // the on-foot controls
  engine::Ref<engine::GameObject> TpsCamera;     // the third-person camera rig
  engine::Ref<engine::Camera> TpsCameraMain;
  engine::Ref<engine::Camera> DravikCameraMain;
  // The character is in the helicopter, tank, jetpack, motorbike or bicycle, or aircraft.
  bool EnteredChopper = false;
  bool EnteredTank = false;
  bool EnteredJetpack = false;
  bool EnteredMotobike = false;
  bool EnteredPilot = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, displayType);
    FIELD(v, SceneManager);
    FIELD(v, DravikCam);
    FIELD(v, UisInVehicle);
    FIELD(v, UisOnFoot);
    FIELD(v, TpsCamera);
    FIELD(v, TpsCameraMain);
    FIELD(v, DravikCameraMain);
    FIELD(v, EnteredChopper);
    FIELD(v, EnteredTank);
    FIELD(v, EnteredJetpack);
    FIELD(v, EnteredMotobike);
    FIELD(v, EnteredPilot);
  }

  // Raised whenever a canvas is enabled.
  static inline CanvasSpawnedHandler OnZelmarPlayerCanvasSpawned;

  bool InOtherVehicle() const {
    return EnteredChopper || EnteredTank || EnteredJetpack || EnteredMotobike || EnteredPilot;
  }
  engine::AudioListener* DravikCameraListener() const { return listener_.Get(); }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::AudioListener> listener_;
  engine::Ref<TakeSelfie> selfie_;
};

}  // namespace game
