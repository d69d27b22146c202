// Layout and draw-list build of a 500-element canvas (goal: under 1 ms a frame), and a
// whole UI frame with a finger dragging over it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::GameObject;
using engine::Vec2;

GameObject* Element(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, Vec2 anchor = Vec2(0.f)) {
  auto* object = GameObject::Create(name);
  object->transform().SetParent(&parent->transform(), false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(Vec2(0.f));
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return object;
}

engine::Text* Label(GameObject* parent, const std::string& text, Vec2 position, Vec2 size) {
  auto* label = Element("Label", parent, position, size)->AddComponent<engine::Text>();
  label->SetText(text);
  label->settings.fontSize = 20;
  label->raycastTarget = false;
  return label;
}

// A shop list: the canvas, a masked scroll view and its content with 99 rows (a
// button panel, an icon, a name, a price and a fill bar each), a title and a HUD
// timer: 500 elements in all.
struct ShopCanvas {
  engine::Text* timer = nullptr;

  ShopCanvas() {
    engine::Screen::SetResolution(1280, 720, false);
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    auto* view = Element("List", root, {100, 60}, {600, 600});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::Mask>();
    auto* content = Element("Content", view, {0, 0}, {600, 99 * 70.f});
    view->AddComponent<engine::ScrollRect>()->content = content->GetComponent<engine::RectTransform>();
    for (int i = 0; i < 99; ++i) {
      auto* row = Element("Car" + std::to_string(i), content, {0, 70.f * i}, {600, 64});
      row->AddComponent<engine::Image>()->color = {0.9f, 0.9f, 0.95f, 1};
      row->AddComponent<engine::Button>();
      Element("Icon", row, {8, 8}, {48, 48})->AddComponent<engine::Image>();
      Label(row, "Car " + std::to_string(i), {64, 32}, {300, 28});
      Label(row, engine::FormatText("{0} coins", {1200.0 + i * 50}), {64, 4}, {300, 28});
      auto* bar = Element("Speed", row, {380, 24}, {200, 16})->AddComponent<engine::Image>();
      bar->type = engine::ImageType::Filled;
      bar->fillMethod = engine::FillMethod::Horizontal;
      bar->SetFillAmount(static_cast<float>(i % 10) / 10.f);
    }
    Label(root, "Cars", {100, 670}, {300, 40});
    timer = Label(root, "00:00", {1100, 660}, {160, 40});
  }
  void Tick(int frame) {
    timer->SetText(engine::FormatText("{0:00}:{1:00}", {double(frame / 3600 % 60), double(frame / 60 % 60)}));
  }
};

// The per-frame UI work of the render phase: lay out every canvas, then build the draw list.
void BM_UiLayoutAndDrawList500(benchmark::State& state) {
  engine::Runtime runtime;
  ShopCanvas canvas;
  runtime.Tick(1.f / 60.f);
  auto& ui = runtime.GetSystem<engine::UiSystem>();
  int frame = 0;
  for (auto _ : state) {
    canvas.Tick(++frame);
    ui.Layout();
    benchmark::DoNotOptimize(ui.BuildDrawList().Vertices().size());
  }
  state.counters["vertices"] = static_cast<double>(ui.DrawList().Vertices().size());
  state.counters["commands"] = static_cast<double>(ui.DrawList().Commands().size());
}
BENCHMARK(BM_UiLayoutAndDrawList500)->Unit(benchmark::kMicrosecond);

// The same after the screen changes size every frame, so every element moves.
void BM_UiRelayoutAfterResize500(benchmark::State& state) {
  engine::Runtime runtime;
  ShopCanvas canvas;
  runtime.Tick(1.f / 60.f);
  auto& ui = runtime.GetSystem<engine::UiSystem>();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    engine::Screen::SetResolution(1280 + (frame % 2) * 640, 720 + (frame % 2) * 360, false);
    ui.Layout();
    benchmark::DoNotOptimize(ui.BuildDrawList().Vertices().size());
  }
}
BENCHMARK(BM_UiRelayoutAfterResize500)->Unit(benchmark::kMicrosecond);

// A whole headless frame: pointer routing (a finger dragging the list), layout and draw list.
void BM_UiFrameWithDrag500(benchmark::State& state) {
  engine::Runtime runtime;
  ShopCanvas canvas;
  auto& input = runtime.GetSystem<engine::InputSystem>();
  runtime.Tick(1.f / 60.f);
  input.Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 0, {400, 300}));
  runtime.Tick(1.f / 60.f);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    input.Push(engine::InputEvent::Touch(engine::InputEventType::TouchMove, 0, {400, 300.f + (frame % 40) * 5.f}));
    canvas.Tick(frame);
    runtime.Tick(1.f / 60.f);
  }
}
BENCHMARK(BM_UiFrameWithDrag500)->Unit(benchmark::kMicrosecond);

}  // namespace
