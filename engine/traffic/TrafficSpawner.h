#pragma once
// Keeps `amount` traffic cars and `pedestrianAmount` people around its object: it brings
// them out of a pool onto free lane and sidewalk space within `MaxDistance`, where the main
// camera does not see them, and takes them back (deactivated, kept for reuse) once they are
// farther than `MaxDistance` and out of sight. Disabling the spawner takes every one back.
// A new car or person is a copy of one of its templates, picked in turn, or, with none, the
// package's own plain body (TrafficFactory). A car's template is its look: the factory
// gives the copy its body, wheels and driver. A person's template is the whole person,
// with its own PedestrianWalker and whatever moves it.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;
class TrafficNetwork;

class TrafficSpawner final : public Component {
  ENGINE_COMPONENT(TrafficSpawner)

 public:
  int amount = 20;             // traffic cars kept around the object
  float MaxDistance = 200.f;   // m
  int pedestrianAmount = 20;   // people kept around the object
  float minDistance = 30.f;    // m from the object nothing spawns nearer than
  int spawnsPerFrame = 4;
  std::vector<Ref<GameObject>> carTemplates;
  std::vector<Ref<GameObject>> pedestrianTemplates;

  void Fields(FieldVisitor& v) override {
    FIELD(v, amount);
    FIELD(v, MaxDistance);
    FIELD(v, pedestrianAmount);
    FIELD(v, minDistance);
    FIELD(v, spawnsPerFrame);
    FIELD(v, carTemplates);
    FIELD(v, pedestrianTemplates);
  }

  // Stops a walker of this spawner. With `disableObject` its object goes back to the pool,
  // at once when `immediately`, else once it is out of sight; without, only the walker
  // stops and the object stays where it is, no longer the spawner's.
  void DisableWalker(GameObject& object, bool disableObject = true, bool immediately = false);
  int ActiveCars() const;
  int ActivePedestrians() const;
  // Every object the spawner made, active or pooled.
  std::vector<GameObject*> Spawned() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Member {
    Ref<GameObject> object;
    bool car = true;
    bool leaving = false;  // disabled, to go back to the pool out of sight
  };
  bool InView(const Vec3& p) const;
  bool SpawnCar(TrafficNetwork& network, const Vec3& centre);
  bool SpawnPedestrian(TrafficNetwork& network, const Vec3& centre);
  GameObject* Pooled(bool car);
  GameObject* NewCar(const Vec3& p, const Quat& rotation);
  GameObject* NewPedestrian(const Vec3& p, const Quat& rotation);
  void Collect(const Vec3& centre);
  void RefreshCandidates(const TrafficNetwork& network, const Vec3& centre);

  std::vector<Member> members_;
  std::vector<int> lanes_;  // lanes near the centre
  std::vector<int> edges_;  // sidewalk edges near the centre
  Vec3 candidatesAt_{0.f};
  float candidatesWithin_ = 0;  // m, the MaxDistance the lists were made for
  bool hasCandidates_ = false;
  int made_ = 0;
};

}  // namespace engine
