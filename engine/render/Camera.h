#pragma once
// A view into the scene: perspective or orthographic, a viewport rectangle, the layers it
// sees, how it clears, and an optional texture to draw into. Cameras draw in ascending
// depth. Main() is the first enabled camera tagged "MainCamera"; Current() is the camera
// being drawn, and between draws the screen camera drawn last (null when there is none).
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Components on a camera's object that want to hear just before and after it draws
// (mirrors flip culling there) derive from this as well as from Component.
class CameraRenderListener {
 public:
  virtual ~CameraRenderListener() = default;
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
};

class Camera final : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  float fieldOfView = 60;      // degrees, vertical
  float nearClipPlane = 0.3f;  // m
  float farClipPlane = 1000;   // m
  bool orthographic = false;
  float orthographicSize = 5;  // m, half the view's height
  Vec4 rect{0, 0, 1, 1};       // viewport x, y, width, height as fractions of the target
  int cullingMask = -1;        // layers drawn, one bit per layer
  float depth = 0;             // lower draws first
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  AssetRef<RenderTexture> targetTexture;
  // Pixels; when both are set and no targetTexture is given, each copy of the camera draws
  // into a texture of its own of this size, made when it wakes (a mirror on every car).
  int targetTextureWidth = 0;
  int targetTextureHeight = 0;

  void Fields(FieldVisitor& v) override;

  static Camera* Main();
  static Camera* Current();
  // Enabled cameras of active objects, in drawing order.
  static std::vector<Camera*> AllCameras();

  // Size in pixels of what the camera draws into (the target texture or the screen).
  int TargetWidth() const;
  int TargetHeight() const;
  // The viewport in pixels: x, y (bottom-left origin), width, height.
  Vec4 PixelRect() const;
  float Aspect() const;

  Mat4 WorldToCameraMatrix() const;
  // Overrides until reset (mirrors set their own).
  void SetWorldToCameraMatrix(const Mat4& m) { viewOverride_ = m; }
  void ResetWorldToCameraMatrix() { viewOverride_.reset(); }
  Mat4 ProjectionMatrix() const;
  void SetProjectionMatrix(const Mat4& m) { projectionOverride_ = m; }
  void ResetProjectionMatrix() { projectionOverride_.reset(); }

  // x, y in 0..1 across the viewport (bottom-left origin), z in metres in front.
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  // x, y in pixels of the target (bottom-left origin), z in metres in front.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ScreenToViewportPoint(const Vec3& screen) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class RenderSystem;
  std::optional<Mat4> viewOverride_;
  std::optional<Mat4> projectionOverride_;
  uint64_t enableOrder_ = 0;
};

}  // namespace engine
