/*
 * Turns the registered canvases into a draw list and feeds touches, text and a few keys to the
 * event system. The event and render phases each take the sorted root canvases once, lay them out
 * and then walk their object trees. One walker serves both: it either collects graphics for hit
 * testing or emits geometry, so pointers are tested in the order things are drawn. The draw list
 * is a member rebuilt in place, so a reference to it shows new contents after the next build.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ToastPanel.h"
#include "engine/ui/UiGlRenderer.h"

namespace engine {
namespace {

Vec2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

// Depth-first walk that handles an object before its children, so children land on top. A null
// `graphics` or `list` switches that output off; collecting needs no `worldSpace`, which only
// drawing reads.
struct Walker {
  std::vector<Graphic*>* graphics = nullptr;
  UiDrawList* list = nullptr;
  bool worldSpace = false;

  // `parentAlpha`: the canvas groups above, multiplied.
  void Visit(GameObject& object, int maskDepth, float parentAlpha = 1.f) {
    // An inactive object ends the walk here, so its whole subtree is neither drawn nor hit.
    if (!object.ActiveInHierarchy()) return;
    bool ignoreParents = false;
    // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that ignores its
    // parents restarts the product, giving 0.5 in the same place.
    const float alpha = CanvasGroup::Own(object, ignoreParents).alpha * (ignoreParents ? 1.f : parentAlpha);
    const Mask* mask = nullptr;
    own_.clear();
    for (const auto& component : object.Components()) {
      if (component->IsDestroyed() || !component->Enabled()) continue;
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
        own_.push_back(graphic);
      } else if (std::strcmp(component->TypeName(), Mask::kTypeName) == 0) {
        // The cast rests on the type name alone, so no other component type may report Mask's
        // name.
        mask = static_cast<const Mask*>(component.get());
      }
    }
    // `own_` is one buffer for the whole walk and the recursion below overwrites it. It must be
    // used up before the children are visited; only the local `maskGraphic` is still good
    // afterwards.
    if (graphics) graphics->insert(graphics->end(), own_.begin(), own_.end());
    // A mask's first graphic is its shape; the others draw as usual.
    Graphic* maskGraphic = mask != nullptr && !own_.empty() ? own_.front() : nullptr;
    if (list) {
      for (Graphic* graphic : own_) {
        if (graphic != maskGraphic) graphic->Draw({*list, alpha, maskDepth, worldSpace});
      }
      if (maskGraphic) DrawMask(*maskGraphic, *mask, alpha, maskDepth, StencilOp::IncrementSaturate);
    }
    // A mask without a graphic has no shape to clip with, so its children stay at the parent's
    // depth.
    const int childDepth = maskGraphic ? maskDepth + 1 : maskDepth;
    for (Transform* child : object.transform().Children()) Visit(child->gameObject(), childDepth, alpha);
    // Drawing the same shape again after the children takes the level back down, so later siblings
    // are not clipped by this mask.
    if (maskGraphic != nullptr && list) DrawMask(*maskGraphic, *mask, alpha, maskDepth, StencilOp::DecrementSaturate);
  }

  // The mask's own graphic raises (then lowers) the stencil level inside it.
  void DrawMask(Graphic& graphic, const Mask& mask, float alpha, int depth, StencilOp op) {
    // The shape goes to a scratch list first, so that all its geometry can be appended under the
    // stencil state built below.
    UiDrawList scratch;
    graphic.Draw({scratch, alpha, depth, worldSpace});
    StencilState stencil = graphic.Stencil(depth);
    stencil.op = op;
    // Lowering touches only pixels that this mask raised: for a mask at depth 0 those hold 1, so
    // the test is Equal to 1 and they return to 0.
    if (op == StencilOp::DecrementSaturate) {
      stencil.compare = StencilCompare::Equal;
      stencil.reference = depth + 1;
    }
    // Color is written at most once, on the raising pass; on the lowering pass it would paint over
    // the children.
    stencil.writeColor = op == StencilOp::IncrementSaturate && mask.showMaskGraphic;
    list->Append(scratch, stencil);
  }

  std::vector<Graphic*> own_;  // the visited object's graphics, reused from object to object
};

}  // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

// Registering a canvas twice keeps one entry but still returns a new number. Numbers start at 1
// and only grow, which makes them usable as a tie-break in sorting.
uint64_t UiSystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
  return nextRegistration_++;
}

void UiSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  // Canvases that are not roots are left out, as the walker reaches objects below a root through
  // the hierarchy; listing them here would draw them twice.
  for (Canvas* canvas : canvases_) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->renderMode == RenderMode::WorldSpace, bWorld = b->renderMode == RenderMode::WorldSpace;
    if (aWorld != bWorld) return aWorld;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->RegistrationOrder() < b->RegistrationOrder();
  });
  return roots;
}

void UiSystem::Layout() { Layout(RootCanvases()); }

void UiSystem::Layout(const std::vector<Canvas*>& roots) {
  const Vec2 screen = ScreenSize();
  for (Canvas* canvas : roots) canvas->UpdateLayout(screen);
}

std::vector<Graphic*> UiSystem::Graphics() const { return Graphics(RootCanvases()); }

std::vector<Graphic*> UiSystem::Graphics(const std::vector<Canvas*>& roots) {
  std::vector<Graphic*> graphics;
  Walker walker{&graphics, nullptr, false, {}};
  for (Canvas* canvas : roots) walker.Visit(canvas->gameObject(), 0);
  return graphics;
}

const UiDrawList& UiSystem::BuildDrawList() { return BuildDrawList(RootCanvases()); }

const UiDrawList& UiSystem::BuildDrawList(const std::vector<Canvas*>& roots) {
  drawList_.Clear();
  for (Canvas* canvas : roots) {
    // Each canvas gets its own walker because `worldSpace` is fixed for a whole walk.
    Walker walker{nullptr, &drawList_, canvas->renderMode == RenderMode::WorldSpace, {}};
    walker.Visit(canvas->gameObject(), 0);
  }
  gui_.Draw(drawList_);
  if (const auto toast = DeviceBridge::Active().CurrentToast()) ToastPanel::Draw(*toast, ScreenSize(), drawList_);
  return drawList_;
}

// Layout comes before the hit test so that pointers meet this frame's rectangles.
void UiSystem::Events() {
  Runtime* runtime = Runtime::TryCurrent();
  if (runtime == nullptr) return;
  const auto roots = RootCanvases();
  Layout(roots);
  const auto* input = runtime->FindSystem<InputSystem>();
  // Runs before the check for canvases, so the immediate-mode pass gets its touches even in a
  // scene without any. With no input system it gets an empty list.
  gui_.BeginFrame(input != nullptr ? input->State().Touches() : std::vector<Touch>{}, ScreenSize());
  if (roots.empty()) return;
  EventSystem* events = EventSystem::current();
  if (events == nullptr) {
    events = GameObject::Create("EventSystem", &runtime->ActiveScene())->AddComponent<EventSystem>();
  }
  if (input == nullptr) return;
  events->Process(input->State().Touches(), Graphics(roots));
  if (!input->State().TypedText().empty()) events->SubmitText(input->State().TypedText());
  // Only these keys are passed on, each when the input state reports it as pressed down. They
  // follow the typed text, so text and Return arriving in one frame submit the text first.
  for (KeyCode key : {KeyCode::Backspace, KeyCode::Return, KeyCode::KeypadEnter}) {
    if (input->State().KeyDown(key)) events->SubmitKey(key);
  }
}

void UiSystem::Render() {
  const auto roots = RootCanvases();
  Layout(roots);
  // Drawn over the scene only where the scene itself is drawn.
  RenderSystem* scene = RenderSystem::Find();
  const bool drawn = scene != nullptr && scene->DrewThisFrame();
  if (drawn || headlessDrawLists) {
    BuildDrawList(roots);
  } else {
    // Clearing keeps DrawList() from returning geometry of an earlier frame.
    drawList_.Clear();
    gui_.Run();
  }
  // The toast ages by real time, so it goes on time in slow motion and in a paused game too.
  DeviceBridge::Active().AdvanceToast(Time::UnscaledDeltaTime());
  if (!drawn) return;
  // Created on the first drawn frame, so a run that never draws never constructs a renderer.
  if (!renderer_) renderer_ = std::make_unique<UiGlRenderer>();
  // World-space canvases are seen through the last camera that draws into the window.
  std::optional<UiWorldView> world;
  // Searched from the back, skipping cameras with a render target. If none is left, `world` stays
  // empty and the renderer receives null.
  const auto& cameras = scene->LastFrame().cameras;
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if (it->target != nullptr) continue;
    world = UiWorldView{it->projection * it->view, it->x, it->y, it->width, it->height};
    break;
  }
  renderer_->Draw(drawList_, static_cast<int>(ScreenSize().x), static_cast<int>(ScreenSize().y),
                  world ? &*world : nullptr);
}

}  // namespace engine
