#pragma once
// The on-foot character in City_v2 with its hand weapons, and ways to arm it, aim its
// camera and pull the trigger through the real controls.
#include <string>

#include "character/combat/Bullet.h"
#include "character/weapons/Weapon.h"
#include "engine/assets/Templates.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "tests/character/OnFootTest.h"

class ArmedTest : public OnFootTest {
 protected:
  enum Id { kPistol = 0, kRevolver, kRifle, kShotgun, kSniper, kMinigun, kRocketLauncher };

  bool EnterArmed() {
    if (!Enter()) return false;
    camera = rig->mCamera.Get();
    return camera != nullptr && player->Weapons.size() == 7;
  }
  game::Weapon& W(int id) { return *player->Weapons[static_cast<size_t>(id)]; }
  void Unlock(std::initializer_list<int> ids) {
    for (game::Weapon* w : AllWeapons()) w->Unlocked = false;
    for (int id : ids) W(id).Unlocked = true;
  }
  std::vector<game::Weapon*> AllWeapons() {
    std::vector<game::Weapon*> out;
    for (auto& w : player->Weapons) out.push_back(w.Get());
    return out;
  }
  // Through the weapon wheel: T, the entry's number key, T let go; then the hands settle on
  // the grips.
  void Wheel(int entry) {
    Key(engine::KeyCode::T, true);
    runtime().RunFrames(1, kFrame);
    Tap(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + entry));
    Key(engine::KeyCode::T, false);
    runtime().RunFrames(1, kFrame);
  }
  void Arm(int id) {
    Unlock({id});
    Wheel(id + 1);
    Run(0.5f);
  }
  void Fire(bool down) { Key(engine::KeyCode::Mouse0, down); }
  void HoldFire(float seconds) {
    Fire(true);
    Run(seconds);
    Fire(false);
    runtime().RunFrames(1, kFrame);
  }
  // Live objects named `name` that carry a T.
  template <class T>
  int Count(const std::string& name) {
    int n = 0;
    for (T* c : engine::FindObjectsOfType<T>())
      if (c->gameObject().Name() == name && !c->gameObject().IsDestroyed()) ++n;
    return n;
  }
  engine::GameObject* Spawn(const std::string& templateName, engine::Vec3 at) {
    engine::GameObject* prototype = engine::Templates::Load(templateName);
    return prototype ? engine::Instantiate(*prototype, at, engine::math::Identity()) : nullptr;
  }
  // A point `ahead` metres along the camera's view.
  engine::Vec3 InView(float ahead) const { return camera->transform().Position() + camera->transform().Forward() * ahead; }

  engine::Camera* camera = nullptr;
};
