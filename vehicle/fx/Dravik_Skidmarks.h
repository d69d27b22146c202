#pragma once
// The tyre marks of every wheel in the scene, drawn as one mesh. A fixed ring of sections:
// each sliding wheel adds one under its contact patch every physics step and chains it to
// its previous one, and the oldest are overwritten when the ring is full. Once a frame,
// after a change, the mesh is rebuilt: a quad between each section and its predecessor,
// the slide's strength in the vertex colour's alpha, fading out over the oldest quarter of
// the ring so marks thin away before they vanish. Vertices are world positions, so the
// object stays at the origin.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace game {

class Dravik_Skidmarks final : public engine::Component {
  ENGINE_COMPONENT(Dravik_Skidmarks)

 public:
  struct MarkSection {
    engine::Vec3 pos{0.f};
    engine::Vec3 normal{0.f};
    engine::Vec4 tangent{0.f};
    engine::Vec3 leftEdge{0.f};
    engine::Vec3 rightEdge{0.f};
    float intensity = 0;    // 0..1
    int previousIndex = -1;  // running index of the trail's previous section, −1 at its start
  };

  void Fields(engine::FieldVisitor& v) override;

  int maxMarks = 1024;         // sections in the ring
  float markWidth = 0.275f;    // m
  float groundOffset = 0.02f;  // m above the ground, along its normal
  float minDistance = 0.05f;   // m², least squared distance between a trail's sections

  // Adds a section at `pos` on ground facing `normal` and returns its running index, to be
  // passed as `previousIndex` with the same wheel's next call (−1 starts a trail). Returns
  // −1 for a negative intensity, and `previousIndex` when `pos` is too close to it.
  int AddSkidMark(const engine::Vec3& pos, const engine::Vec3& normal, float intensity, int previousIndex);

  int MarkCount() const { return markIndex_; }
  const MarkSection& Section(int runningIndex) const { return sections_[Slot(runningIndex)]; }
  // The mesh as last rebuilt (null before the component is created).
  const engine::Mesh* MarksMesh() const { return mesh_.get(); }
  // Rebuilds the mesh now when a section was added since the last rebuild.
  void RebuildMesh();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  size_t Slot(int runningIndex) const { return static_cast<size_t>(runningIndex % static_cast<int>(sections_.size())); }
  // Whether the section with this running index has not been overwritten yet.
  bool Exists(int runningIndex) const;
  // 1 for most of the ring, falling to 0 for the oldest section still in it.
  float Freshness(int runningIndex) const;

  std::vector<MarkSection> sections_;
  int markIndex_ = 0;  // sections added so far
  bool meshUpdated_ = false;
  std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace game
