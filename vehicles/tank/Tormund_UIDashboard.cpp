/*
 * Follows the last tank to announce itself: the spawn event stores that tank and its gun
 * controller, and LateUpdate uses both. Each frame first settles whether the root object is shown,
 * and only then reads the gun into the shell name, ammo count, turret dial and crosshair. With no
 * root set, none of those readouts are updated.
 */
#include "vehicles/tank/Tormund_UIDashboard.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "vehicles/tank/Tormund_Settings.h"

namespace game {

using Settings = Tormund_Settings;

void Tormund_UIDashboard::Awake() {
  const Settings& settings = Settings::Instance();
  if (settings.uiType == Settings::UIType::None) {
    gameObject().SetActive(false);
    return;
  }
  if (engine::GameObject* controls = mobileControllers.Get())
    controls->SetActive(settings.controllerType == Settings::ControllerType::Mobile);
}

void Tormund_UIDashboard::OnEnable() {
  Tormund_TankController::OnTormundSpawned.Subscribe(this, [this](Tormund_TankController* tank) {
    tank_ = tank;
    gun_ = tank->GetComponent<Tormund_TankGunController>();
  });
}

void Tormund_UIDashboard::OnDisable() { Tormund_TankController::OnTormundSpawned.Unsubscribe(this); }

void Tormund_UIDashboard::LateUpdate() {
  const Tormund_TankController* tank = tank_.Get();
  // tank_ can stay set after the tank is parked or loses control, so its state is tested again
  // each frame.
  const bool driven = tank != nullptr && tank->canControl && tank->Enabled() && tank->gameObject().ActiveInHierarchy();
  engine::GameObject* root = UIRoot.Get();
  if (root == nullptr) return;
  // With disableUIWhenNoVehicle off, the root stays shown and the stored gun is still read out.
  if (!driven && disableUIWhenNoVehicle) {
    if (root->ActiveSelf()) root->SetActive(false);
    return;
  }
  if (!root->ActiveSelf()) root->SetActive(true);
  if (const Tormund_TankGunController* gun = gun_.Get()) ShowGun(*gun);
}

void Tormund_UIDashboard::ShowGun(const Tormund_TankGunController& gun) {
  if (engine::Text* name = projectileName.Get()) {
    const engine::GameObject* shell = gun.projectile().Get();
    name->SetText(shell ? shell->Name() : std::string());
  }
  if (engine::Text* ammo = currentAmmo.Get()) ammo->SetText(gun.reloading() ? "R" : std::to_string(gun.currentAmmo));
  if (engine::Image* dial = tankRotation.Get())
    dial->transform().SetLocalRotation(engine::math::Euler(0, 0, gun.turretAngle()));
  PlaceCrosshair(gun);
}

void Tormund_UIDashboard::PlaceCrosshair(const Tormund_TankGunController& gun) {
  engine::Image* mark = crosshair.Get();
  const engine::GameObject* target = gun.directedTarget();
  if (mark == nullptr || target == nullptr) return;
  // Looked up only while the reference is empty, then kept for later frames.
  if (!mainCamera) mainCamera = engine::Camera::Main();
  const engine::Camera* view = mainCamera.Get();
  if (view == nullptr) return;
  const engine::Vec3 seen = view->WorldToViewportPoint(target->transform().Position());
  // A point behind the camera would be mirrored onto the screen.
  const bool ahead = seen.z > 0;
  if (mark->gameObject().ActiveSelf() != ahead) mark->gameObject().SetActive(ahead);
  if (!ahead) return;
  const auto* rect = GetComponent<engine::RectTransform>();
  const engine::Vec2 size = rect ? rect->rect().Size() : engine::Vec2(0.f);
  // Viewport coordinates run 0 to 1 from a corner, so subtracting 0.5 measures from the centre:
  // seen.x of 0.75 on a rect 800 wide gives 200. Without a RectTransform on this object the size
  // is 0 and the mark goes to its local origin.
  mark->transform().SetLocalPosition(engine::Vec3((seen.x - 0.5f) * size.x, (seen.y - 0.5f) * size.y, 0));
}

}  // namespace game
