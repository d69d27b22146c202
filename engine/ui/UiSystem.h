#pragma once
// The UI's part of the frame. In the events phase it lays out every live
// canvas and routes this frame's pointers (from the input system) through the
// scene's event system, creating one when a canvas is live and none exists;
// typed text goes to the focused input field. In the render phase, after the
// scene (RenderSystem), it lays out again, builds the draw list (canvases, the
// immediate-mode pass, then the device bridge's toast on top) and, when the
// scene is drawn with GL, draws it over the scene. Headless runs lay out and run
// the immediate-mode pass (its buttons act there) but build the list only while
// `headlessDrawLists` is set, as nothing but a look at the frame reads it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class Graphic;
class UiGlRenderer;

class UiSystem : public System {
 public:
  UiSystem();
  ~UiSystem() override;
  // Events after input (-100); drawing after the scene renderer.
  int Order() const override { return 100; }
  void Events() override;
  void Render() override;

  uint64_t Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

  // Root canvases in drawing order: world-space first, then screen-space by
  // sortingOrder, ties by registration.
  std::vector<Canvas*> RootCanvases() const;
  void Layout();
  // Drawn graphics in drawing order (what pointers are tested against, last first).
  std::vector<Graphic*> Graphics() const;
  // The frame's geometry: canvases, then the immediate-mode pass, then the toast on top.
  const UiDrawList& BuildDrawList();
  const UiDrawList& DrawList() const { return drawList_; }
  ImmediateGui& Gui() { return gui_; }

  // Builds the draw list on frames that are not drawn too (for looks at the frame).
  bool headlessDrawLists = false;

 private:
  void Layout(const std::vector<Canvas*>& roots);
  static std::vector<Graphic*> Graphics(const std::vector<Canvas*>& roots);
  const UiDrawList& BuildDrawList(const std::vector<Canvas*>& roots);

  std::vector<Canvas*> canvases_;
  uint64_t nextRegistration_ = 1;
  UiDrawList drawList_;
  ImmediateGui gui_;
  std::unique_ptr<UiGlRenderer> renderer_;
};

}  // namespace engine
