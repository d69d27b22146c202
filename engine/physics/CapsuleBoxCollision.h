#pragma once
// Contacts of a capsule with a box, in place of Bullet's general convex test for the pair.
// The shapes are taken as Bullet sees them: the capsule's core segment with its radius,
// the box's core with its margin rounding it. The main contact joins the nearest points of
// the segment and the box's core. The segment's ends, and the points where it passes over
// an edge, add their own contacts when they are near too: a capsule lying on a face, or
// across its edge, rests on two points from the first step. Where the segment reaches the
// box's core (deep penetration) the pair goes to Bullet's general algorithm, which shares
// the manifold.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btPersistentManifold;

namespace engine {

class CapsuleBoxCollision : public btActivatingCollisionAlgorithm {
 public:
  // Registered for (capsule, box) and, with `boxFirst`, for (box, capsule); `general` is
  // what the collision configuration gives for the pair.
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    CreateFunc(btCollisionAlgorithmCreateFunc* general, bool boxFirst);
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;

    btCollisionAlgorithmCreateFunc* general;
  };

  CapsuleBoxCollision(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1, btCollisionAlgorithmCreateFunc* general, bool boxFirst);
  ~CapsuleBoxCollision() override;
  CapsuleBoxCollision(const CapsuleBoxCollision&) = delete;
  CapsuleBoxCollision& operator=(const CapsuleBoxCollision&) = delete;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                 const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  void EnsureManifold(const btCollisionObject* body0, const btCollisionObject* body1);
  btCollisionAlgorithm& General(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1);

  btPersistentManifold* manifold_ = nullptr;
  bool ownManifold_ = false;
  bool boxFirst_;
  btCollisionAlgorithmCreateFunc* generalFunc_;
  // Created at the first deep penetration.
  btCollisionAlgorithm* general_ = nullptr;
};

}  // namespace engine
