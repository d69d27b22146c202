#pragma once
// Bullet's discrete world with its islands' constraints solved on several threads.
//
// Islands share no dynamic body, so each can be solved on its own: Bullet's solver gives
// the same numbers for an island whether it is solved alone or batched with others (the
// rows of other islands never touch its bodies, and an island that has settled stays
// settled through extra passes). The step is therefore the same as the single-threaded
// world's, on any number of threads. Islands are grouped into batches of a few; a batch
// is solved by one thread with its own solver. The solver writes a scratch index into
// every kinematic body it meets, and a kinematic body can touch several islands, so
// every island touching a kinematic body goes into one batch.
#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

class StepThreads;

class ParallelIslandWorld final : public btDiscreteDynamicsWorld {
 public:
  // With no `threads`, every island is solved on the stepping thread.
  ParallelIslandWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                      btCollisionConfiguration* configuration, StepThreads& threads);
  ~ParallelIslandWorld() override;

 protected:
  void solveConstraints(btContactSolverInfo& solverInfo) override;

 private:
  struct Batch {
    int firstBody = 0, bodies = 0;
    int firstManifold = 0, manifolds = 0;
    int firstConstraint = 0, constraints = 0;
  };
  // Islands' bodies, contact sets and joints, gathered while Bullet walks the islands.
  struct Gathered {
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;
    std::vector<Batch> batches;
    void Clear();
    // Appends an island; starts a new batch once the open one holds enough rows.
    void Add(btCollisionObject** islandBodies, int bodyCount, btPersistentManifold** islandManifolds,
             int manifoldCount, btTypedConstraint** islandConstraints, int constraintCount, bool split);
  };
  class IslandGatherer;

  // Solves batch `item`: the kinematic batches first, then the free ones.
  void SolveBatch(int item, btConstraintSolver& solver, const btContactSolverInfo& info);

  StepThreads& threads_;
  std::vector<std::unique_ptr<btConstraintSolver>> laneSolvers_;
  // Islands touching a kinematic body, in one batch; the others, in batches of a few.
  Gathered kinematic_;
  Gathered free_;
};

}  // namespace engine
