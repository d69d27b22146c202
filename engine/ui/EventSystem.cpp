/*
 * Turns each frame's touches into enter, exit, press, drag and click calls on component handlers.
 * Process finds the topmost object under each pointer, then passes it to Hover, Press or Release
 * according to the touch phase. PointerEventData persists between frames in pointers_, keyed by
 * finger id, and carries the hovered, pressed and dragged objects from one step to the next. A
 * press also moves the selection, which decides which InputField gets typed text and keys. Targets
 * must arrive in draw order, as the raycast reads them backwards.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The first handler of type H from `start` up through its parents; `owner` gets its object.
template <class H>
H* FindHandler(GameObject* start, GameObject** owner = nullptr) {
  // The nearest object wins, so a button inside a scroll view is found before the view. When
  // nothing matches, owner is left untouched, so callers start it at null.
  for (Transform* t = start ? &start->transform() : nullptr; t != nullptr; t = t->Parent()) {
    for (const auto& component : t->gameObject().Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (auto* handler = dynamic_cast<H*>(component.get())) {
        if (owner) *owner = &t->gameObject();
        return handler;
      }
    }
  }
  return nullptr;
}

// Calls the handlers of type H on this one object, without looking at its parents. The enabled
// check sits inside the loop, so a component switched off by an earlier handler is skipped.
template <class H, class F>
void SendAll(GameObject* object, F call) {
  if (object == nullptr) return;
  // Copy: a handler may deactivate or destroy its object.
  const auto components = object->Components();
  for (const auto& component : components) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<H*>(component.get())) call(*handler);
  }
}

// Every handler on the object, when the object is the one that handles H for itself.
template <class H, class F>
void SendTo(GameObject* object, F call) {
  if (object == nullptr) return;
  GameObject* owner = nullptr;
  // If only a parent handles H, owner differs from object and nothing is sent.
  if (FindHandler<H>(object, &owner) != nullptr && owner == object) SendAll<H>(object, call);
}

// The object itself comes first and the root last; a null object gives an empty chain.
std::vector<GameObject*> Chain(GameObject* object) {
  std::vector<GameObject*> chain;
  for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->Parent()) {
    chain.push_back(&t->gameObject());
  }
  return chain;
}

// Whether the masks above let the graphic be hit at `screen`: inside all of
// them, or for a cutout (drawn only outside its masks) outside the nearest one.
bool PassesMasks(const Graphic& graphic, Vec2 screen) {
  const bool cutout = graphic.DrawsOutsideMasks();
  // Starts at the parent, so a Mask on the graphic's own object does not limit it.
  for (const Transform* t = graphic.transform().Parent(); t != nullptr; t = t->Parent()) {
    const auto* mask = t->gameObject().GetComponent<Mask>();
    if (mask == nullptr || !mask->Enabled()) continue;
    const auto* rt = t->gameObject().GetComponent<RectTransform>();
    if (rt == nullptr) continue;
    const bool inside = rt->ContainsScreenPoint(screen);
    // A cutout is decided by the nearest enabled mask alone; masks further up are not consulted.
    if (cutout) return !inside;
    if (!inside) return false;
  }
  // Reached by a normal graphic inside all its masks, or by a graphic with none above it. A cutout
  // without a mask cannot be hit.
  return !cutout;
}

}  // namespace

EventSystem* EventSystem::current() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime != nullptr ? runtime->Registered().First<EventSystem>() : nullptr;
}

void EventSystem::OnEnable() { Runtime::Current().Registered().Add(*this); }
void EventSystem::OnDisable() { Runtime::Current().Registered().Remove(*this); }

void EventSystem::SetSelectedGameObject(GameObject* object) { selected_.Reset(object); }

void EventSystem::SubmitText(std::string_view utf8) {
  GameObject* selected = selected_.Get();
  // Text is dropped when nothing is selected or the selected object has no InputField.
  if (auto* field = selected ? selected->GetComponent<InputField>() : nullptr) field->Type(utf8);
}

void EventSystem::SubmitKey(KeyCode key) {
  GameObject* selected = selected_.Get();
  auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
  if (field == nullptr) return;
  if (key == KeyCode::Backspace) field->Backspace();
  if (key == KeyCode::Return || key == KeyCode::KeypadEnter) field->Submit();
}

GameObject* EventSystem::RaycastTop(Vec2 screen, const std::vector<Graphic*>& targets) const {
  // The last drawn element lies on top, so the search runs from the back and the first one to pass
  // all tests wins.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    Graphic* graphic = *it;
    if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
    // The cheap test first: most elements are nowhere near the pointer.
    const auto* rt = graphic->rectTransform();
    if (rt == nullptr || !rt->ContainsScreenPoint(screen)) continue;
    const auto* canvas = graphic->GetComponentInParent<Canvas>();
    // Pointers reach screen-space canvases; world-space ones only display.
    if (canvas == nullptr || canvas->renderMode != RenderMode::ScreenSpaceOverlay) continue;
    if (!PassesMasks(*graphic, screen)) continue;
    // A group that lets pointers through only skips this graphic; the search goes on to what was
    // drawn before it.
    if (!CanvasGroup::For(graphic->gameObject()).blocksRaycasts) continue;
    return &graphic->gameObject();
  }
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject(std::int64_t pointerId) const {
  // Counts any hovering pointer, so a finger on the UI also answers true for -1.
  if (pointerId == -1) {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& entry) { return entry.second.pointerEnter.Get() != nullptr; });
  }
  const auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pointerEnter.Get() != nullptr;
}

void EventSystem::Hover(PointerEventData& data, GameObject* hit) {
  GameObject* previous = data.pointerEnter.Get();
  if (previous == hit) return;
  // Only the difference between the two parent chains is told. Moving from button A to button B in
  // one panel sends exit to A and enter to B, and nothing to the panel.
  const auto oldChain = Chain(previous);
  const auto newChain = Chain(hit);
  // Set before the calls below, so handlers already see the new object in data.
  data.pointerEnter.Reset(hit);
  for (GameObject* object : oldChain) {
    if (std::find(newChain.begin(), newChain.end(), object) == newChain.end()) {
      SendAll<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
  }
  // Enters run from the outermost object inwards, the reverse of the exits above.
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end()) {
      SendAll<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
  }
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
  data.pressPosition = data.position;
  data.eligibleForClick = true;
  data.dragging = false;
  data.useDragThreshold = true;
  GameObject* pressed = nullptr;
  // A down handler takes the press even when a click handler is nearer to the hit object. Only
  // without one does the nearest click handler become the pressed object, so that Release can
  // still match it.
  if (FindHandler<IPointerDownHandler>(hit, &pressed) != nullptr) {
    data.pointerPress.Reset(pressed);
    SendAll<IPointerDownHandler>(pressed, [&](auto& h) { h.OnPointerDown(data); });
  } else {
    FindHandler<IPointerClickHandler>(hit, &pressed);
    data.pointerPress.Reset(pressed);
  }
  // Pressing where nothing handles down or click clears the selection.
  SetSelectedGameObject(data.pointerPress.Get());
  GameObject* dragged = nullptr;
  // Searched apart from the press, so the dragged object may be a different one, such as a scroll
  // view around a button.
  FindHandler<IDragHandler>(hit, &dragged);
  data.pointerDrag.Reset(dragged);
  SendTo<IInitializePotentialDragHandler>(dragged, [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(PointerEventData& data, GameObject* hit) {
  GameObject* pressed = data.pointerPress.Get();
  // The order is up, click, end-drag. The pointers are reset only afterwards, so handlers can
  // still read what was pressed and dragged.
  SendTo<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data); });
  GameObject* clickOwner = nullptr;
  FindHandler<IPointerClickHandler>(hit, &clickOwner);
  // The click handler found from the release point must be the pressed object itself. A null hit
  // finds no owner, so cancelled and vanished pointers get their up call but no click.
  if (pressed != nullptr && data.eligibleForClick && clickOwner == pressed) {
    SendTo<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) SendTo<IEndDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.pointerDrag.Reset();
}

void EventSystem::Process(const std::vector<Touch>& pointers, const std::vector<Graphic*>& targets) {
  for (const Touch& touch : pointers) {
    const bool began = touch.phase == TouchPhase::Began;
    // A touch whose start was not seen here is ignored until it begins anew.
    if (!began && pointers_.find(touch.fingerId) == pointers_.end()) continue;
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    // Must come before position is overwritten, because it still reads last frame's value.
    data.delta = began ? Vec2(0.f) : touch.position - data.position;
    data.position = touch.position;
    GameObject* hit = RaycastTop(touch.position, targets);
    switch (touch.phase) {
      case TouchPhase::Began:
        Hover(data, hit);
        Press(data, hit);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: {
        Hover(data, hit);
        GameObject* dragged = data.pointerDrag.Get();
        // A pointer that did not move this frame neither starts nor continues a drag.
        if (dragged == nullptr || data.delta == Vec2(0.f)) break;
        // Distance is measured from the press point, not per frame: with a threshold of 10, going
        // from (100, 100) to (106, 108) is exactly 10 and starts the drag.
        if (!data.dragging &&
            (!data.useDragThreshold || glm::length(data.position - data.pressPosition) >= dragThreshold)) {
          data.dragging = true;
          SendTo<IBeginDragHandler>(dragged, [&](auto& h) { h.OnBeginDrag(data); });
          // A drag taken by another object (a scroll view under a button) cancels the press.
          if (data.pointerPress.Get() != dragged) {
            SendTo<IPointerUpHandler>(data.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
          }
        }
        // Also runs in the frame the drag begins, so OnBeginDrag is followed at once by an OnDrag.
        if (data.dragging) SendTo<IDragHandler>(dragged, [&](auto& h) { h.OnDrag(data); });
        break;
      }
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        Release(data, touch.phase == TouchPhase::Ended ? hit : nullptr);
        // Sends the exits still owed before the pointer's data is erased.
        Hover(data, nullptr);
        pointers_.erase(touch.fingerId);
        break;
    }
  }
  // Pointers that vanished without an end (focus lost) are let go without a click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    const bool present = std::any_of(pointers.begin(), pointers.end(),
                                     [&](const Touch& t) { return t.fingerId == it->first; });
    if (present) {
      ++it;
      continue;
    }
    Release(it->second, nullptr);
    Hover(it->second, nullptr);
    // erase returns the next entry; the old iterator is no longer valid.
    it = pointers_.erase(it);
  }
}

}  // namespace engine
