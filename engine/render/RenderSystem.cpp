/*
 * Keeps lists of the scene's cameras, lights, projectors, flares and renderers, and turns them
 * into a RenderFrame once per Render call. Build collects quality, sun and lights, then runs
 * BuildCamera for each active camera, which calls ListDraws to pick and sort what is drawn.
 * Renderers whose bounds follow their transform wait in moved_ until FileMoved puts them into
 * grid_; the others stay in loose_ and are tested one by one. The finished frame goes to
 * GlRenderer if there is one, and FrameEnd then saves a requested screenshot.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Projector.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShadowMap.h"

namespace engine {
namespace {

// Registering twice leaves one entry, so an item isn't handled twice per frame.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
  std::erase(list, item);
}

// The range test comes first because shifting by a negative count or by 32 and more is undefined.
// Mask 5 sees layers 0 and 2.
bool SeesLayer(int mask, int layer) { return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u); }

ClearMode ToClearMode(CameraClearFlags flags) {
  switch (flags) {
    case CameraClearFlags::Skybox: return ClearMode::Skybox;
    case CameraClearFlags::SolidColor: return ClearMode::SolidColor;
    case CameraClearFlags::Depth: return ClearMode::DepthOnly;
    case CameraClearFlags::Nothing: return ClearMode::Nothing;
  }
  return ClearMode::Skybox;
}

// Looks at the components on the camera's own object and skips those destroyed or disabled.
void NotifyListeners(Camera& camera, bool before) {
  for (const auto& c : camera.gameObject().Components()) {
    if (c->IsDestroyed() || !c->Enabled()) continue;
    if (auto* listener = dynamic_cast<CameraRenderListener*>(c.get())) {
      if (before)
        listener->OnPreRender();
      else
        listener->OnPostRender();
    }
  }
}

}  // namespace

RenderSystem::RenderSystem() = default;

unsigned RenderSystem::TargetTextureName(const RenderTexture& target) {
  return gpu_ ? gpu_->Resources().Texture(target) : 0;
}

RenderSystem::~RenderSystem() {
  // Renderers that outlive the system must not report to it.
  for (Renderer* r : moved_) r->system_ = nullptr;
  for (Renderer* r : loose_) r->system_ = nullptr;
  // A test that accepts every square makes the query visit whatever is filed in the grid, the
  // third place a renderer can be.
  grid_.Query([](const Bounds&) { return true; }, [](Renderer& r, const Bounds&) { r.system_ = nullptr; });
}

RenderSystem& RenderSystem::Of() { return Runtime::Current().GetSystem<RenderSystem>(); }

RenderSystem* RenderSystem::Find() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->FindSystem<RenderSystem>() : nullptr;
}

// On failure gpu_ is null, and Render goes on building frames without drawing them.
bool RenderSystem::UseGpu() {
  gpu_ = GlRenderer::Create();
  if (!gpu_) Log::Error("RenderSystem: the shaders do not build on this GL context; drawing nothing");
  return gpu_ != nullptr;
}

void RenderSystem::Add(Renderer* r) {
  if (r->system_ == this) return;
  // movedSlot_ is an index into one system's moved_, so the old system must let go before this one
  // uses it.
  if (r->system_ != nullptr) r->system_->Remove(r);
  // Set before the call to Moved, which ignores renderers of another system.
  r->system_ = this;
  if (r->BoundsFollowTransform()) {
    Moved(*r);
  } else {
    loose_.push_back(r);
  }
}

void RenderSystem::Remove(Renderer* r) {
  if (r->system_ != this) return;
  grid_.Remove(*r);
  if (r->movedSlot_ >= 0) {
    // Swapped out: a whole map's renderers may go before they were ever filed.
    Renderer* last = moved_.back();
    // With A, B, C queued, removing A puts C into slot 0 and leaves C, B.
    moved_[static_cast<size_t>(r->movedSlot_)] = last;
    last->movedSlot_ = r->movedSlot_;
    moved_.pop_back();
    // Comes after the swap: when r is itself the last entry, the swap has just written its slot
    // again.
    r->movedSlot_ = -1;
  }
  if (!r->BoundsFollowTransform()) std::erase(loose_, r);
  r->system_ = nullptr;
}

// A slot of -1 means not queued, so a renderer that moves many times in a frame is filed once.
void RenderSystem::Moved(Renderer& r) {
  if (r.movedSlot_ >= 0 || r.system_ != this || !r.BoundsFollowTransform()) return;
  r.movedSlot_ = static_cast<int>(moved_.size());
  moved_.push_back(&r);
}

// Files each queued renderer with its bounds as they are now. The slot is reset so that its next
// move queues it again.
void RenderSystem::FileMoved() {
  for (Renderer* r : moved_) {
    r->movedSlot_ = -1;
    grid_.Place(*r, r->GetBounds());
  }
  moved_.clear();
}
void RenderSystem::Add(Camera* c) {
  if (std::find(cameras_.begin(), cameras_.end(), c) != cameras_.end()) return;
  // Counts upwards, so cameras of equal depth draw in the order they were added.
  c->enableOrder_ = ++enableCounter_;
  cameras_.push_back(c);
}
void RenderSystem::Remove(Camera* c) {
  RemoveFrom(cameras_, c);
  // A camera removed while it is being built must not be handed out by CurrentCamera afterwards.
  if (current_ == c) current_ = nullptr;
}
void RenderSystem::Add(Light* l) { AddOnce(lights_, l); }
void RenderSystem::Remove(Light* l) { RemoveFrom(lights_, l); }
void RenderSystem::Add(Projector* p) { AddOnce(projectors_, p); }
void RenderSystem::Remove(Projector* p) { RemoveFrom(projectors_, p); }
void RenderSystem::Add(LensFlare* f) { AddOnce(flares_, f); }
void RenderSystem::Remove(LensFlare* f) { RemoveFrom(flares_, f); }

// Cameras that draw into a texture go first, so their pictures are ready for the ones that draw to
// the window. Then the lower depth wins, then the earlier enabled camera.
bool RenderSystem::DrawsBefore(const Camera* a, const Camera* b) {
  const bool at = static_cast<bool>(a->targetTexture), bt = static_cast<bool>(b->targetTexture);
  if (at != bt) return at;
  if (a->depth != b->depth) return a->depth < b->depth;
  return a->enableOrder_ < b->enableOrder_;
}

std::vector<Camera*> RenderSystem::Cameras() const {
  std::vector<Camera*> out;
  for (Camera* c : cameras_)
    if (c->IsActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), DrawsBefore);
  return out;
}

// Gives the tagged camera that draws first, or null if no active one has the tag.
Camera* RenderSystem::MainCamera() const {
  Camera* main = nullptr;
  for (Camera* c : cameras_) {
    if (c->IsActiveAndEnabled() && c->CompareTag("MainCamera") && (main == nullptr || DrawsBefore(c, main))) main = c;
  }
  return main;
}

// While a camera is being built this is that camera. At other times it is the last one drawn to
// the window, which lies on top.
Camera* RenderSystem::CurrentCamera() const {
  if (current_ != nullptr) return current_;
  Camera* top = nullptr;
  for (Camera* c : Cameras())
    if (!c->targetTexture) top = c;
  return top;
}

Light* RenderSystem::Sun() const {
  Light* sun = nullptr;
  for (Light* l : lights_) {
    if (!l->IsActiveAndEnabled() || l->type != LightType::Directional || l->cullingMask == 0) continue;
    // On equal intensity the light registered first stays the sun.
    if (sun == nullptr || l->intensity > sun->intensity) sun = l;
  }
  return sun;
}

// Without `draws` the cameras are still built and their listeners still run, but no renderers are
// listed and those that moved stay queued.
RenderFrame RenderSystem::Build(bool draws) {
  // Renderers that moved are filed when the index is next looked at.
  if (draws) FileMoved();
  RenderFrame frame;
  const QualityLevel& quality = QualitySettings::Current();
  frame.environment = environment;
  frame.shadows = quality.shadows;
  frame.shadowResolution = quality.shadowResolution;
  frame.shadowDistance = quality.shadowDistance;
  // Wrapped every hour to keep the float fine enough for animation: just below 3600 its steps are
  // about 0.00024 s.
  frame.time = static_cast<float>(std::fmod(Time::Now(), 3600.0));
  // Must be set before the cameras are built, since ListDraws reads the sun from the frame.
  if (const Light* sun = Sun()) frame.sun = sun->ToCommand();
  std::vector<LightCommand> lights;
  for (const Light* l : lights_) {
    if (!l->IsActiveAndEnabled() || l->type == LightType::Directional || l->cullingMask == 0 || l->intensity <= 0)
      continue;
    lights.push_back(l->ToCommand());
  }
  int index = 0;
  for (Camera* camera : Cameras()) BuildCamera(frame, *camera, index++, lights, draws);
  return frame;
}

void RenderSystem::BuildCamera(RenderFrame& frame, Camera& camera, int index, const std::vector<LightCommand>& lights,
                               bool draws) {
  current_ = &camera;
  // Runs before the camera is read, so what a listener changes on it counts in this frame. Changes
  // to lights come too late, as Build has already gathered them.
  NotifyListeners(camera, true);
  const QualityLevel& quality = QualitySettings::Current();

  CameraCommand cmd;
  cmd.view = camera.WorldToCameraMatrix();
  cmd.projection = camera.ProjectionMatrix();
  cmd.position = camera.transform().Position();
  cmd.forward = camera.transform().Forward();
  cmd.nearClip = camera.nearClipPlane;
  cmd.farClip = camera.farClipPlane;
  const Vec4 r = camera.PixelRect();
  cmd.x = static_cast<int>(r.x);
  cmd.y = static_cast<int>(r.y);
  cmd.width = std::max(1, static_cast<int>(r.z));
  cmd.height = std::max(1, static_cast<int>(r.w));
  cmd.clear = ToClearMode(camera.clearFlags);
  cmd.background = camera.backgroundColor;
  cmd.target = camera.targetTexture.Get();
  cmd.invertCulling = invertCulling;

  CameraView view;
  view.position = cmd.position;
  view.forward = cmd.forward;
  view.up = camera.transform().Up();
  // At level "High" a far clip of 1000 m gives 850 m.
  view.drawDistance = camera.farClipPlane * quality.drawDistanceScale;
  view.index = index;
  view.SetFrustum(cmd.projection * cmd.view);

  if (draws) ListDraws(cmd, camera, view, frame);

  for (const LightCommand& l : lights)
    if (view.Sees({l.position, Vec3(l.range)})) cmd.lights.push_back(l);
  // Nearest to the camera first, so the cap below drops the farthest lights.
  std::stable_sort(cmd.lights.begin(), cmd.lights.end(), [&](const LightCommand& a, const LightCommand& b) {
    return math::Distance(a.position, cmd.position) < math::Distance(b.position, cmd.position);
  });
  const size_t lightCap = static_cast<size_t>(std::min(quality.pixelLightCount, ShaderLibrary::kMaxLights));
  if (cmd.lights.size() > lightCap) cmd.lights.resize(lightCap);

  // Has to follow ListDraws, because receivers are picked from cmd.opaque. Without draws the
  // receiver lists stay empty.
  for (const Projector* p : projectors_) {
    if (!p->IsActiveAndEnabled() || !p->material) continue;
    ProjectorCommand pc;
    pc.viewProjection = p->ViewProjection();
    pc.direction = p->transform().Forward();
    pc.material = p->material.Get();
    const Bounds volume = p->VolumeBounds();
    if (!view.Sees(volume)) continue;
    for (const DrawCommand& d : cmd.opaque)
      if (!SeesLayer(p->ignoreLayers, d.layer) && volume.Intersects(d.bounds)) pc.receivers.push_back(d);
    cmd.projectors.push_back(std::move(pc));
  }

  for (const LensFlare* f : flares_) {
    if (!f->IsActiveAndEnabled() || f->Visibility() <= 0) continue;
    cmd.flares.push_back({f->transform().Position(), f->color, f->brightness * f->Visibility()});
  }

  frame.cameras.push_back(std::move(cmd));
  // Runs once the command is stored but before the GPU draws, since Render calls GlRenderer after
  // Build returns.
  NotifyListeners(camera, false);
  current_ = nullptr;
}

void RenderSystem::ListDraws(CameraCommand& cmd, const Camera& camera, const CameraView& view,
                             const RenderFrame& frame) {
  // A picture drawn into a texture (a mirror) is small and goes without shadows, which would
  // cost it a shadow pass of its own.
  const bool shadows = frame.shadows && frame.sun && frame.sun->shadows && !camera.targetTexture;
  // Casters are what the sun's shadow map sees: the volume ShadowMap::Fit covers, which
  // reaches back towards the sun, not a box around the camera.
  CameraView shadowView;
  if (shadows) {
    shadowView.position = cmd.position;
    // Casters are limited by the shadow volume alone, not by distance from the camera.
    shadowView.drawDistance = std::numeric_limits<float>::infinity();
    shadowView.SetFrustum(ShadowMap::Fit(cmd.position, cmd.forward, frame.sun->direction,
                                         std::min(frame.shadowDistance, camera.farClipPlane), frame.shadowResolution));
  }
  std::vector<DrawCommand> draws;
  const auto consider = [&](Renderer* renderer, const Bounds& bounds) {
    if (!renderer->IsActiveAndEnabled() || !SeesLayer(camera.cullingMask, renderer->gameObject().Layer())) return;
    const bool visible = view.Sees(bounds);
    const bool caster = shadows && renderer->castShadows && renderer->Kind() == RendererKind::Mesh &&
                        shadowView.Sees(bounds);
    // A renderer outside the view is still submitted when its shadow may fall into it.
    if (!visible && !caster) return;
    // Submit may append several draws; those from `first` on belong to this renderer and get its
    // bounds, layer and distance.
    const size_t first = draws.size();
    renderer->Submit(view, draws);
    const LightmapData* baked = LightmapSettings::Find(renderer->lightmapIndex);
    const float distance = math::Distance(cmd.position, bounds.center);
    for (size_t i = first; i < draws.size(); ++i) {
      DrawCommand& d = draws[i];
      d.bounds = bounds;
      d.layer = renderer->gameObject().Layer();
      d.distance = distance;
      if (baked != nullptr) {
        d.lightmap = baked->lightmapColor.Get();
        d.lightmapDir = baked->lightmapDir.Get();
        d.lightmapScaleOffset = renderer->lightmapScaleOffset;
      }
      // Comes before the visibility test, or casters outside the view would lose their shadows.
      if (caster && d.castShadows) cmd.shadowCasters.push_back(d);
      if (!visible) continue;
      if (d.material->Blend() == BlendMode::Opaque || d.material->Blend() == BlendMode::Cutout)
        cmd.opaque.push_back(d);
      else
        cmd.transparent.push_back(d);
    }
  };
  // Whole squares are tested first, for the view and for the shadow volume, and then the renderers
  // in those that pass.
  grid_.Query([&](const Bounds& square) { return view.Sees(square) || (shadows && shadowView.Sees(square)); },
              [&](Renderer& renderer, const Bounds& bounds) { consider(&renderer, bounds); });
  for (Renderer* renderer : loose_) consider(renderer, renderer->GetBounds());
  // Opaque grouped by material (fewer state changes), near first within a material;
  // transparent strictly far to near.
  std::sort(cmd.opaque.begin(), cmd.opaque.end(), [](const DrawCommand& a, const DrawCommand& b) {
    // The pointer order means nothing in itself; it just brings equal materials together.
    if (a.material != b.material) return a.material < b.material;
    return a.distance < b.distance;
  });
  // Stable, because the draws of one renderer share a distance and should keep the order they were
  // submitted in.
  std::stable_sort(cmd.transparent.begin(), cmd.transparent.end(),
                   [](const DrawCommand& a, const DrawCommand& b) { return a.distance > b.distance; });
}

int RenderSystem::LastDrawCalls() const { return gpu_ ? gpu_->DrawCalls() : 0; }

void RenderSystem::Render() {
  // headlessDrawLists fills the draw lists even without a GPU.
  frame_ = Build(gpu_ != nullptr || headlessDrawLists);
  // With drawOnlyScreenshots set, the GPU works just for frames that have a screenshot pending.
  drewThisFrame_ = gpu_ && (!drawOnlyScreenshots || !pendingScreenshot_.empty());
  if (drewThisFrame_) gpu_->Render(frame_);
}

// Just notes the path; FrameEnd takes the picture. A second request before then replaces the
// first.
void RenderSystem::RequestScreenshot(std::string path) { pendingScreenshot_ = std::move(path); }

void RenderSystem::FrameEnd() {
  if (pendingScreenshot_.empty()) return;
  lastScreenshot_ = std::move(pendingScreenshot_);
  // A moved-from string may still hold text, which would trigger another screenshot next frame.
  pendingScreenshot_.clear();
  lastScreenshotSaved_ = Screenshot::SavePng(*Screenshot::ReadFrame(), lastScreenshot_);
}

}  // namespace engine
