#pragma once
// A static height-field collider from TerrainData; its object sits at the terrain's
// minimum corner (the object's scale is not applied; the size comes from the data).
#include "engine/physics/Collider.h"
#include "engine/physics/TerrainData.h"

namespace engine {

class TerrainCollider : public Collider {
  ENGINE_COMPONENT(TerrainCollider)
 public:
  void Fields(FieldVisitor& v) override;

  AssetRef<TerrainData> terrainData;

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(const Vec3& scale, bool forBody) const override;
  size_t ShapeHash() const override;
  Vec3 ShapeCenter() const override;
  bool StaticOnly() const override { return true; }
};

}  // namespace engine
