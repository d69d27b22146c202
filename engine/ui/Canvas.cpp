/*
 * Fits a root overlay canvas to the screen, then applies the RectTransforms below it, parent
 * before child. UpdateLayout takes the scale from a CanvasScaler on the same object, if there is
 * one, and derives the rectangle from it. Enabling registers the canvas with UiSystem and
 * disabling unregisters it; both do nothing without a current Runtime.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
void LayoutTree(Transform& t) {
  for (Transform* child : t.Children()) {
    if (auto* rt = RectTransform::Of(child->gameObject())) rt->ApplyLayout();
    LayoutTree(*child);
  }
}
}  // namespace

void Canvas::Fields(FieldVisitor& v) {
  FIELD(v, renderMode);
  FIELD(v, sortingOrder);
}

void Canvas::Awake() {
  if (GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  if (auto* runtime = Runtime::TryCurrent()) registration_ = runtime->GetSystem<UiSystem>().Register(this);
}

void Canvas::OnDisable() {
  if (auto* runtime = Runtime::TryCurrent()) {
    if (auto* ui = runtime->FindSystem<UiSystem>()) ui->Unregister(this);
  }
}

// Zero, negative and NaN factors become 1, so UpdateLayout can divide by scaleFactor_.
void Canvas::SetScaleFactor(float factor) { scaleFactor_ = factor > 0 ? factor : 1.f; }

bool Canvas::IsRootCanvas() const {
  const Transform* parent = transform().Parent();
  return parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::UpdateLayout(Vec2 screenSize) {
  auto* rt = GetComponent<RectTransform>();
  if (rt == nullptr) return;
  if (renderMode == RenderMode::ScreenSpaceOverlay && IsRootCanvas()) {
    if (const auto* scaler = GetComponent<CanvasScaler>()) SetScaleFactor(scaler->ScaleFor(screenSize));
    // A 1600x900 screen at scale 2 gives an 800x450 rectangle, which the local scale of 2 below
    // enlarges back to 1600x900.
    const Vec2 size = screenSize / scaleFactor_;
    if (rt->anchorMin() != Vec2(0.f) || rt->anchorMax() != Vec2(0.f)) rt->SetAnchors(Vec2(0.f), Vec2(0.f));
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    const Vec3 position(screenSize * rt->pivot(), 0.f);
    const Vec3 scale(scaleFactor_, scaleFactor_, 1.f);
    Transform& t = transform();
    // Compared before writing, like the other properties here, so an unchanged screen sets
    // nothing.
    if (t.Position() != position) t.SetPosition(position);
    if (t.LocalScale() != scale) t.SetLocalScale(scale);
    if (t.Rotation() != Quat(1, 0, 0, 0)) t.SetRotation(Quat(1, 0, 0, 0));
  }
  LayoutTree(transform());
}

}  // namespace engine
