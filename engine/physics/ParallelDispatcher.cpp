#include "engine/physics/ParallelDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "engine/physics/StepThreads.h"

namespace engine {

namespace {

// Fewer pairs than this are tested on the stepping thread.
constexpr int kParallelPairs = 128;
// Pairs one thread takes at a time.
constexpr int kPairsPerItem = 16;

// The pair the calling thread is testing, and how many makes and frees it has logged.
struct PairInHand {
  int pair = 0;
  int order = 0;
};
thread_local PairInHand inHand;

}  // namespace

ParallelDispatcher::ParallelDispatcher(btCollisionConfiguration* configuration, StepThreads& threads)
    : btCollisionDispatcher(configuration), threads_(threads) {}

void ParallelDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                                   btDispatcher* dispatcher) {
  btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
  const int count = pairs.size();
  if (threads_.Count() == 0 || count < kParallelPairs || info.m_deterministicOverlappingPairs) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
    return;
  }
  // Sets are only appended while the pairs are tested (frees wait), so the list's first
  // `kept` entries stay the list as it stood.
  const int kept = m_manifoldsPtr.size();
  events_.clear();
  parallel_ = true;
  const btNearCallback test = getNearCallback();
  threads_.Pool().Run((count + kPairsPerItem - 1) / kPairsPerItem, [&](int item, int) {
    const int end = std::min(count, (item + 1) * kPairsPerItem);
    for (int i = item * kPairsPerItem; i < end; ++i) {
      inHand = {i, 0};
      test(pairs[i], *this, info);
    }
  });
  parallel_ = false;
  if (!events_.empty()) Settle(kept);
}

void ParallelDispatcher::Settle(int kept) {
  std::vector<btPersistentManifold*> order(&m_manifoldsPtr[0], &m_manifoldsPtr[0] + kept);
  std::sort(events_.begin(), events_.end(),
            [](const Event& a, const Event& b) { return a.pair != b.pair ? a.pair < b.pair : a.order < b.order; });
  // Replays the makes and frees on the list as it stood, as one thread would have done
  // them: a new set goes at the end, a freed one swaps with the last.
  for (const Event& e : events_) {
    if (e.made) {
      e.manifold->m_index1a = static_cast<int>(order.size());
      order.push_back(e.manifold);
    } else {
      const int at = e.manifold->m_index1a;
      std::swap(order[static_cast<size_t>(at)], order.back());
      order[static_cast<size_t>(at)]->m_index1a = at;
      order.pop_back();
    }
  }
  // The released sets go after the others, so freeing each from the end keeps that order.
  std::vector<btPersistentManifold*> freed;
  for (const Event& e : events_)
    if (!e.made) freed.push_back(e.manifold);
  m_manifoldsPtr.resize(0);
  for (btPersistentManifold* m : order) {
    m->m_index1a = m_manifoldsPtr.size();
    m_manifoldsPtr.push_back(m);
  }
  for (btPersistentManifold* m : freed) {
    m->m_index1a = m_manifoldsPtr.size();
    m_manifoldsPtr.push_back(m);
  }
  for (auto it = freed.rbegin(); it != freed.rend(); ++it) btCollisionDispatcher::releaseManifold(*it);
  events_.clear();
}

btPersistentManifold* ParallelDispatcher::getNewManifold(const btCollisionObject* body0,
                                                         const btCollisionObject* body1) {
  if (!parallel_) return btCollisionDispatcher::getNewManifold(body0, body1);
  std::lock_guard lock(mutex_);
  btPersistentManifold* m = btCollisionDispatcher::getNewManifold(body0, body1);
  events_.push_back({inHand.pair, inHand.order++, true, m});
  return m;
}

void ParallelDispatcher::releaseManifold(btPersistentManifold* manifold) {
  if (!parallel_) {
    btCollisionDispatcher::releaseManifold(manifold);
    return;
  }
  std::lock_guard lock(mutex_);
  events_.push_back({inHand.pair, inHand.order++, false, manifold});
}

void* ParallelDispatcher::allocateCollisionAlgorithm(int size) {
  if (!parallel_) return btCollisionDispatcher::allocateCollisionAlgorithm(size);
  std::lock_guard lock(mutex_);
  return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void ParallelDispatcher::freeCollisionAlgorithm(void* ptr) {
  if (!parallel_) {
    btCollisionDispatcher::freeCollisionAlgorithm(ptr);
    return;
  }
  std::lock_guard lock(mutex_);
  btCollisionDispatcher::freeCollisionAlgorithm(ptr);
}

}  // namespace engine
