/*
 * Keeps the scene's registry of player car, camera rig, main camera and car list, mostly by
 * listening to events. Awake lists the registry with the runtime, which is how Find and Instance
 * reach it, and hooks pause and resume. OnEnable hooks the announcements of cars and camera rigs,
 * which feed AddVehicle, RemoveVehicle and RegisterPlayer. Update polls the keys for recording,
 * replay and slow motion, and Recorder hands out the drive recorder aimed at the current player
 * car.
 */
#include "vehicle/registry/Dravik_SceneManager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "shell/flow/FlowEvents.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/hud/Dravik_UIDashboardDisplay.h"
#include "vehicle/registry/Dravik.h"
#include "vehicle/registry/Dravik_Recorder.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace game {

void Dravik_SceneManager::Fields(engine::FieldVisitor& v) {
  FIELD(v, activePlayerVehicle);
  FIELD(v, activePlayerCamera);
  FIELD(v, activeMainCamera);
  FIELD(v, activePlayerCanvas);
  FIELD(v, registerFirstVehicleAsPlayer);
  FIELD(v, disableUIWhenNoPlayerVehicle);
  FIELD(v, allVehicles);
}

// The HUD, the cameras and the cars ask for it every frame: a registry is listed with the
// runtime from its creation to its destruction, switched on or off, instead of being
// searched for among every component of the scenes.
Dravik_SceneManager* Dravik_SceneManager::Find() {
  return engine::Runtime::Current().Registered().First<Dravik_SceneManager>();
}

// The object is created only when Find yields nothing. Awake is what lists the new registry, so
// Find can return it from then on.
Dravik_SceneManager* Dravik_SceneManager::Instance() {
  if (Dravik_SceneManager* found = Find()) return found;
  return engine::GameObject::Create(kObjectName)->AddComponent<Dravik_SceneManager>();
}

void Dravik_SceneManager::Awake() {
  engine::Runtime::Current().Registered().Add(*this);
  // A canvas that is already set is kept; the search runs only for an empty reference.
  if (!activePlayerCanvas) activePlayerCanvas = engine::FindObjectOfType<Dravik_UIDashboardDisplay>(true);
  // The scale in force at creation is what releasing the slow motion key goes back to.
  orgTimeScale_ = engine::Time::TimeScale();
  FlowEvents& flow = engine::Runtime::Current().GetSystem<FlowEvents>();
  flow.paused.Subscribe(this, [this] { Pause(); });
  flow.resumed.Subscribe(this, [this] { Resume(); });
}

void Dravik_SceneManager::OnDestroy() { engine::Runtime::Current().Registered().Remove(*this); }

// A set pausedCar_ doubles as the paused flag. Without the early return, a second pause would
// store the false written by the first one, and Resume would leave the car without control.
void Dravik_SceneManager::Pause() {
  if (pausedCar_) return;  // already paused: keep the control it had before
  Dravik_CarControllerV3* car = activePlayerVehicle.Get();
  if (car == nullptr) return;
  pausedCar_ = car;
  pausedCanControl_ = car->canControl;
  car->canControl = false;
}

// Works on the car that Pause stored, not on activePlayerVehicle, so a change of player in between
// does not hand control to the wrong car. A car that had canControl false before the pause gets
// false back.
void Dravik_SceneManager::Resume() {
  if (Dravik_CarControllerV3* car = pausedCar_.Get()) car->canControl = pausedCanControl_;
  pausedCar_.Reset();
}

// Subscribing on enable (not once at creation) keeps a disabled and re-enabled registry
// hearing new cars and cameras.
void Dravik_SceneManager::OnEnable() {
  Dravik_Camera::OnZelmarCameraSpawned.Subscribe(this, [this](engine::GameObject* rig) {
    // A rig without a Dravik_Camera leaves the reference empty; a null rig keeps the previous
    // camera.
    if (rig != nullptr) activePlayerCamera = rig->GetComponent<Dravik_Camera>();
  });
  Dravik_CarControllerV3::OnDravikPlayerSpawned.Subscribe(this, [this](Dravik_CarControllerV3* car) {
    if (car == nullptr) return;
    AddVehicle(car);
    if (registerFirstVehicleAsPlayer) RegisterPlayer(car);
  });
  Dravik_CarControllerV3::OnDravikPlayerDestroyed.Subscribe(this,
                                                           [this](Dravik_CarControllerV3* car) { RemoveVehicle(car); });
}

