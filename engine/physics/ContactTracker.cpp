/*
 * Follows pairs of colliders from step to step by mark and sweep. Collect marks every known pair
 * unseen, walks the contact points to mark pairs seen and queue Enter or Stay, then turns the
 * pairs still unseen into Exit events and erases them. The two maps last between calls, while both
 * event lists are emptied at the start of each Collect, so events must be taken before the next
 * one.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Contacts this close count as touching, so resting bodies do not flicker in and out.
constexpr float kTouchDistance = 0.01f;

}  // namespace

void ContactTracker::Collect(btCollisionDispatcher& dispatcher, const PhysicsWorld& world,
                             const VelocityAt& velocityAt, const Heard& heard) {
  for (auto& [pair, seen] : triggerPairs_) seen = false;
  for (auto& [pair, touching] : contactPairs_) touching.seen = false;
  triggers_.clear();
  contacts_.clear();

  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    // One body without contact response makes the whole manifold a trigger overlap, which yields
    // no contact event.
    const bool trigger = !manifold->getBody0()->hasContactResponse() || !manifold->getBody1()->hasContactResponse();
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() > (trigger ? 0.f : kTouchDistance)) continue;
      // The contact-added callback wrote the two colliders' ids into the indices.
      Collider* c0 = world.ColliderById(pt.m_index0);
      Collider* c1 = world.ColliderById(pt.m_index1);
      if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
      // Ordering the ids gives a pair one key whichever way Bullet holds it: ids 7 and 3 become
      // {3, 7} with swap set, and the normal, colliders and velocity below are turned round to
      // match.
      const bool swap = pt.m_index0 > pt.m_index1;
      const ColliderPair key = swap ? ColliderPair{pt.m_index1, pt.m_index0} : ColliderPair{pt.m_index0, pt.m_index1};
      if (trigger) {
        // A pair's further points find the value already true and add nothing, so it gets one
        // event per step.
        auto [it, added] = triggerPairs_.try_emplace(key, true);
        if (added) {
          triggers_.push_back({key, TriggerPhase::Enter});
        } else if (!it->second) {
          it->second = true;
          triggers_.push_back({key, TriggerPhase::Stay});
        }
        continue;
      }
      auto [it, added] = contactPairs_.try_emplace(key);
      Touching& touching = it->second;
      if (!touching.seen) {
        touching.seen = true;
        touching.event = kUnheard;
        if (heard(*c0) || heard(*c1)) {
          // An index stays valid when contacts_ grows and reallocates; a pointer would not.
          touching.event = contacts_.size();
          ContactEvent event;
          event.pair = key;
          event.phase = added ? ContactPhase::Enter : ContactPhase::Stay;
          contacts_.push_back(std::move(event));
        }
      }
      if (touching.event == kUnheard) continue;
      ContactEvent& event = contacts_[touching.event];
      // Bullet's normal points from body 1 to body 0; the pair's from b to a.
      const Vec3 normal = bullet::FromBt(pt.m_normalWorldOnB) * (swap ? -1.f : 1.f);
      const Vec3 point = (bullet::FromBt(pt.getPositionWorldOnA()) + bullet::FromBt(pt.getPositionWorldOnB())) * 0.5f;
      ContactPoint cp;
      cp.point = point;
      cp.normal = normal;
      cp.separation = pt.getDistance();
      cp.thisCollider = swap ? c1 : c0;
      cp.otherCollider = swap ? c0 : c1;
      // The first accepted point alone sets the impact velocity, while impulses add up over all
      // the pair's points.
      if (event.points.empty()) {
        const Vec3 v0 = velocityAt(*c0, point);
        const Vec3 v1 = velocityAt(*c1, point);
        event.relativeVelocity = swap ? v0 - v1 : v1 - v0;
      }
      event.impulse += normal * pt.getAppliedImpulse();
      event.points.push_back(cp);
    }
  }
  for (auto it = triggerPairs_.begin(); it != triggerPairs_.end();) {
    if (it->second) {
      ++it;
    } else {
      triggers_.push_back({it->first, TriggerPhase::Exit});
      // erase returns the next entry, so the loop must not advance again.
      it = triggerPairs_.erase(it);
    }
  }
  for (auto it = contactPairs_.begin(); it != contactPairs_.end();) {
    if (it->second.seen) {
      ++it;
    } else {
      ContactEvent event;
      event.pair = it->first;
      event.phase = ContactPhase::Exit;
      contacts_.push_back(std::move(event));
      it = contactPairs_.erase(it);
    }
  }
}

// Events already queued for the collider stay in the lists.
void ContactTracker::Forget(int colliderId) {
  const auto involves = [colliderId](const auto& entry) {
    return entry.first.a == colliderId || entry.first.b == colliderId;
  };
  std::erase_if(triggerPairs_, involves);
  std::erase_if(contactPairs_, involves);
}

}  // namespace engine
