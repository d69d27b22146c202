/*
 * Lets the player pick a colour by dragging on a hue strip and a saturation/value square. hsv_ is
 * the working state: SetColor fills it from a colour, Update edits it from the pointer, and both
 * then refresh the square, the result image, the knobs and the listener. Parts must succeed before
 * any image or texture is used, so both call it first. ApplyHue has to run before
 * ApplySaturationValue, which mixes its colour from the hue corner set there.
 */
#include "garage/shops/CUIColorPicker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace game {

namespace {

// Equals a distance of 0.00001, so a change smaller than that in a single channel is not reported.
constexpr float kChange = 1e-10f;  // squared distance below which the colour counts as unchanged

engine::Image* ImageAt(engine::GameObject& root, std::string_view path) {
  engine::Transform* found = root.transform().Find(path);
  return found ? found->gameObject().GetComponent<engine::Image>() : nullptr;
}

float Distance2(const engine::Color& a, const engine::Color& b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

// The primary pointer: the first touch, which is the mouse's left button on a desktop.
const engine::Touch* Primary() {
  const auto& touches = engine::Input::Touches();
  return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

void CUIColorPicker::Awake() {
  OnMessage("SetRandomColor", [this] { SetRandomColor(); });
  // A page may have set its colour before the picker first woke; keep that one.
  if (!setUp_) SetColor(engine::Color::White());
}

// Finds the images and builds the textures on first use, since SetColor can come before Awake.
// After a failure broken_ answers at once; otherwise Update would search and log every frame.
bool CUIColorPicker::Parts() {
  if (hue_ && hueKnob_ && square_ && squareKnob_ && result_) return true;
  if (broken_) return false;
  hue_ = ImageAt(gameObject(), "Hue");
  hueKnob_ = ImageAt(gameObject(), "Hue/Knob");
  square_ = ImageAt(gameObject(), "SaturationValue");
  squareKnob_ = ImageAt(gameObject(), "SaturationValue/Knob");
  result_ = ImageAt(gameObject(), "Result");
  if (!(hue_ && hueKnob_ && square_ && squareKnob_ && result_)) {
    engine::Log::Error(engine::Str("Colour picker ", gameObject().Name(), " misses one of its five images"));
    broken_ = true;
    return false;
  }
  hueTexture_ = std::make_shared<engine::Texture>(1, 7);
  hueTexture_->wrapMode = engine::WrapMode::Clamp;
  const auto& stops = HsvColor::HueStops();
  // Seven rows for six stops: i % 6 gives row 6 the colour of row 0, which closes the colour
  // circle at the top.
  for (int i = 0; i < 7; ++i) hueTexture_->SetPixel(0, i, stops[static_cast<size_t>(i % 6)]);
  hueTexture_->Apply();
  // Pixel centres to pixel centres, so the strip blends from red through every stop to red.
  hue_->sprite = engine::Sprite::Create(hueTexture_, {0, 0.5f, 1, 6});
  squareTexture_ = std::make_shared<engine::Texture>(2, 2);
  squareTexture_->wrapMode = engine::WrapMode::Clamp;
  // Spans centre to centre as well, so each corner of the square shows one pure pixel. Later pixel
  // changes reuse this sprite.
  square_->sprite = engine::Sprite::Create(squareTexture_, {0.5f, 0.5f, 1, 1});
  return true;
}

void CUIColorPicker::SetColor(const engine::Color& color) {
  // Set even if the images are missing, so Awake will not replace the request with white.
  setUp_ = true;
  // Ends a drag in progress, which would otherwise overwrite the new colour on the next frame.
  state_ = State::Idle;
  if (!Parts()) return;
  hsv_ = HsvColor::Of(color);
  ApplyHue();
  ApplySaturationValue();
  const engine::Rect square = square_->rectTransform()->rect();
  const engine::Rect strip = hue_->rectTransform()->rect();
  PlaceKnob(*square_, *squareKnob_, {hsv_.saturation * square.width, hsv_.value * square.height}, false);
  // Hue runs from 0 to 6, so on a strip 300 high hue 2 puts the knob at 100.
  PlaceKnob(*hue_, *hueKnob_, {0, hsv_.hue / 6 * strip.height}, true);
}

void CUIColorPicker::SetRandomColor() {
  const auto channel = [] { return static_cast<float>(engine::Random::Range(0, 1000)) / 1000.f; };
  const float r = channel(), g = channel(), b = channel();
  SetColor({r, g, b, 1});
}

void CUIColorPicker::SetOnValueChangeCallback(std::function<void(const engine::Color&)> callback) {
  onValueChange_ = std::move(callback);
}

void CUIColorPicker::ApplyHue() {
  hueCorner_ = HsvColor::HueColor(hsv_.hue);
  // Saturation runs to the right and value upwards: the bottom row is black, the top left white
  // and the top right the pure hue.
  squareTexture_->SetPixel(0, 0, engine::Color::Black());
  squareTexture_->SetPixel(1, 0, engine::Color::Black());
  squareTexture_->SetPixel(0, 1, engine::Color::White());
  squareTexture_->SetPixel(1, 1, hueCorner_);
  squareTexture_->Apply();
}

void CUIColorPicker::ApplySaturationValue() {
  const engine::Color color = HsvColor::SquareColor(hueCorner_, hsv_.saturation, hsv_.value);
  result_->color = color;
  if (Distance2(color, currentColor_) < kChange) return;
  // Stored before the callback runs, so a SetColor made inside it is compared with the new colour.
  currentColor_ = color;
  if (onValueChange_) onValueChange_(color);
}

// Returns the point measured from the rectangle's lower-left corner and clamped to its edges. With
// x from -100 to 100, a local x of 130 gives 200 and inside is false, so a drag that leaves the
// image holds at the edge.
engine::Vec2 CUIColorPicker::PointIn(const engine::Image& image, engine::Vec2 screen, bool& inside) const {
  const engine::RectTransform* rect = image.rectTransform();
  const engine::Rect r = rect->rect();
  engine::Vec2 local{0.f};
  inside = rect->ScreenPointToLocalPoint(screen, local) && r.Contains(local);
  return {std::clamp(local.x, r.x, r.x + r.width) - r.x, std::clamp(local.y, r.y, r.y + r.height) - r.y};
}

void CUIColorPicker::PlaceKnob(engine::Image& image, engine::Image& knob, engine::Vec2 p, bool keepX) {
  if (keepX) p.x = image.rectTransform()->rect().width * 0.5f;
  knob.rectTransform()->SetAnchoredPosition(p);
}

void CUIColorPicker::Update() {
  if (!Parts()) return;
  const engine::Touch* pointer = Primary();
  if (pointer == nullptr) return;
  const bool released = pointer->phase == engine::TouchPhase::Ended || pointer->phase == engine::TouchPhase::Canceled;
  bool inside = false;
  if (state_ == State::Idle) {
    // A drag starts only where a touch begins; sliding onto the picker from outside does nothing.
    if (pointer->phase != engine::TouchPhase::Began) return;
    PointIn(*hue_, pointer->position, inside);
    if (inside) {
      state_ = State::DragH;
    } else {
      PointIn(*square_, pointer->position, inside);
      if (!inside) return;
      state_ = State::DragSV;
    }
  }
  // The frame that starts a drag also falls through to here, so a single tap already picks a
  // colour.
  if (state_ == State::DragH) {
    const engine::Vec2 p = PointIn(*hue_, pointer->position, inside);
    const float height = hue_->rectTransform()->rect().height;
    // Halfway up the strip gives hue 3; the height test avoids dividing by zero before layout.
    hsv_.hue = height > 0 ? p.y / height * 6 : 0;
    ApplyHue();
    ApplySaturationValue();
    PlaceKnob(*hue_, *hueKnob_, p, true);
  } else {
    const engine::Vec2 p = PointIn(*square_, pointer->position, inside);
    const engine::Rect r = square_->rectTransform()->rect();
    // Edits hsv_ directly and leaves the hue alone. Deriving it again from the colour would lose
    // the hue at black or grey.
    hsv_.saturation = r.width > 0 ? p.x / r.width : 0;
    hsv_.value = r.height > 0 ? p.y / r.height : 0;
    ApplySaturationValue();
    PlaceKnob(*square_, *squareKnob_, p, false);
  }
  // Comes last, so the position at release still counts.
  if (released) state_ = State::Idle;
}

}  // namespace game
