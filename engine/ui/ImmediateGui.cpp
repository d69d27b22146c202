/*
 * Keeps a list of drawers and a list of pointers, and lets the drawers emit labels and buttons
 * against both. BeginFrame must come first in a frame, as it sets the screen height used for
 * flipping y and the pointer states that Button reads. Draw and Run then share RunDrawers; `list_`
 * is null during Run, so buttons still report clicks while nothing is emitted.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {

uint64_t ImmediateGui::Add(const Object* owner, int depth, Drawer drawer) {
  // A null owner is stored as an empty weak pointer, which counts as expired, so its drawer is
  // dropped at the next run without being called.
  entries_.push_back({nextId_, owner ? owner->weak_from_this() : std::weak_ptr<const Object>(), depth,
                      std::move(drawer)});
  return nextId_++;
}

void ImmediateGui::Remove(uint64_t id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void ImmediateGui::SetDepth(uint64_t id, int depth) {
  for (Entry& e : entries_) {
    if (e.id == id) e.depth = depth;
  }
}

void ImmediateGui::BeginFrame(const std::vector<Touch>& touches, Vec2 screenSize) {
  screen_ = screenSize;
  // A released pointer stays until the following BeginFrame, which gives Button one frame in which
  // to see the release.
  std::erase_if(pointers_, [](const Pointer& p) { return p.released; });
  for (const Touch& touch : touches) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == touch.fingerId; });
    if (touch.phase == TouchPhase::Began) {
      pointers_.push_back({touch.fingerId, touch.position, touch.position, false});
    } else if (it != pointers_.end()) {
      it->position = touch.position;
      it->released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    }
  }
}

void ImmediateGui::Draw(UiDrawList& list) { RunDrawers(&list); }

void ImmediateGui::Run() { RunDrawers(nullptr); }

void ImmediateGui::RunDrawers(UiDrawList* list) {
  list_ = list;
  std::erase_if(entries_, [](const Entry& e) { return e.owner.expired(); });
  // Drawers may call Add, Remove or SetDepth while running, so the loop walks a copy. Such changes
  // to the list take effect in the next run.
  auto order = entries_;
  // Equal depths keep the order they were added in: depths 10, 0, 10 run as first 10, second 10,
  // then 0.
  std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
  for (const Entry& entry : order) {
    // The lock keeps the owner alive while its drawer runs. An owner can be marked destroyed while
    // references to it remain, hence the second test.
    const auto owner = entry.owner.lock();
    const auto* object = static_cast<const Object*>(owner.get());
    if (object == nullptr || object->IsDestroyed()) continue;
    entry.drawer(*this);
  }
  list_ = nullptr;
}

void ImmediateGui::AddText(const Rect& rect, const std::string& text, const GuiStyle& style) {
  if (list_ == nullptr) return;
  Font& font = *Font::Default();
  TextSettings settings;
  settings.fontSize = style.fontSize;
  settings.alignment = style.alignment;
  settings.truncateVertically = false;
  const auto layout = LayoutText(Utf8ToUtf32(text), font, settings, rect.Size());
  const GlyphAtlas& atlas = font.Atlas();
  // Scales atlas pixels to 0..1, so x 128 in an atlas 512 wide becomes 0.25. The size is read
  // after layout because an atlas can grow in height, which changes the scale.
  const Vec2 texel(1.f / static_cast<float>(atlas.Width()), 1.f / static_cast<float>(atlas.Height()));
  // The layout's origin is the rectangle's lower-left corner on screen.
  const Vec2 origin = ToScreen({rect.x, rect.y + rect.height});
  list_->SetState(nullptr, &atlas, {}, false);
  const Vec4 color = style.textColor.ToVec4();
  for (const GlyphQuad& q : layout.quads) {
    const Vec2 lo = origin + q.min, hi = origin + q.max;
    const Vec3 corners[4] = {{lo, 0.f}, {lo.x, hi.y, 0.f}, {hi, 0.f}, {hi.x, lo.y, 0.f}};
    const Vec2 a = q.atlasMin * texel, b = q.atlasMax * texel;
    const Vec2 uvs[4] = {a, {a.x, b.y}, b, {b.x, a.y}};
    list_->AddQuad(corners, uvs, color);
  }
}

void ImmediateGui::Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
  AddText(rect, text, style);
}

bool ImmediateGui::Button(const Rect& rect, const std::string& text, const GuiStyle& style) {
  const auto inside = [&](Vec2 screen) { return rect.Contains({screen.x, screen_.y - screen.y}); };
  bool held = false;
  bool clicked = false;
  for (const Pointer& p : pointers_) {
    // The press position decides which button owns a pointer, so sliding onto a button from
    // elsewhere neither darkens nor clicks it.
    if (!inside(p.press)) continue;
    held = held || (!p.released && inside(p.position));
    clicked = clicked || (p.released && inside(p.position));
  }
  if (list_ != nullptr) {
    const float shade = held ? 0.35f : 0.2f;
    // The GUI bottom edge becomes the lower screen corner: with a screen 1080 high, y 10 and
    // height 30 span screen y 1040 to 1070.
    const Vec2 lo = ToScreen({rect.x, rect.y + rect.height}), hi = ToScreen({rect.x + rect.width, rect.y});
    const Vec3 corners[4] = {{lo, 0.f}, {lo.x, hi.y, 0.f}, {hi, 0.f}, {hi.x, lo.y, 0.f}};
    const Vec2 uvs[4] = {Vec2(0.f), Vec2(0.f), Vec2(0.f), Vec2(0.f)};
    list_->SetState(nullptr, nullptr, {}, false);
    list_->AddQuad(corners, uvs, {shade, shade, shade, 0.8f});
  }
  GuiStyle centred = style;
  centred.alignment = TextAnchor::MiddleCenter;
  AddText(rect, text, centred);
  return clicked;
}

}  // namespace engine
