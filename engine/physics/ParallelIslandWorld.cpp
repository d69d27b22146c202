/*
 * Solves a step's constraints in three stages: the joints are copied and sorted by island,
 * Bullet's island walk hands each island to a gatherer that copies its pointers into one of two
 * flat stores, and the batches cut from those stores are solved in a loop or across the pool.
 * Gathering must end before solving begins, because a batch is a set of index ranges into vectors
 * that can still grow and move while islands are added. The solvers then read the stores through
 * those ranges, each lane with a solver of its own.
 */
#include "engine/physics/ParallelIslandWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <algorithm>

#include "engine/core/TaskPool.h"
#include "engine/physics/StepThreads.h"

namespace engine {

namespace {

// Rows (manifolds and joints) a batch gathers before the next island opens a new one:
// enough to keep a thread's solver call worth its setup, few enough to share out.
constexpr int kBatchRows = 24;
// Fewer rows than this, in islands free of kinematic bodies, are solved on the stepping
// thread: waking the others would cost more than it saves.
constexpr int kParallelRows = 96;

// Bullet gives static and kinematic bodies a negative tag, so a joint from a static A to a body
// tagged 7 belongs to island 7. When both tags are negative the result is negative too, and the
// joint sorts ahead of every real island.
int IslandOf(const btTypedConstraint* c) {
  const int a = c->getRigidBodyA().getIslandTag();
  return a >= 0 ? a : c->getRigidBodyB().getIslandTag();
}

// The order Bullet's own world sorts joints in, so each island's joints keep their order.
struct ByIsland {
  bool operator()(const btTypedConstraint* l, const btTypedConstraint* r) const { return IslandOf(l) < IslandOf(r); }
};

// Joints are checked as well as contact sets, since a joint can tie an island to a kinematic body
// that nothing in it touches.
bool TouchesKinematic(btPersistentManifold** manifolds, int manifoldCount, btTypedConstraint** constraints,
                      int constraintCount) {
  for (int i = 0; i < manifoldCount; ++i)
    if (manifolds[i]->getBody0()->isKinematicObject() || manifolds[i]->getBody1()->isKinematicObject()) return true;
  for (int i = 0; i < constraintCount; ++i)
    if (constraints[i]->getRigidBodyA().isKinematicObject() || constraints[i]->getRigidBodyB().isKinematicObject())
      return true;
  return false;
}

}  // namespace

class ParallelIslandWorld::IslandGatherer final : public btSimulationIslandManager::IslandCallback {
 public:
  IslandGatherer(btAlignedObjectArray<btTypedConstraint*>& sorted, Gathered& kinematic, Gathered& free)
      : sorted_(sorted), kinematic_(kinematic), free_(free) {}

  void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                     int islandId) override {
    // The array may not be indexed when empty. Null for both ends gives an empty range, and so no
    // joints.
    btTypedConstraint** begin = sorted_.size() ? &sorted_[0] : nullptr;
    btTypedConstraint** end = begin + sorted_.size();
    btTypedConstraint** first = begin;
    int constraintCount = 0;
    // Bullet passes a negative id when island splitting is off and everything comes in one call.
    // All joints then go along, and the lot is treated as kinematic so that it stays in one batch.
    if (islandId < 0) {
      constraintCount = sorted_.size();
    } else {
      // Works only because the list was sorted by the same IslandOf value. With tags -1, 3, 3, 7,
      // island 3 gets the two joints starting at index 1.
      auto [lo, hi] = std::equal_range(begin, end, islandId, Compare{});
      first = lo;
      constraintCount = static_cast<int>(hi - lo);
    }
    const bool kinematic = islandId < 0 || TouchesKinematic(manifolds, manifoldCount, first, constraintCount);
    (kinematic ? kinematic_ : free_)
        .Add(bodies, bodyCount, manifolds, manifoldCount, first, constraintCount, !kinematic);
  }

 private:
  // The binary search compares joint with id and id with joint, so both argument orders are
  // needed.
  struct Compare {
    bool operator()(const btTypedConstraint* c, int island) const { return IslandOf(c) < island; }
    bool operator()(int island, const btTypedConstraint* c) const { return island < IslandOf(c); }
  };
  btAlignedObjectArray<btTypedConstraint*>& sorted_;
  Gathered& kinematic_;
  Gathered& free_;
};

