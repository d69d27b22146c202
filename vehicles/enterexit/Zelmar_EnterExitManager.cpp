/*
 * Players, cars and canvases announce themselves through static events, and the handlers here file
 * them in caches that the rest of the code works from. Update runs the timer and InteractionCheck,
 * which only asks the player to get in or out. The switch itself happens in the two handlers for
 * the entered and exited events, and the exit handler undoes step by step what the enter handler
 * did. Both are held back by enterExitTimer, and both must stay in step: a part switched off on
 * entering has to be switched on again on leaving.
 */
#include "vehicles/enterexit/Zelmar_EnterExitManager.h"

#include <algorithm>

#include "character/controller/ThirdPersonController.h"
#include "character/ik/PlayerInDriveIK.h"
#include "character/shadow/PlayerBlobShadow.h"
#include "character/ui/Zelmar_DrivableUiHandler.h"
#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "garage/customization/Customizeation_V3.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/car/Drivable_Customs.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"
#include "vehicles/enterexit/Zelmar_EnterExitSettings.h"
#include "vehicles/enterexit/Zelmar_UIInteractionButton.h"

namespace game {

namespace {

// A missing component is passed over in silence, so a character without an AudioSource, say, can
// still be seated and put down.
template <class T>
void Enable(engine::GameObject& object, bool on) {
  if (T* c = object.GetComponent<T>()) c->SetEnabled(on);
}

// The enter button is hidden until a car is in reach, and a search by name sees only
// shown objects: it is looked for among the interaction buttons, shown or not.
engine::GameObject* FindEnterButton() {
  // The true argument asks for hidden objects as well. With no match the result is null,
  // enterButton stays empty, and OnPlayerSpawned searches again.
  for (Zelmar_UIInteractionButton* b : engine::FindObjectsOfType<Zelmar_UIInteractionButton>(true))
    if (b->gameObject().Name() == Zelmar_EnterExitManager::kEnterButtonName) return &b->gameObject();
  return nullptr;
}

// Compares by identity, so an object that announces itself twice is still listed once.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
  if (std::none_of(list.begin(), list.end(), [item](const auto& r) { return r == item; })) list.emplace_back(item);
}

}  // namespace

// Awake files the manager in the registry searched here. A manager made here starts on a bare
// object, so the lookups of sibling components in Seat and in the exit handler find nothing there
// and are skipped.
Zelmar_EnterExitManager* Zelmar_EnterExitManager::Instance() {
  if (auto* found = engine::Runtime::Current().Registered().First<Zelmar_EnterExitManager>()) return found;
  return engine::GameObject::Create(kObjectName)->AddComponent<Zelmar_EnterExitManager>();
}

void Zelmar_EnterExitManager::Awake() {
  engine::Runtime::Current().Registered().Add(*this);
  enterButton = FindEnterButton();
}

// Taken out of the registry so that Instance does not hand out a destroyed manager.
void Zelmar_EnterExitManager::OnDestroy() { engine::Runtime::Current().Registered().Remove(*this); }

// Subscribing on enable, not once at creation, keeps a manager switched off and on again
// hearing the players, cars and canvases.
void Zelmar_EnterExitManager::OnEnable() {
  // Each handler is filed under this, the key OnDisable removes it by. The lambdas hold a bare
  // pointer to the manager, so a new subscription here needs its matching Unsubscribe there.
  Zelmar_EnterExitPlayer::OnZelmarPlayerSpawned.Subscribe(this, [this](auto* p) { OnPlayerSpawned(p); });
  Zelmar_EnterExitPlayer::OnZelmarPlayerDestroyed.Subscribe(this, [this](auto* p) { OnPlayerDestroyed(p); });
  Zelmar_EnterExitPlayer::OnZelmarPlayerEnteredAVehicle.Subscribe(
      this, [this](auto* p, auto* v) { Zelmar_Player_OnZelmarPlayerEnteredAVehicle(p, v); });
  Zelmar_EnterExitPlayer::OnZelmarPlayerExitedFromAVehicle.Subscribe(
      this, [this](auto* p, auto* v) { Zelmar_Player_OnZelmarPlayerExitedFromAVehicle(p, v); });
  Zelmar_EnterExitVehicle::OnZelmarVehicleSpawned.Subscribe(this, [this](auto* v) { OnVehicleSpawned(v); });
  Zelmar_EnterExitCharacterUICanvas::OnZelmarPlayerCanvasSpawned.Subscribe(this, [this](auto* c) { OnCanvasSpawned(c); });
}

