#include "vehicles/bike/MeshColliderCorrect.h"

#include "engine/physics/Collision.h"

namespace game {

namespace {
void Collect(engine::Transform& t, std::vector<engine::Ref<engine::GameObject>>& out) {
  out.emplace_back(&t.gameObject());
  for (engine::Transform* child : t.Children()) Collect(*child, out);
}
}  // namespace

// `Mesh` itself and the parts it hangs under are left where they are: putting one of
// them under `Mesh` would hang the hierarchy from itself.
void MeshColliderCorrect::OnCollisionEnter(const engine::Collision&) {
  engine::GameObject* mesh = Mesh.Get();
  if (mesh == nullptr || transform().ChildCount() == 0) return;
  parts.clear();
  Collect(transform(), parts);
  engine::Transform& target = mesh->transform();
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    engine::GameObject* part = parts[i].Get();
    if (part == nullptr || part == &gameObject()) continue;
    engine::Transform& t = part->transform();
    if (&t == &target || target.IsChildOf(t)) continue;
    t.SetParent(&target, true);
  }
}

}  // namespace game
