#pragma once
// City_v2 with its traffic about the player's car, and a way to shoot what it brought out
// with the pistol's bullet, and to hear the kills it reports.
#include <vector>

#include "character/combat/Bullet.h"
#include "engine/assets/Templates.h"
#include "engine/core/Instantiate.h"
#include "engine/traffic/TrafficSpawner.h"
#include "tests/world/CityRun.h"
#include "world/people/CityKills.h"

class PeopleTest : public CityRun {
 protected:
  // In the city with the traffic out around the player and every kill counted.
  bool EnterCity() {
    if (!Enter()) return false;
    engine::GameObject* holder = engine::GameObject::Find("TrafficSpawner");
    spawner = holder ? holder->GetComponent<engine::TrafficSpawner>() : nullptr;
    if (spawner == nullptr) return false;
    runtime().GetSystem<game::CityKills>().killed.Subscribe([this] { ++kills; });
    Run(12);
    return true;
  }
  // Active spawned objects carrying a T.
  template <class T>
  std::vector<T*> Spawned() const {
    std::vector<T*> out;
    for (engine::GameObject* o : spawner->Spawned())
      if (T* c = o->GetComponent<T>(); c != nullptr && o->ActiveInHierarchy()) out.push_back(c);
    return out;
  }
  // A pistol bullet from `from` at `to`, and a few frames for it to land.
  void Shoot(const engine::Vec3& from, const engine::Vec3& to) {
    engine::GameObject* prototype = engine::Templates::Load("Weapons/Bullet");
    ASSERT_NE(prototype, nullptr);
    engine::GameObject* copy = engine::Instantiate(*prototype, from, engine::math::LookRotation(to - from));
    copy->GetComponent<game::Bullet>()->Aim(to, engine::math::Normalized(from - to));
    runtime().RunFrames(3, kFrame);
  }

  engine::TrafficSpawner* spawner = nullptr;
  int kills = 0;
};