void Zelmar_EnterExitManager::OnDisable() {
  Zelmar_EnterExitPlayer::OnZelmarPlayerSpawned.Unsubscribe(this);
  Zelmar_EnterExitPlayer::OnZelmarPlayerDestroyed.Unsubscribe(this);
  Zelmar_EnterExitPlayer::OnZelmarPlayerEnteredAVehicle.Unsubscribe(this);
  Zelmar_EnterExitPlayer::OnZelmarPlayerExitedFromAVehicle.Unsubscribe(this);
  Zelmar_EnterExitVehicle::OnZelmarVehicleSpawned.Unsubscribe(this);
  Zelmar_EnterExitCharacterUICanvas::OnZelmarPlayerCanvasSpawned.Unsubscribe(this);
}

void Zelmar_EnterExitManager::Start() {
  // The loop below uses each reference unchecked, so the dead ones have to go first.
  PruneCaches();
  for (const auto& rig : cachedMainCameras) rig->SendMessage("ToggleCamera", false);
}

// Drops references whose object is gone. Call it before any loop over cachedMainCameras, because
// those loops send messages without a null check.
void Zelmar_EnterExitManager::PruneCaches() {
  std::erase_if(cachedMainCameras, [](const auto& r) { return !r; });
  std::erase_if(cachedPlayers, [](const auto& r) { return !r; });
  std::erase_if(cachedVehicles, [](const auto& r) { return !r; });
}

// A rig that is none is never kept: every message to the list would fail on it.
void Zelmar_EnterExitManager::CacheCamera(engine::GameObject* rig) {
  if (rig == nullptr) return;
  if (std::any_of(cachedMainCameras.begin(), cachedMainCameras.end(), [rig](const auto& r) { return r == rig; })) return;
  cachedMainCameras.emplace_back(rig);
  // A newly listed rig is switched off at once, so a car that spawns does not take over the view.
  // SwitchCameras may list a rig this way and then turns it on in its own loop.
  rig->SendMessage("ToggleCamera", false);
}

void Zelmar_EnterExitManager::OnPlayerSpawned(Zelmar_EnterExitPlayer* player) {
  if (player == nullptr) return;
  AddOnce(cachedPlayers, player);
  // The latest player to spawn becomes the one the manager serves, and starts as on foot.
  ZelmarCharacterPlayer = {player, nullptr};
  // The button sits in the on-foot HUD, which may have been switched off when this woke.
  if (!enterButton) enterButton = FindEnterButton();
}

void Zelmar_EnterExitManager::OnPlayerDestroyed(Zelmar_EnterExitPlayer* player) {
  std::erase_if(cachedPlayers, [player](const auto& r) { return !r || r == player; });
  ZelmarCharacterPlayer = {};
}

void Zelmar_EnterExitManager::OnVehicleSpawned(Zelmar_EnterExitVehicle* vehicle) {
  if (vehicle == nullptr) return;
  AddOnce(cachedVehicles, vehicle);
  CacheCamera(vehicle->correspondingCamera.Get());
}

// A canvas can appear while the character is already driving, so its page is chosen from the
// current state and not assumed to be the on-foot one. A null canvas clears the cache.
void Zelmar_EnterExitManager::OnCanvasSpawned(Zelmar_EnterExitCharacterUICanvas* canvas) {
  cachedCanvas = canvas;
  if (canvas == nullptr) return;
  canvas->displayType = ZelmarCharacterPlayer.currentlyInThisVehicle ? Zelmar_EnterExitCharacterUICanvas::InVehicle
                                                                      : Zelmar_EnterExitCharacterUICanvas::OnFoot;
}

// Without a canvas the character counts as not riding anything else, and cars can still be
// boarded.
bool Zelmar_EnterExitManager::InOtherVehicle() const {
  const Zelmar_EnterExitCharacterUICanvas* canvas = cachedCanvas.Get();
  return canvas != nullptr && canvas->InOtherVehicle();
}

void Zelmar_EnterExitManager::Update() {
  // The timer starts at 5, above kSwitchSeconds, so the first switch on a map need not wait.
  enterExitTimer += engine::Time::DeltaTime();
  InteractionCheck();
}

