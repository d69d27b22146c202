/*
 * Converts between anchored layout values and the local position held by the Transform. PlaceAt is
 * the one place that writes that position, and it records the anchor reference used in
 * `placedReference_`. anchoredPosition subtracts that record again, so direct moves of the
 * Transform show up in it. Size, rect and AnchorReference climb through ParentRect, so a parent
 * must have its final size before its children are laid out.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstring>

namespace engine {

void RectTransform::Fields(FieldVisitor& v) {
  // An element never placed (a template's prototype) keeps the value it was loaded with.
  if (!v.IsLoading() && placed_) anchoredPositionField_ = anchoredPosition();
  Field(v, "anchorMin", anchorMin_);
  Field(v, "anchorMax", anchorMax_);
  Field(v, "pivot", pivot_);
  Field(v, "sizeDelta", sizeDelta_);
  Field(v, "anchoredPosition", anchoredPositionField_);
}

void RectTransform::Awake() { PlaceAt(anchoredPositionField_); }

RectTransform* RectTransform::Of(const GameObject& object) {
  for (const auto& component : object.Components()) {
    if (std::strcmp(component->TypeName(), kTypeName) == 0 && !component->IsDestroyed()) {
      // The name comparison identifies the exact type, which is enough for a static cast because
      // the class is final.
      return static_cast<RectTransform*>(component.get());
    }
  }
  return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = transform().Parent();
  if (parent == nullptr) return nullptr;
  // The cached rectangle counts only for the parent it was found on, so moving the object under
  // another parent forces a new search.
  if (parent == parentRectOf_) {
    if (RectTransform* cached = parentRect_.Get()) return cached;
  }
  RectTransform* found = Of(parent->gameObject());
  parentRect_.Reset(found);
  parentRectOf_ = parent;
  return found;
}

Vec2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return sizeDelta_;
  // Anchors 0 and 1 in a parent 800 wide with a sizeDelta of -20 give a width of 780; equal
  // anchors give sizeDelta alone.
  return (anchorMax_ - anchorMin_) * parent->Size() + sizeDelta_;
}

Rect RectTransform::rect() const {
  const Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) return {0.f, 0.f};
  const Rect p = parent->rect();
  const Vec2 low = p.Min() + anchorMin_ * p.Size();
  const Vec2 high = p.Min() + anchorMax_ * p.Size();
  // In a parent spanning -400..400, anchors 0.25 and 0.75 lie at -200 and 200; a pivot of 0 picks
  // -200, and 0.5 picks 0.
  return low + (high - low) * pivot_;
}

Vec2 RectTransform::anchoredPosition() const {
  const Vec3& local = transform().LocalPosition();
  // Uses the recorded reference, not a fresh one, so a parent's resize does not alter the result
  // before ApplyLayout runs.
  return Vec2(local.x, local.y) - placedReference_;
}

void RectTransform::PlaceAt(Vec2 position) {
  // Kept so that waking later (an element built under an inactive parent) keeps the place code gave it.
  anchoredPositionField_ = position;
  placed_ = true;
  placedReference_ = AnchorReference();
  const Vec3& local = transform().LocalPosition();
  const Vec2 target = placedReference_ + position;
  if (target.x != local.x || target.y != local.y) transform().SetLocalPosition({target, local.z});
}

void RectTransform::ApplyLayout() {
  // An element that has not woken yet is placed from its loaded position when it does.
  if (!placed_) return;
  const Vec2 reference = AnchorReference();
  if (reference == placedReference_) return;
  // The offset is still measured from the old reference here. If the reference moves from 400 to
  // 500, a local x of 380 becomes 480 and the anchored x stays -20.
  PlaceAt(anchoredPosition());
}

void RectTransform::SetAnchoredPosition(Vec2 v) { PlaceAt(v); }

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  const Vec2 position = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  PlaceAt(position);
}
void RectTransform::SetPivot(Vec2 v) {
  const Vec2 position = anchoredPosition();
  pivot_ = v;
  PlaceAt(position);
}
void RectTransform::SetSizeDelta(Vec2 v) {
  const Vec2 position = anchoredPosition();
  sizeDelta_ = v;
  PlaceAt(position);
  // Children anchored to this rectangle follow at once.
  for (Transform* child : transform().Children()) {
    // ApplyLayout does not descend, so deeper levels wait for the layout pass.
    if (auto* rt = Of(child->gameObject())) rt->ApplyLayout();
  }
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0.f}), t.TransformPoint({r.x, r.y + r.height, 0.f}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0.f}), t.TransformPoint({r.x + r.width, r.y, 0.f})};
}

bool RectTransform::RayToLocalPoint(const Vec3& origin, const Vec3& direction, Vec2& local) const {
  const Transform& t = transform();
  const Vec3 normal = t.Rotation() * Vec3(0.f, 0.f, 1.f);
  const float along = glm::dot(direction, normal);
  if (std::fabs(along) < 1e-6f) return false;
  // The distance is counted in lengths of `direction`, so the vector need not be normalised for
  // the hit point to come out right.
  const float distance = glm::dot(t.Position() - origin, normal) / along;
  if (distance < 0.f) return false;
  const Vec3 hit = t.InverseTransformPoint(origin + direction * distance);
  local = {hit.x, hit.y};
  return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
  // Screen-space elements lie at z ≈ 0; the eye looks along +z.
  return RayToLocalPoint({screen, -1.0e6f}, {0.f, 0.f, 1.f}, local);
}

Vec2 RectTransform::LocalPointToScreenPoint(Vec2 local) const {
  const Vec3 world = transform().TransformPoint({local, 0.f});
  return {world.x, world.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  // The test runs in local space, so rotated or scaled elements are hit by their real shape, edges
  // included.
  return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace engine
