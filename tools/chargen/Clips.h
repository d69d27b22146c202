#pragma once
// The humanoid's clips, authored as key poses (bone angles in degrees about the model's
// axes, hips offsets, root moves) and written sampled at 30 keys a second, eased between
// keys, as AnimationClip resource files. Walk cycles carry their foot heights as the
// "LeftFootHeight"/"RightFootHeight" curves and their forward speed as root motion.
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace chargen {

struct Pose {
  std::map<std::string, glm::vec3> angles;  // bone → (x, y, z) degrees, applied z, x, y
  glm::vec3 hips{0.f};                      // from the rest position, m
  glm::vec3 root{0.f};                      // the character's own move, m (loops add their speed)
  float rootYaw = 0;                        // degrees
  Pose& R(const std::string& bone, float x, float y = 0, float z = 0) {
    angles[bone] = {x, y, z};
    return *this;
  }
  Pose& Hips(float x, float y, float z) {
    hips = {x, y, z};
    return *this;
  }
  Pose& Root(float x, float y, float z, float yaw = 0) {
    root = {x, y, z};
    rootYaw = yaw;
    return *this;
  }
};

struct ClipEvent {
  float time;
  std::string function;
};

struct ClipSpec {
  std::string name;  // "Walk"; written as resources/Characters/Clips/<name>.json
  float length = 1;  // s
  bool loop = true;
  std::vector<std::pair<float, Pose>> keys;  // times within 0..length; loops wrap to the first
  glm::vec3 velocity{0.f};                   // root motion of a loop, m/s in the character's frame
  float yawRate = 0;                         // degrees/s
  std::vector<ClipEvent> events;
  bool footCurves = false;
};

const std::vector<ClipSpec>& Clips();
// The clip's resource file body.
nlohmann::json ClipJson(const ClipSpec& clip);
std::string ClipAsset(const std::string& name);  // "Characters/Clips/<name>"

}  // namespace chargen
