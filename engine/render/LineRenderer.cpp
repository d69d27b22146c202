/*
 * Keeps an editable list of points and, when drawn, turns it into strip points in world space for
 * the camera-facing mesh.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

void LineRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  FIELD(v, positions);
  FIELD(v, useWorldSpace);
  FIELD(v, startWidth);
  FIELD(v, endWidth);
  FIELD(v, startColor);
  FIELD(v, endColor);
}

void LineRenderer::SetPosition(int index, const Vec3& p) {
  if (index >= 0 && index < PositionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? positions[static_cast<size_t>(index)] : Vec3(0.f);
}

Bounds LineRenderer::GetBounds() const {
  if (positions.empty()) return {transform().Position(), Vec3(0.f)};
  // The box starts at the first point, so it does not stretch to the world origin.
  Bounds b{ToWorld(positions[0]), Vec3(0.f)};
  for (const Vec3& p : positions) b.Encapsulate(ToWorld(p));
  // Half the wider end pads the box: widths 1 and 3 add 1.5 to each extent.
  b.extents += Vec3(std::max(startWidth, endWidth) * 0.5f);
  return b;
}

void LineRenderer::Submit(const CameraView& camera, std::vector<DrawCommand>& out) {
  // A strip needs two points, and the divisor below would be 0 for one.
  if (positions.size() < 2) return;
  std::vector<StripPoint> points;
  for (size_t i = 0; i < positions.size(); ++i) {
    // Runs by index, not by distance: the third of five points gets 0.5 however they are spaced.
    const float t = static_cast<float>(i) / static_cast<float>(positions.size() - 1);
    points.push_back({ToWorld(positions[i]), math::Lerp(startWidth, endWidth, t), Lerp(startColor, endColor, t)});
  }
  mesh_.SubmitStrip(camera, points, MaterialFor(0), out);
}

}  // namespace engine
