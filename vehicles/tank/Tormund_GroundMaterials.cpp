/*
 * Keeps one shared surface table in a runtime system, which the static accessors reach through the
 * current Runtime. The first request loads it from resources unless SetInstance has supplied one.
 */
#include "vehicles/tank/Tormund_GroundMaterials.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace game {
namespace {

class SharedTankGround final : public engine::System {
 public:
  Tormund_GroundMaterials* Get() {
    if (!instance_ && !attempted_) {
      // Marked before loading so a failed load is neither retried nor logged again on later calls.
      attempted_ = true;
      // Both types are registered before the load, which has to create the table and the physic
      // materials it refers to.
      engine::Resources::RegisterType<engine::PhysicMaterial>();
      engine::Resources::RegisterType<Tormund_GroundMaterials>();
      instance_ = engine::Resources::Load<Tormund_GroundMaterials>(Tormund_GroundMaterials::kResourcePath);
      if (!instance_) {
        engine::Log::Error(engine::Str("Tank ground materials \"", Tormund_GroundMaterials::kResourcePath,
                                       "\" could not be loaded; road wheels keep their own grip"));
      }
    }
    // The system keeps ownership; replacing the table through Set may leave this pointer dangling.
    return instance_.get();
  }
  void Set(std::shared_ptr<Tormund_GroundMaterials> materials) {
    instance_ = std::move(materials);
    // Setting null therefore makes the next Get load from resources again.
    attempted_ = false;
  }

 private:
  std::shared_ptr<Tormund_GroundMaterials> instance_;
  bool attempted_ = false;
};

}  // namespace

void TankGroundFrictions::Fields(engine::FieldVisitor& v) {
  FIELD(v, groundMaterial);
  FIELD(v, forwardStiffness);
  FIELD(v, sidewaysStiffness);
  FIELD(v, slip);
  FIELD(v, minimumDamp);
  FIELD(v, maximumDamp);
  FIELD(v, groundParticles);
}

void Tormund_GroundMaterials::Fields(engine::FieldVisitor& v) {
  FIELD(v, frictions);
  FIELD(v, useTerrainSplatMapForGroundFrictions);
  FIELD(v, terrainPhysicMaterial);
  FIELD(v, terrainSplatMapIndex);
}

Tormund_GroundMaterials* Tormund_GroundMaterials::Instance() {
  return engine::Runtime::Current().GetSystem<SharedTankGround>().Get();
}

void Tormund_GroundMaterials::SetInstance(std::shared_ptr<Tormund_GroundMaterials> materials) {
  engine::Runtime::Current().GetSystem<SharedTankGround>().Set(std::move(materials));
}

}  // namespace game
