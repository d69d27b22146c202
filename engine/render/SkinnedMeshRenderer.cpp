/*
 * Turns bone poses into one matrix per bind pose, a world box, and draw commands that point at
 * those matrices. GetBounds and Submit both go through SkinMatrices, so whichever runs first after
 * a move pays for the rebuild. The per-bone boxes are a second cache that depends on the mesh and
 * its version, not on the pose. Since commands hold a pointer to this object's matrix list, the
 * object must outlive them.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <limits>

#include "engine/core/GameObject.h"

namespace engine {

void SkinnedMeshRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  FIELD(v, sharedMesh);
  FIELD(v, bones);
}

// Needs exactly one weight entry per vertex; RefreshBoneBoxes relies on that when it indexes
// weights by vertex number.
bool SkinnedMeshRenderer::Skinned() const {
  const Mesh* mesh = sharedMesh.Get();
  return mesh != nullptr && !mesh->BindPoses().empty() &&
         mesh->BoneWeights().size() == mesh->Vertices().size() && !bones.empty();
}

// Reads sharedMesh without a check, so Skinned() must have held first. The + 1 makes a bone at
// version 0 count differently from a missing one.
uint64_t SkinnedMeshRenderer::PoseKey() const {
  // Versions only grow, so their sum moves whenever any one of them does.
  uint64_t key = transform().Version() + sharedMesh->Version() * 1315423911u + bones.size();
  for (const auto& bone : bones) key += bone ? bone->transform().Version() + 1 : 0;
  return key;
}

const std::vector<Mat4>& SkinnedMeshRenderer::SkinMatrices() const {
  if (!Skinned()) {
    skin_.clear();
    return skin_;
  }
  const uint64_t key = PoseKey();
  const auto& bindPoses = sharedMesh->BindPoses();
  // The size test forces a rebuild after the list was cleared, when the key may still match.
  if (key == skinKey_ && skin_.size() == bindPoses.size()) return skin_;
  skin_.resize(bindPoses.size());
  const Mat4 fixed = transform().LocalToWorldMatrix();
  for (size_t i = 0; i < bindPoses.size(); ++i) {
    const GameObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
    skin_[i] = bone != nullptr ? bone->transform().LocalToWorldMatrix() * bindPoses[i] : fixed;
  }
  skinKey_ = key;
  ++skinVersion_;
  return skin_;
}

void SkinnedMeshRenderer::RefreshBoneBoxes() const {
  const Mesh& mesh = *sharedMesh;
  if (boxesMesh_ == &mesh && boxesMeshVersion_ == mesh.Version()) return;
  const auto& bindPoses = mesh.BindPoses();
  const auto& vertices = mesh.Vertices();
  const auto& weights = mesh.BoneWeights();
  boneBoxes_.assign(bindPoses.size(), Bounds{});
  boneUsed_.assign(bindPoses.size(), false);
  for (size_t v = 0; v < vertices.size(); ++v) {
    for (int k = 0; k < 4; ++k) {
      const int b = weights[v].index[k];
      // A slot without weight does not move the vertex and would only enlarge the box; an index
      // outside the bind poses would overrun both arrays.
      if (weights[v].weight[k] <= 0.f || b < 0 || b >= static_cast<int>(bindPoses.size())) continue;
      const auto i = static_cast<size_t>(b);
      const Vec3 p = Vec3(bindPoses[i] * Vec4(vertices[v], 1.f));
      if (!boneUsed_[i]) {
        boneBoxes_[i] = {p, Vec3(0.f)};
        boneUsed_[i] = true;
      } else {
        boneBoxes_[i].Encapsulate(p);
      }
    }
  }
  boxesMesh_ = &mesh;
  boxesMeshVersion_ = mesh.Version();
}

Bounds SkinnedMeshRenderer::GetBounds() const {
  if (!sharedMesh) return {transform().Position(), Vec3(0.f)};
  if (!Skinned()) return sharedMesh->GetBounds().Transformed(transform().LocalToWorldMatrix());
  RefreshBoneBoxes();
  const auto& skin = SkinMatrices();
  const auto& bindPoses = sharedMesh->BindPoses();
  Bounds out;
  bool any = false;
  for (size_t i = 0; i < boneBoxes_.size(); ++i) {
    if (!boneUsed_[i]) continue;
    // skin = bone-to-world x mesh-to-bone, so the bone's own frame is skin x bone-to-mesh.
    const GameObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
    // For a missing bone, skin[i] is the object's own matrix. The box already includes the bind
    // pose, so the inverse cancels it and leaves the vertices fixed to the object.
    const Mat4 boneToWorld = bone != nullptr ? bone->transform().LocalToWorldMatrix()
                                             : skin[i] * glm::inverse(bindPoses[i]);
    const Bounds box = boneBoxes_[i].Transformed(boneToWorld);
    // A blended vertex lies between the places its bones would each take it, so the joined box
    // holds it when its weights are positive and sum to one.
    if (any) {
      out.Encapsulate(box);
    } else {
      out = box;
      any = true;
    }
  }
  return any ? out : Bounds{transform().Position(), Vec3(0.f)};
}

void SkinnedMeshRenderer::Submit(const CameraView&, std::vector<DrawCommand>& out) {
  const Mesh* mesh = sharedMesh.Get();
  if (mesh == nullptr) return;
  const bool skinned = Skinned();
  // This must run before skinVersion_ is read below, because it may raise it.
  const std::vector<Mat4>* skin = skinned ? &SkinMatrices() : nullptr;
  // Skin matrices already lead to world space, so the object's own matrix on top would be applied
  // twice.
  const Mat4 model = skinned ? Mat4(1.f) : transform().LocalToWorldMatrix();
  for (size_t i = SubmitSubMeshes(*mesh, model, out); i < out.size(); ++i) {
    out[i].skin = skin;
    out[i].skinOwner = skinned ? this : nullptr;
    out[i].skinVersion = skinVersion_;
  }
}

}  // namespace engine
