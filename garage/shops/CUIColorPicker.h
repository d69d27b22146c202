#pragma once
// The shops' colour picker: a hue strip beside a saturation-value square, a knob on each
// and a swatch of the result. Pressing the primary pointer inside the strip or the square
// drags its knob until the pointer is released; the result is the square's blend at the
// knob, and onValueChange hears it only when it changes.
//
// Scene data: children of the picker's object, found by path:
//   "Hue", "Hue/Knob"                          Image: the strip, its knob
//   "SaturationValue", "SaturationValue/Knob"  Image: the square, its knob
//   "Result"                                   Image: the swatch
// Positions are taken from the strip's and the square's lower-left corners; the knobs are
// anchored there, and the strip's knob stays on its middle.
// Message: "SetRandomColor".
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "garage/shops/HsvColor.h"

namespace game {

class CUIColorPicker final : public engine::Component {
  ENGINE_COMPONENT(CUIColorPicker)

 public:
  enum class State { Idle, DragH, DragSV };

  void Fields(engine::FieldVisitor&) override {}

  engine::Color Color() const { return currentColor_; }
  // Moves both knobs to `color` and shows it.
  void SetColor(const engine::Color& color);
  void SetRandomColor();
  void SetOnValueChangeCallback(std::function<void(const engine::Color&)> callback);

  State state() const { return state_; }
  const HsvColor& hsv() const { return hsv_; }
  // The square's upper-right corner: the colour of the hue.
  engine::Color HueCorner() const { return hueCorner_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Finds the children and makes the two textures, once.
  bool Parts();
  void ApplyHue();
  void ApplySaturationValue();
  // The pointer in `image`'s rectangle from its lower-left corner, clamped to it;
  // `inside` tells whether it fell in the rectangle before clamping.
  engine::Vec2 PointIn(const engine::Image& image, engine::Vec2 screen, bool& inside) const;
  // `p` from the lower-left corner of `image`; `keepX` keeps the knob on the strip's middle.
  void PlaceKnob(engine::Image& image, engine::Image& knob, engine::Vec2 p, bool keepX);

  engine::Color currentColor_{1, 0, 0, 1};
  std::function<void(const engine::Color&)> onValueChange_;
  State state_ = State::Idle;
  HsvColor hsv_;
  engine::Color hueCorner_{1, 0, 0, 1};
  bool setUp_ = false;
  bool broken_ = false;  // an image is missing: said once
  engine::Ref<engine::Image> hue_, hueKnob_, square_, squareKnob_, result_;
  std::shared_ptr<engine::Texture> hueTexture_, squareTexture_;
};

}  // namespace game
