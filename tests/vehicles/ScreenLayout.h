#pragma once
// Whether a screen's controls lie under anything that the canvases sorted above it draw:
// a covered control cannot be seen, and on a phone it cannot be pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace screen_layout {

struct Box {
  engine::Vec2 lo{1e9f}, hi{-1e9f};
  explicit Box(const engine::GameObject& object) {
    for (const engine::Vec3& c : engine::RectTransform::Of(object)->WorldCorners()) {
      lo = glm::min(lo, engine::Vec2(c));
      hi = glm::max(hi, engine::Vec2(c));
    }
  }
  bool Meets(const Box& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

inline bool Drawn(const engine::Graphic& graphic) {
  return graphic.Enabled() && graphic.gameObject().ActiveInHierarchy() &&
         graphic.color.a * engine::CanvasGroup::For(graphic.gameObject()).alpha > 0.01f;
}

// What a finger can see and press on `screen`: the shown objects that take a press and draw
// something (invisible touch areas, such as the look field, are left out).
inline std::vector<engine::GameObject*> ShownControls(const engine::GameObject& screen) {
  std::vector<engine::GameObject*> controls;
  const auto take = [&](engine::GameObject& object) {
    const engine::Graphic* graphic = object.GetComponent<engine::Graphic>();
    if (graphic == nullptr || !Drawn(*graphic)) return;
    if (std::find(controls.begin(), controls.end(), &object) == controls.end()) controls.push_back(&object);
  };
  for (auto* down : screen.GetComponentsInChildren<engine::IPointerDownHandler>())
    take(dynamic_cast<engine::Component*>(down)->gameObject());
  for (auto* click : screen.GetComponentsInChildren<engine::IPointerClickHandler>())
    take(dynamic_cast<engine::Component*>(click)->gameObject());
  return controls;
}

// Every one of `controls`, which `screen` shows, against every drawn element of the
// canvases sorted above it.
inline void ExpectUncovered(const engine::GameObject& screen, const std::vector<engine::GameObject*>& controls) {
  ASSERT_TRUE(screen.ActiveInHierarchy()) << screen.Name();
  const int order = screen.GetComponent<engine::Canvas>()->sortingOrder;
  ASSERT_FALSE(controls.empty()) << screen.Name();
  for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) {
    if (canvas->sortingOrder <= order || !canvas->gameObject().ActiveInHierarchy()) continue;
    for (engine::Graphic* drawn : canvas->GetComponentsInChildren<engine::Graphic>()) {
      if (!Drawn(*drawn)) continue;
      for (engine::GameObject* control : controls)
        EXPECT_FALSE(Box(*control).Meets(Box(drawn->gameObject())))
            << screen.Name() << "/" << control->Name() << " under " << canvas->gameObject().Name() << "/"
            << drawn->gameObject().Name();
    }
  }
}

// Every shown control of `screen`, as ShownControls finds them, uncovered.
inline void ExpectControlsUncovered(const engine::GameObject& screen) { ExpectUncovered(screen, ShownControls(screen)); }

}  // namespace screen_layout
