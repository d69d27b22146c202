/*
 * Runs a pool of cars and people around a moving centre. Each Update relists the nearby lanes and
 * sidewalk edges if needed, lets Collect deactivate what is far, leaving, stuck or surplus, then
 * counts what is active and spawns the shortfall. Pooled objects are members that are merely
 * inactive, so the member list is both register and pool. Random choices come from the network's
 * stream.
 */
#include "engine/traffic/TrafficSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/traffic/CarWalker.h"
#include "engine/traffic/PedestrianWalker.h"
#include "engine/traffic/TrafficFactory.h"
#include "engine/traffic/TrafficNetwork.h"

namespace engine {
namespace {

constexpr float kRefreshMove = 25.f;     // m the centre moves before the nearby lanes are listed again
constexpr float kCarSpace = 10.f;        // m kept free around a car that spawns
constexpr float kPersonSpace = 1.5f;     // m
constexpr float kTakeBackMargin = 10.f;  // m beyond MaxDistance before a walker is taken back
constexpr float kStuckSeconds = 45.f;    // a car standing this long, not at a line, is taken back out of sight
constexpr int kTries = 8;

float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

// Forces the next Update to list lanes and edges again, since the object may have moved while
// disabled.
void TrafficSpawner::OnEnable() { hasCandidates_ = false; }

// Members stay listed, so Pooled can hand them out again after the spawner is enabled.
void TrafficSpawner::OnDisable() {
  for (Member& m : members_)
    if (GameObject* o = m.object.Get()) o->SetActive(false);
}

// Tests a point 1 m above p, in viewport coordinates where 0 to 1 spans the screen. Without a main
// camera nothing counts as seen, so both spawning and taking back go ahead everywhere.
bool TrafficSpawner::InView(const Vec3& p) const {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 v = camera->WorldToViewportPoint(p + Vec3(0, 1, 0));
  // A margin round the edges, for the car's size.
  return v.z > 0 && v.z < camera->farClipPlane && v.x > -0.15f && v.x < 1.15f && v.y > -0.15f && v.y < 1.15f;
}

// Leaving cars are not counted, so a replacement can spawn while the old one is still waiting to
// get out of sight.
int TrafficSpawner::ActiveCars() const {
  return static_cast<int>(std::count_if(members_.begin(), members_.end(), [](const Member& m) {
    const GameObject* o = m.object.Get();
    return m.car && !m.leaving && o && o->ActiveSelf();
  }));
}

int TrafficSpawner::ActivePedestrians() const {
  return static_cast<int>(std::count_if(members_.begin(), members_.end(), [](const Member& m) {
    const GameObject* o = m.object.Get();
    return !m.car && !m.leaving && o && o->ActiveSelf();
  }));
}

std::vector<GameObject*> TrafficSpawner::Spawned() const {
  std::vector<GameObject*> out;
  for (const Member& m : members_)
    if (GameObject* o = m.object.Get()) out.push_back(o);
  return out;
}

void TrafficSpawner::DisableWalker(GameObject& object, bool disableObject, bool immediately) {
  const auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.object.Get() == &object; });
  if (LaneWalker* walker = object.GetComponent<CarWalker>()) walker->SetEnabled(false);
  if (LaneWalker* walker = object.GetComponent<PedestrianWalker>()) walker->SetEnabled(false);
  // An object that is not a member is deactivated only when both flags ask for it; otherwise just
  // its walker stops.
  if (it == members_.end()) {
    if (disableObject && immediately) object.SetActive(false);
    return;
  }
  if (!disableObject) {
    members_.erase(it);
  } else if (immediately) {
    object.SetActive(false);
  } else {
    // Collect deactivates it on the first pass that finds it out of view.
    it->leaving = true;
  }
}

// Lists a coarse superset; the spawn methods check the exact distance of the point they draw. A
// lane's points lie at most half its length from its midpoint, so with MaxDistance 200 a 100 m
// lane is listed when its midpoint is nearer than 250 m. The ids stored here are used as indices
// into the graph's lanes.
void TrafficSpawner::RefreshCandidates(const TrafficNetwork& network, const Vec3& centre) {
  const LaneGraph& g = network.Graph();
  lanes_.clear();
  edges_.clear();
  for (const TrafficLane& lane : g.lanes)
    if (Flat(lane.path.PointAt(lane.path.Length() * 0.5f), centre) < MaxDistance + lane.path.Length() * 0.5f)
      lanes_.push_back(lane.id);
  for (size_t i = 0; i < g.walkEdges.size(); ++i) {
    const WalkEdge& e = g.walkEdges[i];
    // Nobody is spawned in the middle of a crossing.
    if (e.crossing) continue;
    const Vec3 mid = (g.walkNodes[static_cast<size_t>(e.a)].position + g.walkNodes[static_cast<size_t>(e.b)].position) * 0.5f;
    if (Flat(mid, centre) < MaxDistance + 80.f) edges_.push_back(static_cast<int>(i));
  }
  candidatesAt_ = centre;
  candidatesWithin_ = MaxDistance;
  hasCandidates_ = true;
}

