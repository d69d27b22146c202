/*
 * Keeps a queue of timestamped positions and draws it as a ribbon that narrows and changes colour
 * with age. LateUpdate trims old points at the front and appends new ones at the back, while
 * GetBounds and Submit only read the queue.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  FIELD(v, time);
  FIELD(v, startWidth);
  FIELD(v, endWidth);
  FIELD(v, startColor);
  FIELD(v, endColor);
  FIELD(v, minVertexDistance);
  FIELD(v, emitting);
}

void TrailRenderer::LateUpdate() {
  const double now = Time::Now();
  while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
  // Expiry has already run by here, so a trail that stops emitting still shrinks away.
  if (!emitting) return;
  const Vec3 here = transform().Position();
  if (points_.empty() || math::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

Bounds TrailRenderer::GetBounds() const {
  Bounds b{transform().Position(), Vec3(0.f)};
  for (const Point& p : points_) b.Encapsulate(p.position);
  b.extents += Vec3(std::max(startWidth, endWidth) * 0.5f);
  return b;
}

void TrailRenderer::Submit(const CameraView& camera, std::vector<DrawCommand>& out) {
  if (points_.empty()) return;
  const double now = Time::Now();
  std::vector<StripPoint> strip;
  // Newest first, ending with the object itself so the ribbon stays attached.
  if (emitting) strip.push_back({transform().Position(), startWidth, startColor});
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    // With time 5, a point born 2 s ago has age 0.4, so widths 1 to 0 give 0.6. A time of zero
    // skips the division.
    const float age = time > 0 ? static_cast<float>((now - it->born) / time) : 1.f;
    strip.push_back({it->position, math::Lerp(startWidth, endWidth, age), Lerp(startColor, endColor, age)});
  }
  if (strip.size() < 2) return;
  mesh_.SubmitStrip(camera, strip, MaterialFor(0), out);
}

}  // namespace engine