// The four lists are emptied together because batches index the other three. Their capacity stays,
// so later steps seldom allocate.
void ParallelIslandWorld::Gathered::Clear() {
  bodies.clear();
  manifolds.clear();
  constraints.clear();
  batches.clear();
}

void ParallelIslandWorld::Gathered::Add(btCollisionObject** islandBodies, int bodyCount,
                                        btPersistentManifold** islandManifolds, int manifoldCount,
                                        btTypedConstraint** islandConstraints, int constraintCount, bool split) {
  // The size is tested before the island is added, so an island is never divided and a batch may
  // pass the limit. Islands of 10, 10, 10 and 5 rows give one batch of 30 and a second of 5.
  // Without `split`, everything lands in the first batch.
  if (batches.empty() || (split && batches.back().manifolds + batches.back().constraints >= kBatchRows))
    batches.push_back({static_cast<int>(bodies.size()), 0, static_cast<int>(manifolds.size()), 0,
                       static_cast<int>(constraints.size()), 0});
  Batch& b = batches.back();
  bodies.insert(bodies.end(), islandBodies, islandBodies + bodyCount);
  manifolds.insert(manifolds.end(), islandManifolds, islandManifolds + manifoldCount);
  constraints.insert(constraints.end(), islandConstraints, islandConstraints + constraintCount);
  b.bodies += bodyCount;
  b.manifolds += manifoldCount;
  b.constraints += constraintCount;
}

ParallelIslandWorld::ParallelIslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                         btConstraintSolver* solver, btCollisionConfiguration* configuration,
                                         StepThreads& threads)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), threads_(threads) {}

// Defaulted here, where the solver's header is included, so that the lane solvers are destroyed
// with a complete type.
ParallelIslandWorld::~ParallelIslandWorld() = default;

// With one kinematic batch and three free ones, item 0 is the kinematic batch and item 3 is free
// batch 2.
void ParallelIslandWorld::SolveBatch(int item, btConstraintSolver& solver, const btContactSolverInfo& info) {
  const int kinematicBatches = static_cast<int>(kinematic_.batches.size());
  Gathered& from = item < kinematicBatches ? kinematic_ : free_;
  const Batch& b = from.batches[static_cast<size_t>(item < kinematicBatches ? item : item - kinematicBatches)];
  solver.solveGroup(from.bodies.data() + b.firstBody, b.bodies, from.manifolds.data() + b.firstManifold, b.manifolds,
                    from.constraints.data() + b.firstConstraint, b.constraints, info, m_debugDrawer, m_dispatcher1);
}

void ParallelIslandWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  // The sort works on a copy, which leaves the world's own joint list in its order.
  m_sortedConstraints.resize(m_constraints.size());
  for (int i = 0; i < m_constraints.size(); ++i) m_sortedConstraints[i] = m_constraints[i];
  m_sortedConstraints.quickSort(ByIsland());
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), m_dispatcher1->getNumManifolds());

  kinematic_.Clear();
  free_.Clear();
  IslandGatherer gatherer(m_sortedConstraints, kinematic_, free_);
  m_islandManager->buildAndProcessIslands(m_dispatcher1, this, &gatherer);

  const int batches = static_cast<int>(kinematic_.batches.size() + free_.batches.size());
  const size_t freeRows = free_.manifolds.size() + free_.constraints.size();
  // The plain loop also serves when there are fewer than two free batches, as nothing could be
  // shared out. Kinematic rows don't count here: they form one batch, which one thread solves
  // whatever its size.
  if (threads_.Count() == 0 || free_.batches.size() < 2 || freeRows < kParallelRows) {
    for (int item = 0; item < batches; ++item) SolveBatch(item, *m_constraintSolver, solverInfo);
  } else {
    TaskPool& pool = threads_.Pool();
    // Solvers are made before the run, so the vector doesn't change while lanes read it, and are
    // kept for later steps. Lane 0 uses the world's own solver and lane 3 uses laneSolvers_[2].
    while (static_cast<int>(laneSolvers_.size()) < pool.Threads())
      laneSolvers_.push_back(std::make_unique<btSequentialImpulseConstraintSolver>());
    pool.Run(batches, [&](int item, int lane) {
      SolveBatch(item, lane == 0 ? *m_constraintSolver : *laneSolvers_[static_cast<size_t>(lane - 1)], solverInfo);
    });
  }
  m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace engine
