#pragma once
// Base of every component that draws: its materials, its shadow flags and its world
// bounds. Materials are shared until material()/Materials() asks for this renderer's own
// copies (so changing one car's paint leaves the others alone).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace engine {

enum class RendererKind { Mesh, Particles, Line, Trail, Text };

class RenderSystem;

class Renderer : public Component, private TransformListener {
 public:
  std::vector<AssetRef<Material>> materials;
  bool castShadows = true;
  bool receiveShadows = true;
  int lightmapIndex = -1;                  // entry of LightmapSettings::lightmaps; -1 = none
  Vec4 lightmapScaleOffset{1, 1, 0, 0};    // where the mesh's second uv lies in that lightmap

  void Fields(FieldVisitor& v) override;

  virtual RendererKind Kind() const = 0;
  // World-space box around what this renderer draws.
  virtual Bounds GetBounds() const = 0;
  // True when the bounds change only with the transform (a mesh): such renderers are
  // kept in the render system's spatial index and looked at again only when they move.
  // Others (particles, lines, trails, text) are tested every frame.
  virtual bool BoundsFollowTransform() const { return false; }
  // Tells the render system that the bounds changed without a move (a new mesh).
  void BoundsChanged();
  // Adds this renderer's draws for one camera to `out`.
  virtual void Submit(const CameraView& camera, std::vector<DrawCommand>& out) = 0;

  Material* sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy of its first material; null when it has none.
  Material* material();
  // Own copies of every material.
  std::vector<Material*> Materials();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The material for sub-mesh `i` (the last one repeats), or null.
  const Material* MaterialFor(size_t i) const;
  // Appends one draw per sub-mesh of `mesh` that has a material, with this renderer's
  // shadow flags; returns the first appended one's index in `out`.
  size_t SubmitSubMeshes(const Mesh& mesh, const Mat4& model, std::vector<DrawCommand>& out) const;

 private:
  friend class CullingGrid;
  friend class RenderSystem;
  void OnTransformChanged() override { BoundsChanged(); }
  Material* Instance(size_t i);
  // Weak so a freed copy's address, reused by a later shared material, never passes
  // for this renderer's own copy.
  std::vector<std::weak_ptr<Material>> ownCopies_;
  RenderSystem* system_ = nullptr;  // the one it is registered with
  int movedSlot_ = -1;              // place in the list of renderers to file again, or -1
  int cullCell_ = -1, cullSlot_ = -1;
};

}  // namespace engine
