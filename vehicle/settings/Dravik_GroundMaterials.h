#pragma once
// The surfaces a wheel can stand on, each named by the physic material of the ground's
// collider (or by a terrain texture layer), with the tyre grip and wheel damping it gives,
// the dust it throws up while the tyres slide and the sound they make. Loaded once from the
// resource "Dravik Assets/Dravik_GroundMaterials" and shared; entry 0 is the surface of
// any ground not in the list.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicMaterial.h"

namespace game {

struct GroundMaterialFrictions {
  engine::AssetRef<engine::PhysicMaterial> groundMaterial;
  // Factors on the tyre's own stiffness, so each car keeps its tuning and a surface of 1
  // leaves it as it is.
  float forwardStiffness = 1.f;
  float sidewaysStiffness = 1.f;
  float slip = 0.25f;  // total tyre slip above which the surface's particles fly
  float damp = 0.f;    // N·m·s/rad, drag on the wheel's spin added to its own (soft ground)
  engine::Ref<engine::GameObject> groundParticles;  // template, may be none
  engine::AssetRef<engine::AudioClip> groundSound;  // the tyres sliding on it
  void Fields(engine::FieldVisitor& v);
};

class Dravik_GroundMaterials final : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "Dravik Assets/Dravik_GroundMaterials";

  const char* AssetKind() const override { return "Dravik_GroundMaterials"; }
  void Fields(engine::FieldVisitor& v) override;

  // The running game's instance: loaded on first use; none (reported once) when the
  // resource is missing or is not a ground-materials asset.
  static Dravik_GroundMaterials* Instance();
  // Replaces the shared instance; none makes the next Instance() load the resource again.
  static void SetInstance(std::shared_ptr<Dravik_GroundMaterials> materials);

  std::vector<GroundMaterialFrictions> frictions;
  // Terrain texture layer n is surface n where the terrain's collider has this material.
  bool useTerrainSplatMapForGroundFrictions = false;
  engine::AssetRef<engine::PhysicMaterial> terrainPhysicMaterial;
};

}  // namespace game