// Drops just the three subscriptions made in OnEnable. Those for pause and resume, made in Awake,
// are not touched here.
void Dravik_SceneManager::OnDisable() {
  Dravik_Camera::OnZelmarCameraSpawned.Unsubscribe(this);
  Dravik_CarControllerV3::OnDravikPlayerSpawned.Unsubscribe(this);
  Dravik_CarControllerV3::OnDravikPlayerDestroyed.Unsubscribe(this);
}

void Dravik_SceneManager::AddVehicle(Dravik_CarControllerV3* car) {
  const bool known = std::any_of(allVehicles.begin(), allVehicles.end(), [car](const auto& v) { return v == car; });
  if (!known) allVehicles.emplace_back(car);
}

// Empty references are swept out along with the car: removing B from [A, empty, B] leaves [A]. If
// the car was the player's, no other car takes its place.
void Dravik_SceneManager::RemoveVehicle(Dravik_CarControllerV3* car) {
  std::erase_if(allVehicles, [car](const auto& v) { return !v || v == car; });
  if (activePlayerVehicle == car) activePlayerVehicle = nullptr;
}

// A null car clears the player but leaves the camera on its present target; DeRegisterPlayer is
// the call that also releases the camera. The car is not added to allVehicles here.
void Dravik_SceneManager::RegisterPlayer(Dravik_CarControllerV3* car) {
  activePlayerVehicle = car;
  if (Dravik_Camera* rig = activePlayerCamera.Get(); rig != nullptr && car != nullptr) {
    rig->SetTarget(&car->gameObject());
  }
}

void Dravik_SceneManager::RegisterPlayer(Dravik_CarControllerV3* car, bool isControllable) {
  RegisterPlayer(car);
  if (car != nullptr) car->canControl = isControllable;
}

void Dravik_SceneManager::RegisterPlayer(Dravik_CarControllerV3* car, bool isControllable, bool engineState) {
  RegisterPlayer(car, isControllable);
  if (car != nullptr) car->SetEngine(engineState);
}

void Dravik_SceneManager::DeRegisterPlayer() {
  // Control has to be taken before the next line drops the reference to the car.
  if (Dravik_CarControllerV3* car = activePlayerVehicle.Get()) car->canControl = false;
  activePlayerVehicle = nullptr;
  if (Dravik_Camera* rig = activePlayerCamera.Get()) rig->RemoveTarget();
}

// If the player changes from car A to car B during a replay, the recorder stays on A; the first
// call after the replay has ended moves it to B.
Dravik_Recorder& Dravik_SceneManager::Recorder() {
  Dravik_Recorder* recorder = GetComponent<Dravik_Recorder>();
  if (recorder == nullptr) recorder = gameObject().AddComponent<Dravik_Recorder>();
  // A replay keeps the car it started with; otherwise the recorder follows the player.
  if (recorder->mode != Dravik_Recorder::RecorderMode::Play || !recorder->carController) {
    recorder->carController = activePlayerVehicle;
  }
  return *recorder;
}

void Dravik_SceneManager::Update() {
  if (const Dravik_Settings* settings = Dravik_Settings::Instance()) {
    if (engine::Input::GetKeyDown(settings->recordKB)) Dravik::StartStopRecord();
    if (engine::Input::GetKeyDown(settings->playbackKB)) Dravik::StartStopReplay();
    if (engine::Input::GetKey(settings->slowMotionKB)) {
      // Written again on every frame the key is held. At 0.2, one real second advances game time
      // by 0.2 seconds.
      engine::Time::SetTimeScale(0.2f);
    } else if (engine::Input::GetKeyUp(settings->slowMotionKB)) {
      engine::Time::SetTimeScale(orgTimeScale_);
    }
  }
  // In the garage the main camera is looked up anew each frame, which overrides SetFalseCam there;
  // in other scenes the reference stays as last set.
  if (engine::Runtime::Current().Scenes().ActiveSceneName() == "Garage") activeMainCamera = engine::Camera::Current();
}

}  // namespace game
