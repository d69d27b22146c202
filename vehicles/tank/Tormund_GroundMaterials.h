#pragma once
// The surfaces a road wheel can stand on, each named by the physic material of the ground's
// collider (or by a terrain texture layer), with the grip and spin damping it gives. Loaded
// once from "Tormund Assets/Tormund_GroundMaterials" and shared.
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicMaterial.h"

namespace game {

struct TankGroundFrictions {
  engine::AssetRef<engine::PhysicMaterial> groundMaterial;
  float forwardStiffness = 1.f;
  float sidewaysStiffness = 1.f;
  float slip = 0.25f;
  float minimumDamp = 1.f;  // N·m·s/rad, at full gas
  float maximumDamp = 1.f;  // N·m·s/rad, off the gas
  engine::Ref<engine::GameObject> groundParticles;  // template, may be none
  void Fields(engine::FieldVisitor& v);
};

class Tormund_GroundMaterials final : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "Tormund Assets/Tormund_GroundMaterials";

  const char* AssetKind() const override { return "Tormund_GroundMaterials"; }
  void Fields(engine::FieldVisitor& v) override;

  // The running game's instance: loaded on first use; none (reported once) when missing.
  static Tormund_GroundMaterials* Instance();
  static void SetInstance(std::shared_ptr<Tormund_GroundMaterials> materials);

  std::vector<TankGroundFrictions> frictions;
  bool useTerrainSplatMapForGroundFrictions = false;
  engine::AssetRef<engine::PhysicMaterial> terrainPhysicMaterial;
  std::vector<int> terrainSplatMapIndex;  // terrain layer i → entry terrainSplatMapIndex[i]
};

}  // namespace game
