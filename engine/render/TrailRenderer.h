#pragma once
// A ribbon left behind by a moving object: a point is added whenever the object has
// moved minVertexDistance, and each point fades out `time` seconds after it was added.
// Points are recorded in LateUpdate, drawn or not.
#include <deque>

#include "engine/render/CameraFacingMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
  ENGINE_COMPONENT(TrailRenderer)

 public:
  float time = 5;                 // s a point lives
  float startWidth = 1;           // m, at the object
  float endWidth = 0;             // m, at the oldest point
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;  // m
  bool emitting = true;

  void Fields(FieldVisitor& v) override;

  void Clear() { points_.clear(); }
  int PositionCount() const { return static_cast<int>(points_.size()); }

  RendererKind Kind() const override { return RendererKind::Trail; }
  Bounds GetBounds() const override;
  void Submit(const CameraView& camera, std::vector<DrawCommand>& out) override;

 protected:
  void LateUpdate() override;

 private:
  struct Point {
    Vec3 position;
    double born;  // s, scaled game time
  };
  std::deque<Point> points_;  // oldest first
  CameraFacingMesh mesh_;
};

}  // namespace engine