// Clears the leaving mark on reuse; otherwise the object would go uncounted and be taken back as
// soon as it was out of view.
GameObject* TrafficSpawner::Pooled(bool car) {
  for (Member& m : members_) {
    GameObject* o = m.object.Get();
    if (o && m.car == car && !o->ActiveSelf()) {
      m.leaving = false;
      return o;
    }
  }
  return nullptr;
}

GameObject* TrafficSpawner::NewCar(const Vec3& p, const Quat& rotation) {
  const int index = made_++;
  // Templates go round by remainder: with 3 of them, index 4 gives 4 % 3 = 1. An empty list or a
  // reference that resolves to null falls back to the painted plain car.
  const GameObject* look = carTemplates.empty() ? nullptr : carTemplates[static_cast<size_t>(index) % carTemplates.size()].Get();
  if (look == nullptr) return TrafficFactory::CreateCar(p, rotation, TrafficFactory::PaintColor(index));
  return TrafficFactory::CreateCar(p, rotation, *Instantiate(*look));
}

GameObject* TrafficSpawner::NewPedestrian(const Vec3& p, const Quat& rotation) {
  const int index = made_++;
  const size_t count = pedestrianTemplates.size();
  const GameObject* person = count == 0 ? nullptr : pedestrianTemplates[static_cast<size_t>(index) % count].Get();
  if (person == nullptr) return TrafficFactory::CreatePedestrian(p, rotation, TrafficFactory::PaintColor(index * 3 + 1));
  return Instantiate(*person, p, rotation);
}

// Makes up to kTries random draws and gives up until a later call if none fits, which bounds the
// cost when the surroundings are crowded or in view.
bool TrafficSpawner::SpawnCar(TrafficNetwork& network, const Vec3& centre) {
  const LaneGraph& g = network.Graph();
  for (int t = 0; t < kTries && !lanes_.empty(); ++t) {
    const TrafficLane& lane = g.lanes[static_cast<size_t>(lanes_[static_cast<size_t>(network.RandomRange(0, static_cast<int>(lanes_.size())))])];
    // Keeps the range below valid: at 25 the car lands between 8 and 13 m along the lane, at 60
    // between 8 and 48.
    if (lane.stopAt < 25.f) continue;
    const float along = network.RandomRange(8.f, lane.stopAt - 12.f);
    const Vec3 p = lane.path.PointAt(along);
    const float d = Flat(p, centre);
    if (d > MaxDistance || d < minDistance || InView(p) || !network.IsFree(p, kCarSpace)) continue;
    // The sphere reaches from 0.4 to 2.6 m above the lane point, so it clears a level road surface
    // but meets solid things standing there, which IsFree does not know about.
    if (Physics::CheckSphere(p + Vec3(0, 1.5f, 0), 1.1f, Physics::kDefaultRaycastLayers, Physics::Triggers::Ignore))
      continue;
    const Quat rotation = math::LookRotation(lane.path.DirectionAt(along));
    GameObject* car = Pooled(true);
    if (car) {
      // Placed before it is activated, so that it does not come alive at its old position.
      car->transform().SetPositionAndRotation(p + rotation * Vec3(0, 0.5f, 0), rotation);
      car->SetActive(true);
      if (auto* body = car->GetComponent<Rigidbody>()) {
        // A reused car starts at rest, whatever motion its body had before.
        body->SetVelocity(Vec3(0.f));
        body->SetAngularVelocity(Vec3(0.f));
      }
    } else {
      car = NewCar(p, rotation);
      members_.push_back({car, true, false});
    }
    if (auto* walker = car->GetComponent<CarWalker>()) {
      // DisableWalker may have switched the walker off, and any earlier plan belongs to another
      // place.
      walker->SetEnabled(true);
      walker->Replan();
    }
    return true;
  }
  return false;
}

