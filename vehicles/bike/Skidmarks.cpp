/*
 * Sizes the mark store once and readies an empty mesh for it.
 */
#include "vehicles/bike/Skidmarks.h"

#include <algorithm>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace game {

void Skidmarks::Awake() {
  // A negative maxMarks would wrap to a huge size_t, so it counts as zero.
  marks_.assign(static_cast<size_t>(std::max(maxMarks, 0)), Mark{});
  if (auto* filter = GetComponent<engine::MeshFilter>(); filter != nullptr && !filter->sharedMesh)
    filter->SetMesh(std::make_shared<engine::Mesh>());
}

void Skidmarks::Start() { transform().SetPosition(engine::Vec3(0.f)); }

}  // namespace game
