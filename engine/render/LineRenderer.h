#pragma once
// A ribbon through a list of points, turned to face the camera, its width and colour
// running from the start values to the end values along the points.
#include <vector>

#include "engine/render/CameraFacingMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
  ENGINE_COMPONENT(LineRenderer)

 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // otherwise the points move with the object
  float startWidth = 1;       // m
  float endWidth = 1;         // m
  Color startColor = Color::White();
  Color endColor = Color::White();

  void Fields(FieldVisitor& v) override;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0)), Vec3(0.f)); }
  // Ignored outside 0..PositionCount()-1.
  void SetPosition(int index, const Vec3& p);
  Vec3 GetPosition(int index) const;

  RendererKind Kind() const override { return RendererKind::Line; }
  Bounds GetBounds() const override;
  void Submit(const CameraView& camera, std::vector<DrawCommand>& out) override;

 private:
  Vec3 ToWorld(const Vec3& p) const { return useWorldSpace ? p : transform().TransformPoint(p); }
  CameraFacingMesh mesh_;
};

}  // namespace engine
