#pragma once
// Turns the scene's cameras, renderers, lights, projectors and flares into a RenderFrame
// each frame, and draws it when a GL context was attached with UseGpu(). Headless runs
// build the cameras' part of the frame (matrices, viewports, lights, flares, projectors,
// camera render hooks) and draw nothing; they cull and list each renderer's draws only
// while `headlessDrawLists` is set, as nothing but a look at the frame reads them.
//
// For the application (the window must be open before UseGpu, and is best closed after
// the runtime, so GPU objects are freed while their context lives):
//   WindowSettings settings;                      // size, full screen, vsync, frame rate, AA
//   auto window = Window::Open(settings);         // null (reason logged): no display
//   Runtime runtime(...);
//   auto& render = runtime.GetSystem<RenderSystem>();
//   if (window) render.UseGpu();                  // false: shaders failed, stays headless
//   each frame: window->PollEvents(); runtime.Tick(dt); window->Swap();
//   screenshot: render.RequestScreenshot(path) before the Tick of the frame to save;
//               after it, LastScreenshotSaved() tells whether the PNG was written.
// Renderers whose bounds follow their transform (meshes) sit in a spatial index, filed
// again when they move; the others are tested one by one every frame.
// Headless: skip the window and UseGpu; every component keeps its state and the frame's
// cameras are still built. Later changes go through Screen::SetResolution(w, h, fullScreen),
// QualitySettings::SetQualityLevel / SetVSyncCount / SetTargetFrameRate / SetAntiAliasing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/CullingGrid.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class CameraView;
class GlRenderer;
class LensFlare;
class Light;
class Projector;
class Renderer;

class RenderSystem final : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The current runtime's render system, made on first use.
  static RenderSystem& Of();
  // The same, or null when there is no runtime or no render system yet.
  static RenderSystem* Find();

  // Draws from now on with the GL context current on this thread. False (and still
  // headless) when the shaders do not build.
  bool UseGpu();
  bool HasGpu() const { return gpu_ != nullptr; }
  // The GL name of the picture cameras draw into `target`, for the UI to show it; 0 without
  // a GPU.
  unsigned TargetTextureName(const RenderTexture& target);

  void Add(Renderer* r);
  void Remove(Renderer* r);
  // The renderer's bounds changed (it moved): filed again before the next frame is built.
  void Moved(Renderer& r);
  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Light* l);
  void Remove(Light* l);
  void Add(Projector* p);
  void Remove(Projector* p);
  void Add(LensFlare* f);
  void Remove(LensFlare* f);

  // Enabled cameras in drawing order: cameras that draw into textures first (so what
  // they show is this frame's), then by depth, then by when they were enabled.
  std::vector<Camera*> Cameras() const;
  // The first of Cameras() tagged "MainCamera", from the enabled cameras without a search
  // of the scene or a sorted copy.
  Camera* MainCamera() const;
  // The camera being drawn; between draws, the screen camera drawn last (the one whose
  // picture ends on top), so per-frame code asking for it finds the camera in use.
  Camera* CurrentCamera() const;
  // The brightest enabled directional light, or null.
  Light* Sun() const;

  // Builds this frame's commands, every draw listed (public for benchmarks and tests).
  RenderFrame BuildFrame() { return Build(true); }
  const RenderFrame& LastFrame() const { return frame_; }
  int LastDrawCalls() const;

  // Saves the next drawn frame as PNG at the end of that frame (after UI, before the
  // swap). Headless runs save what Screenshot::ReadFrame gives them.
  void RequestScreenshot(std::string path);
  // Path of the last screenshot saved, and whether saving it worked.
  const std::string& LastScreenshotPath() const { return lastScreenshot_; }
  bool LastScreenshotSaved() const { return lastScreenshotSaved_; }

  // Flips which faces count as front while set (mirrors set it just before they draw).
  bool invertCulling = false;
  // While set, the GPU draws only the frames that save a screenshot: picture tests simulate
  // many frames between pictures, and drawing those through a software GL is most of their time.
  bool drawOnlyScreenshots = false;
  // While set, a run without a GPU lists in LastFrame() what each camera would draw (the
  // culled, sorted draws, shadow casters and projector receivers), for tests of drawing.
  bool headlessDrawLists = false;
  // Whether this frame went to the GPU, for what draws over it.
  bool DrewThisFrame() const { return drewThisFrame_; }

  // This run's lighting, baked light and quality level, read through RenderSettings,
  // LightmapSettings and QualitySettings; a new runtime starts from the defaults.
  RenderSettings environment;
  std::vector<LightmapData> lightmaps;
  int qualityLevel = QualitySettings::kDefaultLevel;

  void Render() override;
  void FrameEnd() override;

 private:
  static bool DrawsBefore(const Camera* a, const Camera* b);
  // The frame, with or without the renderers' draws (the cameras' own part always).
  RenderFrame Build(bool draws);
  void BuildCamera(RenderFrame& frame, Camera& camera, int index, const std::vector<LightCommand>& lights, bool draws);
  void ListDraws(CameraCommand& cmd, const Camera& camera, const CameraView& view, const RenderFrame& frame);
  void FileMoved();

  CullingGrid grid_;
  std::vector<Renderer*> moved_;  // registered renderers to file (again) in grid_
  std::vector<Renderer*> loose_;  // renderers tested every frame
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Projector*> projectors_;
  std::vector<LensFlare*> flares_;
  uint64_t enableCounter_ = 0;
  Camera* current_ = nullptr;
  RenderFrame frame_;
  std::unique_ptr<GlRenderer> gpu_;
  std::string pendingScreenshot_;
  std::string lastScreenshot_;
  bool lastScreenshotSaved_ = false;
  bool drewThisFrame_ = false;
};

}  // namespace engine