void Zelmar_EnterExitManager::ShowEnterButton(bool shown) {
  showGui = shown;
  // The button is touched only when its state differs, since this runs nearly each frame; showGui
  // is updated even when there is no button.
  if (engine::GameObject* button = enterButton.Get(); button != nullptr && button->ActiveSelf() != shown)
    button->SetActive(shown);
}

void Zelmar_EnterExitManager::InteractionCheck() {
  Zelmar_EnterExitPlayer* player = ZelmarCharacterPlayer.characterPlayer.Get();
  if (player == nullptr) return;
  // True only in the frame the key goes down, so it is read once here and a press in a frame that
  // returns early is lost, not saved for later.
  const bool pressed = engine::Input::GetKeyDown(Zelmar_EnterExitSettings::Instance().enterExitVehicleKB);
  if (player->inVehicle) {
    targetVehicle = nullptr;
    ShowEnterButton(false);
    if (pressed) player->GetOut();
    return;
  }
  // Riding one of the other vehicle kinds, the character is not free to board a car.
  if (InOtherVehicle()) {
    // With the target dropped, Interact cannot board a car either while another kind of vehicle is
    // ridden.
    targetVehicle = nullptr;
    ShowEnterButton(false);
    return;
  }
  engine::Vec3 origin, direction;
  // A player with a camera of its own looks along that camera, and rayHeight is then unused.
  // Otherwise the ray starts rayHeight above the character's position, the value TriggerMonsterRay
  // raises from 1 to 3 around a tall car.
  if (engine::Camera* camera = player->characterCamera.Get()) {
    origin = camera->transform().Position();
    direction = camera->transform().Forward();
  } else {
    origin = player->transform().Position() + player->transform().Up() * player->rayHeight;
    direction = player->transform().Forward();
  }
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, direction, hit, kReach)) {
    targetVehicle = nullptr;
    ShowEnterButton(false);
    return;
  }
  // The target is what the ray hits now: a car looked at once and walked away from along a
  // wall is no longer in reach. The button waits for a second frame on the same car.
  Zelmar_EnterExitVehicle* hitVehicle = hit.collider ? hit.collider->GetComponentInParent<Zelmar_EnterExitVehicle>() : nullptr;
  // Frame 1 on car A finds another target, stores A and hides the button; frame 2 on A gets past
  // here, shows it and accepts the key. Turning to car B starts the count again. A wall gives a
  // null hitVehicle, which clears the target.
  if (hitVehicle == nullptr || hitVehicle != targetVehicle.Get()) {
    targetVehicle = hitVehicle;
    ShowEnterButton(false);
    return;
  }
  ShowEnterButton(true);
  if (pressed) player->GetIn(hitVehicle);
}

void Zelmar_EnterExitManager::Interact() {
  Zelmar_EnterExitPlayer* player = ZelmarCharacterPlayer.characterPlayer.Get();
  if (player == nullptr) return;
  // Uses the target the last InteractionCheck left behind and casts no ray of its own. On foot
  // with no target the press goes to GetOut.
  if (!player->inVehicle && targetVehicle) {
    player->GetIn(targetVehicle.Get());
  } else {
    player->GetOut();
  }
}

