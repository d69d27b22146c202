#pragma once
// Bullet's collision dispatcher with the step's pairs tested on several threads.
//
// Each pair's test touches only that pair's algorithm and contact sets, except where the
// library makes or frees a contact set or an algorithm: those go one thread at a time.
// The list of contact sets is what later stages walk in order (islands, solver rows,
// contact events), and threads would append to it in any order; so each pair's makes and
// frees are logged, and once every pair is done the list is rebuilt in the order one
// thread walking the pairs would have left it. Frees wait until then, so no two sets in
// the log share an address.
#include <cstdint>
#include <mutex>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class StepThreads;

class ParallelDispatcher final : public btCollisionDispatcher {
 public:
  ParallelDispatcher(btCollisionConfiguration* configuration, StepThreads& threads);

  void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;
  btPersistentManifold* getNewManifold(const btCollisionObject* body0, const btCollisionObject* body1) override;
  void releaseManifold(btPersistentManifold* manifold) override;
  void* allocateCollisionAlgorithm(int size) override;
  void freeCollisionAlgorithm(void* ptr) override;

 private:
  struct Event {
    int pair;
    int order;  // within the pair
    bool made;
    btPersistentManifold* manifold;
  };
  // Puts the contact sets in one thread's order and frees those released; the list's
  // first `kept` sets are those that stood before the pairs were tested.
  void Settle(int kept);

  StepThreads& threads_;
  std::mutex mutex_;
  bool parallel_ = false;
  std::vector<Event> events_;
};

}  // namespace engine
