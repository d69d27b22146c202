#pragma once
// An object's mark on the minimap: its kind and colour, shown while the icon is enabled and
// not hidden. Icons are listed in the runtime's registry while enabled; Remove() takes the
// icon off the map for good (the police and other callers remove theirs when they go).
#include "engine/core/Component.h"

namespace engine {

enum class MinimapIconKind { Player = 0, Car = 1, Police = 2, Person = 3, Site = 4 };

class MinimapIcon final : public Component {
  ENGINE_COMPONENT(MinimapIcon)

 public:
  MinimapIconKind kind = MinimapIconKind::Car;
  Color color = Color::White();
  float size = 10.f;  // px on the map at its reference resolution
  bool visible = true;

  void Fields(FieldVisitor& v) override {
    FIELD(v, kind);
    FIELD(v, color);
    FIELD(v, size);
    FIELD(v, visible);
  }

  void Show() { visible = true; }
  void Hide() { visible = false; }
  void Remove();
  bool Shown() const { return visible && IsActiveAndEnabled(); }

  // Adds an icon to `object` (or returns the one it has, set to these values).
  static MinimapIcon& Add(GameObject& object, MinimapIconKind kind, const Color& color);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
