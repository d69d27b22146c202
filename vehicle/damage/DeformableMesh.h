#pragma once
// One body mesh of a car that dents in crashes and is repaired back. Until its first dent
// it draws the shared mesh; the first dent gives it its own copy and remembers the
// vertices as they came, so a repair can end on the very positions it started from.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"

namespace game {

class DeformableMesh {
 public:
  struct Dent {
    engine::Vec3 impulse{0.f};     // car frame, m of push at the contact point
    float strength = 0;            // 0..1, how square the hit was
    float radius = 0.5f;           // m (mesh space), vertices nearer than this move
    float randomize = 1;           // noise factor
    float maximum = 0.5f;          // m each vertex may stray from its place; 0 = no limit
    engine::Quat rotation{1, 0, 0, 0};
  };

  // False for a filter without a mesh.
  bool Bind(engine::MeshFilter& filter);
  engine::MeshFilter* Filter() const { return filter_.Get(); }
  // Whether it was ever dented, and then its vertices from before the first dent.
  bool Dented() const { return !undeformed_.empty(); }
  const std::vector<engine::Vec3>& Undeformed() const { return undeformed_; }

  // Pushes every vertex near each point (mesh space); true when any vertex moved. The
  // mesh takes the new positions, normals and bounds once, after all points; a mesh whose
  // bounds no point comes near is left as it is.
  bool Deform(const std::vector<engine::Vec3>& localPoints, const Dent& dent);
  // Moves every vertex `share` (0..1) of the way home; true when all are within `tolerance`,
  // and then they stand exactly where they began.
  bool Repair(float share, float tolerance);

 private:
  void Commit(std::vector<engine::Vec3> vertices);

  engine::Ref<engine::MeshFilter> filter_;
  std::vector<engine::Vec3> undeformed_;
};

}  // namespace game
