/*
 * Turns TerrainData into a Bullet height field that owns a copy of its heights. BuildShape refuses
 * data without a usable grid or area, ShapeHash reveals when the data changed, and ShapeCenter
 * shifts Bullet's centred shape so that the object sits at the corner.
 */
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/core/Log.h"
#include "engine/physics/ShapeHash.h"

namespace engine {
namespace {

// Heights in metres that must outlive the Bullet shape reading them.
struct HeightSamples {
  explicit HeightSamples(const TerrainData& data) {
    const int n = data.HeightmapResolution();
    metres.resize(static_cast<size_t>(n) * n);
    for (int z = 0; z < n; ++z) {
      for (int x = 0; x < n; ++x) metres[static_cast<size_t>(z) * n + x] = data.GetHeight(x, z);
    }
  }
  std::vector<float> metres;
};

// HeightSamples must stay the first base: bases are built in order and destroyed in reverse, so
// the heights exist before Bullet takes their pointer and outlive the shape.
class OwnedHeightfieldShape : private HeightSamples, public btHeightfieldTerrainShape {
 public:
  explicit OwnedHeightfieldShape(const TerrainData& data)
      : HeightSamples(data),
        btHeightfieldTerrainShape(data.HeightmapResolution(), data.HeightmapResolution(), metres.data(), 1.f, 0.f,
                                  std::max(data.size.y, 1e-3f), 1, PHY_FLOAT, false) {
    // n samples span n - 1 cells: 513 samples over 1024 m give a spacing of 2 m. Heights are
    // already in metres, so y keeps scale 1.
    const float cells = static_cast<float>(data.HeightmapResolution() - 1);
    setLocalScaling(btVector3(data.size.x / cells, 1.f, data.size.z / cells));
  }
};

}  // namespace

void TerrainCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  FIELD(v, terrainData);
}

std::unique_ptr<btCollisionShape> TerrainCollider::BuildShape(const Vec3&, bool) const {
  if (!terrainData || terrainData->HeightmapResolution() < 2) {
    Log::Error(Str("TerrainCollider on '", gameObject().Name(), "' has no height field"));
    return nullptr;
  }
  if (terrainData->size.x <= 0 || terrainData->size.z <= 0) {
    Log::Error(Str("TerrainCollider on '", gameObject().Name(), "' has an empty size"));
    return nullptr;
  }
  return std::make_unique<OwnedHeightfieldShape>(*terrainData);
}

size_t TerrainCollider::ShapeHash() const {
  // The version catches edits to the same data, the pointer a switch to other data.
  size_t h = 5 + (terrainData ? terrainData->Version() * 31 + reinterpret_cast<uintptr_t>(terrainData.Get()) : 0);
  if (terrainData) HashCombine(h, terrainData->size);
  return h;
}

Vec3 TerrainCollider::ShapeCenter() const {
  // Bullet centres a height field on its grid and on the middle of its height range.
  if (!terrainData) return Vec3(0.f);
  // The height floor must match the one given to the shape, or the surface would shift vertically.
  // Size (100, 20, 100) gives (50, 10, 50).
  return Vec3(terrainData->size.x * 0.5f, std::max(terrainData->size.y, 1e-3f) * 0.5f, terrainData->size.z * 0.5f);
}

}  // namespace engine