bool TrafficSpawner::SpawnPedestrian(TrafficNetwork& network, const Vec3& centre) {
  const LaneGraph& g = network.Graph();
  for (int t = 0; t < kTries && !edges_.empty(); ++t) {
    const WalkEdge& e = g.walkEdges[static_cast<size_t>(edges_[static_cast<size_t>(network.RandomRange(0, static_cast<int>(edges_.size())))])];
    const Vec3 a = g.walkNodes[static_cast<size_t>(e.a)].position, b = g.walkNodes[static_cast<size_t>(e.b)].position;
    const Vec3 p = a + (b - a) * network.RandomRange(0.1f, 0.9f);
    const float d = Flat(p, centre);
    // People may appear at half the cars' minimum distance: 15 m when minDistance is 30.
    if (d > MaxDistance || d < minDistance * 0.5f || InView(p) || !network.IsFree(p, kPersonSpace)) continue;
    const Vec3 heading = network.RandomRange(0, 2) == 0 ? b - a : a - b;
    // The height difference is dropped so that a person on a sloping edge still stands upright.
    const Quat rotation = math::LookRotation(Vec3(heading.x, 0, heading.z));
    GameObject* person = Pooled(false);
    if (person) {
      person->transform().SetPositionAndRotation(p, rotation);
      person->SetActive(true);
    } else {
      person = NewPedestrian(p, rotation);
      members_.push_back({person, false, false});
    }
    if (auto* walker = person->GetComponent<PedestrianWalker>()) {
      walker->SetEnabled(true);
      walker->Replan();
    }
    return true;
  }
  return false;
}

void TrafficSpawner::Collect(const Vec3& centre) {
  // Dropping destroyed objects first lets the loops below use each reference without a null check.
  std::erase_if(members_, [](const Member& m) { return m.object.Get() == nullptr; });
  for (Member& m : members_) {
    GameObject* o = m.object.Get();
    if (!o->ActiveSelf()) continue;
    const Vec3 p = o->transform().Position();
    // The margin keeps walkers at the rim from flickering: with MaxDistance 200 they spawn up to
    // 200 m away but are taken back only beyond 210.
    const bool far = Flat(p, centre) > MaxDistance + kTakeBackMargin;
    const bool seen = InView(p);
    bool takeBack = (m.leaving || far) && !seen;
    // A car held at its line is left alone, however long it waits.
    if (const auto* car = o->GetComponent<CarWalker>(); car && !seen && car->StoppedSeconds() > kStuckSeconds &&
                                                         !car->WaitingAtLine())
      takeBack = true;
    if (takeBack) {
      o->SetActive(false);
      m.leaving = false;
    }
  }
  // Fewer wanted than there are: the farthest unseen ones go first.
  for (const bool car : {true, false}) {
    // Zero or negative when there is no surplus, so the loop is skipped; 20 active cars with
    // amount lowered to 15 give 5 rounds.
    int extra = (car ? ActiveCars() - amount : ActivePedestrians() - pedestrianAmount);
    while (extra-- > 0) {
      Member* farthest = nullptr;
      float best = -1;
      for (Member& m : members_) {
        GameObject* o = m.object.Get();
        if (m.car != car || m.leaving || !o->ActiveSelf()) continue;
        const Vec3 p = o->transform().Position();
        if (InView(p)) continue;
        if (const float d = Flat(p, centre); d > best) {
          best = d;
          farthest = &m;
        }
      }
      // All that remain are in view, so the surplus waits for a later frame.
      if (!farthest) break;
      farthest->object->SetActive(false);
    }
  }
}

void TrafficSpawner::Update() {
  TrafficNetwork* network = Runtime::Current().Registered().First<TrafficNetwork>();
  if (!network || !network->Loaded()) return;
  const Vec3 centre = transform().Position();
  // A new MaxDistance (the player's traffic settings) takes effect at once.
  if (!hasCandidates_ || Flat(centre, candidatesAt_) > kRefreshMove || MaxDistance != candidatesWithin_)
    RefreshCandidates(*network, centre);
  // Runs before the counts, so places freed here can be refilled in the same frame.
  Collect(centre);
  int cars = ActiveCars(), people = ActivePedestrians();
  // Each round may add one car and one person, so 4 rounds bring at most 4 of each.
  for (int i = 0; i < spawnsPerFrame; ++i) {
    bool any = false;
    if (cars < amount && SpawnCar(*network, centre)) {
      ++cars;
      any = true;
    }
    if (people < pedestrianAmount && SpawnPedestrian(*network, centre)) {
      ++people;
      any = true;
    }
    if (!any) break;
  }
}

}  // namespace engine
