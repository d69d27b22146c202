#pragma once
// Six quality levels, 0 (cheapest) to 5 (best). Each level sets what costs GPU time:
// sun shadows and their map size, how many point and spot lights light a surface, and
// how far objects are drawn (a fraction of each camera's far clip).
// The level belongs to the current runtime (a new one starts at 3). Vertical sync, the
// target frame rate and anti-aliasing belong to the window and are kept here too:
// headless runs just keep the values, an open window applies them at once.
#include <array>
#include <string>

namespace engine {

struct QualityLevel {
  std::string name;
  bool shadows;
  int shadowResolution;  // texels per side of the sun's shadow map
  float shadowDistance;  // m from the camera covered by the shadow map
  int pixelLightCount;   // point and spot lights per frame, brightest first
  float drawDistanceScale;  // fraction of the camera's far clip
};

class QualitySettings {
 public:
  static constexpr int kLevelCount = 6;
  static constexpr int kDefaultLevel = 3;
  static const QualityLevel& Level(int index);
  static int GetQualityLevel();
  // Out-of-range indices are clamped to 0..5. Takes effect from the next frame drawn.
  static void SetQualityLevel(int index);
  static const QualityLevel& Current() { return Level(GetQualityLevel()); }

  // 0 = off, 1 = wait for every vertical blank (higher counts are treated as 1).
  static int VSyncCount() { return vSyncCount_; }
  static void SetVSyncCount(int count);
  // Frames per second the loop waits for; -1 (or any value below 1) = no cap.
  static int TargetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond);
  // Multisample count: 0 = off, else 2, 4 or 8 (other counts are rounded down to one of
  // these). Smoothing needs a window opened with samples (WindowSettings::antiAliasing).
  static int AntiAliasing() { return antiAliasing_; }
  static void SetAntiAliasing(int samples);

 private:
  friend class Window;
  static inline int vSyncCount_ = 1;
  static inline int targetFrameRate_ = -1;
  static inline int antiAliasing_ = 0;
};

}  // namespace engine
