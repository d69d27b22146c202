#pragma once
// Immediate-mode labels and buttons for the few components that draw that
// way. A component adds a drawer while enabled; every frame the drawers run in
// descending depth (lower depth ends up on top), above all canvases. GUI
// rectangles are in screen pixels with the origin at the top left, y down.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/TouchTracker.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

struct GuiStyle {
  int fontSize = 14;  // pixels
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
};

class ImmediateGui {
 public:
  using Drawer = std::function<void(ImmediateGui&)>;

  // Drawers of a destroyed owner are dropped.
  uint64_t Add(const Object* owner, int depth, Drawer drawer);
  void Remove(uint64_t id);
  void SetDepth(uint64_t id, int depth);

  void Label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
  // True in the frame a pointer that went down inside the button is released inside it.
  bool Button(const Rect& rect, const std::string& text, const GuiStyle& style = {});

  void BeginFrame(const std::vector<Touch>& pointers, Vec2 screenSize);
  // Runs the drawers and appends what they drew.
  void Draw(UiDrawList& list);
  // Runs the drawers for what their buttons do, drawing nothing.
  void Run();

 private:
  struct Entry {
    uint64_t id;
    std::weak_ptr<const Object> owner;
    int depth;
    Drawer drawer;
  };
  struct Pointer {
    std::int64_t id;
    Vec2 press;
    Vec2 position;
    bool released;
  };
  Vec2 ToScreen(Vec2 guiPoint) const { return {guiPoint.x, screen_.y - guiPoint.y}; }
  void AddText(const Rect& rect, const std::string& text, const GuiStyle& style);
  // Runs the drawers, into `list` when there is one.
  void RunDrawers(UiDrawList* list);

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  std::vector<Pointer> pointers_;
  Vec2 screen_{0.f};
  UiDrawList* list_ = nullptr;
};

}  // namespace engine
