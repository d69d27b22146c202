/*
 * Supplies the shared table of ground surfaces, held by a system of the current runtime. The first
 * Instance call loads it from the resource unless SetInstance has already put one in place, and
 * the two Fields methods pass the table and its entries to a visitor.
 */
#include "vehicle/settings/Dravik_GroundMaterials.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace game {
namespace {

// The run's one instance, kept by the runtime so a later runtime loads it again.
class SharedGroundMaterials final : public engine::System {
 public:
  Dravik_GroundMaterials* Get() {
    // After a failed load attempted_ stays true, so the error is logged once and later calls
    // return null until Set clears the mark.
    if (!instance_ && !attempted_) {
      attempted_ = true;
      // Surfaces refer to physic materials, so both asset types are registered before the load.
      engine::Resources::RegisterType<engine::PhysicMaterial>();
      engine::Resources::RegisterType<Dravik_GroundMaterials>();
      instance_ = engine::Resources::Load<Dravik_GroundMaterials>(Dravik_GroundMaterials::kResourcePath);
      if (!instance_) {
        engine::Log::Error(engine::Str("Ground materials \"", Dravik_GroundMaterials::kResourcePath,
                                       "\" could not be loaded; wheels keep their own grip"));
      }
    }
    return instance_.get();
  }
  void Set(std::shared_ptr<Dravik_GroundMaterials> materials) {
    instance_ = std::move(materials);
    // Clearing the mark matters when null is passed: the next Get then loads the resource again.
    // With a real table, instance_ alone keeps Get from loading.
    attempted_ = false;
  }

 private:
  std::shared_ptr<Dravik_GroundMaterials> instance_;
  bool attempted_ = false;
};

}  // namespace

void GroundMaterialFrictions::Fields(engine::FieldVisitor& v) {
  FIELD(v, groundMaterial);
  FIELD(v, forwardStiffness);
  FIELD(v, sidewaysStiffness);
  FIELD(v, slip);
  FIELD(v, damp);
  FIELD(v, groundParticles);
  FIELD(v, groundSound);
}

void Dravik_GroundMaterials::Fields(engine::FieldVisitor& v) {
  FIELD(v, frictions);
  FIELD(v, useTerrainSplatMapForGroundFrictions);
  FIELD(v, terrainPhysicMaterial);
}

Dravik_GroundMaterials* Dravik_GroundMaterials::Instance() {
  return engine::Runtime::Current().GetSystem<SharedGroundMaterials>().Get();
}

void Dravik_GroundMaterials::SetInstance(std::shared_ptr<Dravik_GroundMaterials> materials) {
  engine::Runtime::Current().GetSystem<SharedGroundMaterials>().Set(std::move(materials));
}

}  // namespace game
