#pragma once
// Routes pointers to UI elements: one per scene, created by the UI system
// when a canvas is live and none exists. Every touch is a pointer of its own
// (multi-touch); with no touches the mouse acts as pointer -1. Each frame it
// raycasts every pointer against the drawn elements (topmost first), then
// raises enter/exit, down, potential-drag, begin-drag (after `dragThreshold`
// pixels), drag, up, click and end-drag. A click needs the release over the
// object that took the press.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchTracker.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

class EventSystem : public Component {
  ENGINE_COMPONENT(EventSystem)

 public:
  void Fields(FieldVisitor& v) override { FIELD(v, dragThreshold); }

  float dragThreshold = 10.f;  // pixels

  // The enabled event system of the live scenes, if any (the earliest enabled of several).
  // Event systems register while enabled, so this costs nothing per scene object.
  static EventSystem* current();

  void OnEnable() override;
  void OnDisable() override;

  // One frame of pointer input against `targets`, in draw order.
  void Process(const std::vector<Touch>& pointers, const std::vector<Graphic*>& targets);

  // True while the pointer hovers a UI element (pointerId -1: the mouse, or any pointer).
  bool IsPointerOverGameObject(std::int64_t pointerId = -1) const;
  // The topmost raycast target under a screen point.
  GameObject* RaycastTop(Vec2 screen, const std::vector<Graphic*>& targets) const;

  // Typed text and the editing keys (Backspace, Return) go to the selected input field.
  void SubmitText(std::string_view utf8);
  void SubmitKey(KeyCode key);

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

 private:
  void Press(PointerEventData& data, GameObject* hit);
  void Release(PointerEventData& data, GameObject* hit);
  void Hover(PointerEventData& data, GameObject* hit);

  std::map<std::int64_t, PointerEventData> pointers_;
  Ref<GameObject> selected_;
};

}  // namespace engine
