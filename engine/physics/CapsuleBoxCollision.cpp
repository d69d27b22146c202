#include "engine/physics/CapsuleBoxCollision.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace engine {
namespace {

// Bullet's pool hands out blocks the size of its largest algorithm, without checking.
static_assert(sizeof(CapsuleBoxCollision) <= sizeof(btConvexConvexAlgorithm));

// Below this gap between the segment and the box's core the normal is no longer defined well.
constexpr btScalar kTouching = btScalar(1e-3);

btVector3 Clamped(const btVector3& p, const btVector3& half) {
  return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
          std::clamp(p.z(), -half.z(), half.z())};
}

// The parameters in [0, 1], in order, where the segment a + t·d crosses the plane of a face
// of the box [-half, half], with its two ends. Between two of them the squared distance to
// the box is one quadratic.
int Cuts(const btVector3& a, const btVector3& d, const btVector3& half, btScalar (&cuts)[8]) {
  int n = 0;
  cuts[n++] = 0;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (const btScalar plane : {-half[i], half[i]}) {
      const btScalar t = (plane - a[i]) / d[i];
      if (!(t > 0 && t < 1)) continue;
      int k = n++;
      for (; cuts[k - 1] > t; --k) cuts[k] = cuts[k - 1];
      cuts[k] = t;
    }
  }
  cuts[n++] = 1;
  return n;
}

// The parameter of the segment's point nearest to the box. The squared distance is convex:
// the least of the pieces' minima is exact.
btScalar Nearest(const btVector3& a, const btVector3& d, const btVector3& half, const btScalar* cuts, int n) {
  btScalar best = 0;
  btScalar bestDistance = std::numeric_limits<btScalar>::max();
  for (int k = 0; k + 1 < n; ++k) {
    const btScalar lo = cuts[k], hi = cuts[k + 1];
    const btVector3 mid = a + d * ((lo + hi) / 2);
    // On this piece each coordinate outside the box pulls towards its face's plane.
    btScalar curve = 0, slope = 0;
    for (int i = 0; i < 3; ++i) {
      if (mid[i] > half[i] || mid[i] < -half[i]) {
        const btScalar plane = mid[i] > half[i] ? half[i] : -half[i];
        curve += d[i] * d[i];
        slope += (a[i] - plane) * d[i];
      }
    }
    const btScalar t = curve > 0 ? std::clamp(-slope / curve, lo, hi) : lo;
    const btVector3 p = a + d * t;
    const btScalar distance = (p - Clamped(p, half)).length2();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = t;
    }
  }
  return best;
}

}  // namespace

CapsuleBoxCollision::CreateFunc::CreateFunc(btCollisionAlgorithmCreateFunc* general, bool boxFirst)
    : general(general) {
  m_swapped = boxFirst;
}

btCollisionAlgorithm* CapsuleBoxCollision::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxCollision));
  return new (memory) CapsuleBoxCollision(info, body0, body1, general, m_swapped);
}

CapsuleBoxCollision::CapsuleBoxCollision(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1,
                                         btCollisionAlgorithmCreateFunc* general, bool boxFirst)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      manifold_(info.m_manifold),
      boxFirst_(boxFirst),
      generalFunc_(general) {}

CapsuleBoxCollision::~CapsuleBoxCollision() {
  if (general_ != nullptr) {
    general_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(general_);
  }
  if (ownManifold_) m_dispatcher->releaseManifold(manifold_);
}

void CapsuleBoxCollision::EnsureManifold(const btCollisionObject* body0, const btCollisionObject* body1) {
  if (manifold_ != nullptr) return;
  manifold_ = m_dispatcher->getNewManifold(body0, body1);
  ownManifold_ = true;
}

btCollisionAlgorithm& CapsuleBoxCollision::General(const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) {
  if (general_ == nullptr) {
    EnsureManifold(body0->getCollisionObject(), body1->getCollisionObject());
    btCollisionAlgorithmConstructionInfo info(m_dispatcher, 0);
    info.m_manifold = manifold_;
    general_ = generalFunc_->CreateCollisionAlgorithm(info, body0, body1);
  }
  return *general_;
}

void CapsuleBoxCollision::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
  EnsureManifold(body0->getCollisionObject(), body1->getCollisionObject());
  result->setPersistentManifold(manifold_);
  const btCollisionObjectWrapper* capsuleSide = boxFirst_ ? body1 : body0;
  const btCollisionObjectWrapper* boxSide = boxFirst_ ? body0 : body1;
  const auto* capsule = static_cast<const btCapsuleShape*>(capsuleSide->getCollisionShape());
  const auto* box = static_cast<const btBoxShape*>(boxSide->getCollisionShape());
  const btTransform& boxPose = boxSide->getWorldTransform();
  const btTransform& capsulePose = capsuleSide->getWorldTransform();

  // The segment from one end of the capsule's core to the other, in the box's frame.
  const btVector3 halfAxis =
      capsulePose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight() * boxPose.getBasis();
  const btVector3 start = boxPose.invXform(capsulePose.getOrigin()) - halfAxis;
  const btVector3 span = halfAxis * 2;
  const btVector3 half = box->getHalfExtentsWithoutMargin();
  const btScalar reach = capsule->getRadius() + box->getMargin();
  const btScalar threshold = manifold_->getContactBreakingThreshold();

  btScalar cuts[8];
  const int cutCount = Cuts(start, span, half, cuts);
  const btScalar nearest = Nearest(start, span, half, cuts, cutCount);
  const auto contact = [&](btScalar t) {
    const btVector3 onSegment = start + span * t;
    const btVector3 onCore = Clamped(onSegment, half);
    const btVector3 gap = onSegment - onCore;
    const btScalar distance = gap.length();
    const btScalar depth = distance - reach;
    if (depth > threshold) return;
    const btVector3 normal = boxPose.getBasis() * (gap / distance);
    const btVector3 onBox = boxPose(onCore) + normal * box->getMargin();
    // The point and normal are given on the manifold's second body.
    if (manifold_->getBody0() == capsuleSide->getCollisionObject())
      result->addContactPoint(normal, onBox, depth);
    else
      result->addContactPoint(-normal, onBox + normal * depth, depth);
  };

  const btVector3 onSegment = start + span * nearest;
  if ((onSegment - Clamped(onSegment, half)).length2() <= kTouching * kTouching) {
    General(body0, body1).processCollision(body0, body1, dispatchInfo, result);
  } else {
    contact(nearest);
    // The ends and where the segment passes over an edge bound the stretch that lies on a
    // face. Closer to a point already given than this, a contact would only replace it.
    const btScalar apart = threshold / std::max(span.length(), threshold);
    btScalar given = nearest;
    for (int k = 0; k < cutCount; ++k) {
      if (std::abs(cuts[k] - nearest) <= apart || std::abs(cuts[k] - given) <= apart) continue;
      contact(cuts[k]);
      given = cuts[k];
    }
  }
  if (ownManifold_ && manifold_->getNumContacts() > 0) result->refreshContactPoints();
}

// The world's continuous detection sweeps shapes itself and never asks.
btScalar CapsuleBoxCollision::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                                    btManifoldResult*) {
  return 1;
}

void CapsuleBoxCollision::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold_ != nullptr && ownManifold_) manifolds.push_back(manifold_);
}

}  // namespace engine