void Zelmar_EnterExitManager::Zelmar_Player_OnZelmarPlayerEnteredAVehicle(Zelmar_EnterExitPlayer* player,
                                                                         Zelmar_EnterExitVehicle* vehicle) {
  if (player == nullptr || vehicle == nullptr) return;
  engine::GameObject& character = player->gameObject();
  const ThirdPersonController* controller = character.GetComponent<ThirdPersonController>();
  // Refusal comes before anything is changed, so a refused entry leaves character and car as they
  // were. At 0.4 s after the last switch the entry is refused; at exactly 1 s it goes through.
  if (controller == nullptr || controller->IsReloading || enterExitTimer < kSwitchSeconds || InOtherVehicle()) return;
  engine::GameObject& car = vehicle->gameObject();
  Customizeation_V3* own = car.GetComponent<Customizeation_V3>();
  Drivable_Customs* drivable = car.GetComponent<Drivable_Customs>();
  if (own != nullptr) own->ActiveDriver(true);
  if (drivable != nullptr) drivable->ActiveDriver(true);

  // From here InteractionCheck takes its in-vehicle branch and the key means getting out.
  player->inVehicle = vehicle;
  if (auto* blob = character.GetComponent<PlayerBlobShadow>()) blob->Disableblob();
  // The walking parts go off before the character is moved into the car, so its capsule does not
  // collide with the car's body. The exit handler turns the same set back on.
  Enable<ThirdPersonController>(character, false);
  Enable<engine::AudioSource>(character, false);
  Enable<engine::CapsuleCollider>(character, false);
  player->SetEnabled(false);
  PlayerInDriveIK* seatIK = character.GetComponent<PlayerInDriveIK>();
  if (seatIK != nullptr) {
    seatIK->SetEnabled(true);
    // The order is fixed: spine, right hand, left hand, right foot, left foot, as
    // EnterExitTank::PinToSeat also fills it.
    seatIK->IKPoints = {vehicle->SPINE, vehicle->RH, vehicle->LH, vehicle->RF, vehicle->LF};
  }
  // Walking speed is cleared and the body made kinematic, so physics forces do not push the seated
  // character away from its parent.
  if (auto* body = character.GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(engine::Vec3(0.f));
    body->isKinematic = true;
  }
  // The seat IK component holds both the driving and the walking animator controllers, so without
  // it the animator is left alone here and on leaving.
  if (auto* animator = character.GetComponent<engine::Animator>(); animator != nullptr && seatIK != nullptr)
    animator->SetController(seatIK->DrivingAnimator);
  // Saved before shrinking, because the exit handler writes it back: 1.2 becomes 1.1 seated and
  // 1.2 again on foot. Saved afterwards, each ride would leave the character smaller.
  onFootScale_ = character.transform().LocalScale();
  character.transform().SetLocalScale(onFootScale_ * kSeatedScale);
  Seat(character, *vehicle);

  ZelmarCharacterPlayer.currentlyInThisVehicle = vehicle;
  if (auto* canvas = cachedCanvas.Get()) canvas->displayType = Zelmar_EnterExitCharacterUICanvas::InVehicle;
  SwitchCameras(*vehicle);
  // A boardable car of the map stands parked under outside control until someone sits in
  // it; from then on it is driven like the player's own.
  if (drivable != nullptr) {
    if (auto* controller = car.GetComponent<Dravik_CarControllerV3>()) controller->externalController = false;
  }
  car.SendMessage("SetCanControl", true);
  car.SendMessage("SetEngine", true);
  vehicle->driver = player;
  // A car without this controller leaves the registry with no active vehicle.
  if (auto* registry = Dravik_SceneManager::Find()) registry->activePlayerVehicle = car.GetComponent<Dravik_CarControllerV3>();
  // Restarted only by a completed switch; refused attempts do not lengthen the wait.
  enterExitTimer = 0;
}

