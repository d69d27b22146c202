#pragma once
// How a bullet, a rocket, a tank shell's blast or a fist reaches whatever it strikes. Anything that can be hurt
// or broken (people, policemen, cars, props, the tank) is a component that also derives
// from DamageReceiver; a hit calls every receiver on the struck object. The receiver
// decides what the hit does to it: a car may shrug off a fist, a policeman may die of one
// bullet.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

struct DamageHit {
  // A shell's blast wrecks or kills at once whatever it reaches.
  enum class Kind { Bullet, Rocket, Fist, Shell };
  Kind kind = Kind::Bullet;
  engine::Vec3 point{0.f};      // where it struck (world)
  engine::Vec3 direction{0.f};  // unit, the way it travelled
  // The bullet, the hand or the shell; valid during the call only.
  engine::GameObject* source = nullptr;
};

class DamageReceiver {
 public:
  virtual ~DamageReceiver() = default;
  virtual void ReceiveHit(const DamageHit& hit) = 0;
  // People take hits without marks: no impact effect, no bullet hole on them.
  virtual bool LeavesMarks() const { return true; }
};

struct HitDelivery {
  int receivers = 0;  // how many were called
  bool marks = true;  // false when one of them takes no marks
};

// Calls every receiver on the struck collider's object, or, when it has none, on the
// object of the body the collider belongs to.
HitDelivery DeliverHit(engine::GameObject& struck, const DamageHit& hit);

}  // namespace game
