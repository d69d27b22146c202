#pragma once
// Six quality levels, 0 (cheapest) to 5 (best). Each level sets what costs GPU time:
// sun shadows and their map size, how many point and spot lights light a surface, and
// how far objects are drawn (a fraction of each camera's far clip).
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
  static const QualityLevel& Level(int index);
  static int GetQualityLevel() { return current_; }
  // Out-of-range indices are clamped to 0..5. Takes effect from the next frame drawn.
  static void SetQualityLevel(int index);
  static const QualityLevel& Current() { return Level(current_); }

 private:
  static inline int current_ = 3;
};

}  // namespace engine