// Parents the character to the car's driver model (a car without one takes it on its
// spine point, else its root, so it never stays behind) and puts it on the seat.
void Zelmar_EnterExitManager::Seat(engine::GameObject& character, Zelmar_EnterExitVehicle& vehicle) {
  engine::GameObject& car = vehicle.gameObject();
  auto* uiHandler = GetComponent<Zelmar_DrivableUiHandler>();
  engine::Transform* seat = nullptr;
  if (auto* own = car.GetComponent<Customizeation_V3>()) {
    if (own->DriverModel) seat = &own->DriverModel->transform();
    if (uiHandler != nullptr) uiHandler->IsDravikCompleteCar();
  }
  // Looked up second, so on a car with both components this driver model wins and the UI handler
  // hears IsDrivableCar last.
  if (auto* drivable = car.GetComponent<Drivable_Customs>()) {
    if (drivable->DriverModel) seat = &drivable->DriverModel->transform();
    if (uiHandler != nullptr) uiHandler->IsDrivableCar();
  }
  if (seat == nullptr) seat = vehicle.SPINE ? &vehicle.SPINE->transform() : &car.transform();
  engine::Transform& t = character.transform();
  t.SetParent(seat, true);
  // Zero puts the character on the seat's origin; a spine point, if the car has one, then
  // overrides the position but not the parent.
  t.SetLocalPosition(engine::Vec3(0.f));
  t.SetLocalRotation(engine::Quat(1, 0, 0, 0));
  if (vehicle.SPINE) t.SetPosition(vehicle.SPINE->transform().Position());
  t.SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

// The car's own rig shows it; without one the registry's rig does. Every other rig stops.
void Zelmar_EnterExitManager::SwitchCameras(Zelmar_EnterExitVehicle& vehicle) {
  engine::GameObject* shown = vehicle.correspondingCamera.Get();
  if (shown == nullptr) {
    if (auto* registry = Dravik_SceneManager::Find(); registry != nullptr && registry->activePlayerCamera)
      shown = &registry->activePlayerCamera->gameObject();
  }
  // The registry's rig may not be listed yet, and the loop below can only turn on a listed one.
  // With no rig at all nothing is added, no entry matches, and all listed rigs are switched off.
  CacheCamera(shown);
  PruneCaches();
  for (const auto& ref : cachedMainCameras) {
    engine::GameObject* rig = ref.Get();
    if (rig == shown) {
      rig->SendMessage("ToggleCamera", true);
      rig->SendMessage("SetTarget", &vehicle.gameObject());
    } else {
      rig->SendMessage("ToggleCamera", false);
    }
  }
}

void Zelmar_EnterExitManager::Zelmar_Player_OnZelmarPlayerExitedFromAVehicle(Zelmar_EnterExitPlayer* player,
                                                                            Zelmar_EnterExitVehicle* vehicle) {
  // Leaving undoes a slow motion, even when it is too soon to leave.
  engine::Time::SetTimeScale(1);
  // The scale has just been set to 1, so the physics step is back at 0.02 s, fifty steps a second.
  engine::Time::SetFixedDeltaTime(0.02f * engine::Time::TimeScale());
  if (enterExitTimer < kSwitchSeconds || player == nullptr || vehicle == nullptr) return;
  engine::GameObject& character = player->gameObject();
  engine::GameObject& car = vehicle->gameObject();
  player->inVehicle = nullptr;
  engine::Transform& t = character.transform();
  // Detached first, so that the car no longer carries the character and the scale restored further
  // down is not multiplied by the seat's.
  t.SetParent(nullptr, true);
  // Upright, facing the way the car faces.
  t.SetRotation(engine::math::Euler(0, car.transform().EulerAngles().y, 0));

  ZelmarCharacterPlayer.currentlyInThisVehicle = nullptr;
  if (auto* canvas = cachedCanvas.Get()) canvas->displayType = Zelmar_EnterExitCharacterUICanvas::OnFoot;
  // The character is moved out while its capsule is still off and its body still kinematic; turned
  // on inside the car, they would make physics push the two apart.
  if (engine::GameObject* out = vehicle->getOutPosition.Get()) {
    t.SetPosition(out->transform().Position());
  } else {
    // Without a get-out point it lands 1.5 m to the car's left: a car at x = 10 whose right is +x
    // puts it at x = 8.5.
    t.SetPosition(car.transform().Position() - car.transform().Right() * 1.5f);
  }
  character.SetActive(true);
  if (auto* blob = character.GetComponent<PlayerBlobShadow>()) blob->Enableblob();

  PlayerInDriveIK* seatIK = character.GetComponent<PlayerInDriveIK>();
  if (seatIK != nullptr) seatIK->SetEnabled(false);
  Enable<ThirdPersonController>(character, true);
  Enable<engine::AudioSource>(character, true);
  Enable<engine::CapsuleCollider>(character, true);
  player->SetEnabled(true);
  if (auto* body = character.GetComponent<engine::Rigidbody>()) body->isKinematic = false;
  if (auto* animator = character.GetComponent<engine::Animator>(); animator != nullptr && seatIK != nullptr)
    animator->SetController(seatIK->ThirdPersonAnimatorController);
  t.SetLocalScale(onFootScale_);

  PruneCaches();
  // No car rig stays on after leaving, including one that was listed but not shown.
  for (const auto& rig : cachedMainCameras) rig->SendMessage("ToggleCamera", false);
  if (auto* own = car.GetComponent<Customizeation_V3>()) own->ActiveDriver(false);
  if (auto* drivable = car.GetComponent<Drivable_Customs>()) drivable->ActiveDriver(false);
  if (auto* canvas = GetComponent<Zelmar_EnterExitCharacterUICanvas>(); canvas != nullptr && canvas->DravikCam)
    canvas->DravikCam->ResetCamToTps();
  // Control and engine are withdrawn in the order they were given. The externalController flag
  // cleared on entering is not set again here.
  car.SendMessage("SetCanControl", false);
  car.SendMessage("SetEngine", false);
  vehicle->driver = nullptr;
  if (auto* registry = Dravik_SceneManager::Find()) registry->activePlayerVehicle = nullptr;
  enterExitTimer = 0;
}

}  // namespace game
