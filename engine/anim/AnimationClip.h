#pragma once
// Keyframed animation of an object tree, a resource asset ("AnimationClip"):
// - bone tracks: positions, rotations and scales of the object at `path` below the
//   animated object, linearly interpolated (rotations by slerp) between keys. The track
//   whose path is "" moves the animated object itself: that is the clip's root motion.
// - property curves: any reflected float, int, bool or vector component of a component
//   ("fieldOfView", "localOffset.y").
// - parameter curves: floats that drive the animator parameter of the same name
//   ("LeftFootHeight").
// - events: at a clip time, the message `function` is sent to the animated object (its
//   components receive it through OnMessage, with the AnimationEvent as argument).
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

// What a clip does past its end: hold the last key, loop, or run back and forth.
enum class ClipWrapMode { Once = 0, Loop = 1, PingPong = 2 };

struct BoneTrack {
  std::string path;
  std::vector<float> times;      // s, ascending
  std::vector<Vec3> positions;   // local; empty or one per time
  std::vector<Quat> rotations;   // local; empty or one per time
  std::vector<Vec3> scales;      // local; empty or one per time
  void Fields(FieldVisitor& v);
};

struct PropertyCurve {
  std::string path;       // object below the animated object ("" = itself)
  std::string component;  // its type name ("Camera")
  std::string field;      // reflected field, ".x" etc. for a vector component
  AnimationCurve curve;
  void Fields(FieldVisitor& v);
};

struct ParameterCurve {
  std::string parameter;
  AnimationCurve curve;
  void Fields(FieldVisitor& v);
};

struct AnimationEvent {
  float time = 0;  // s
  std::string function;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  void Fields(FieldVisitor& v);
};

struct TrackSample {
  Vec3 position{0.f};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1.f};
};

class AnimationClip : public Asset {
 public:
  const char* AssetKind() const override { return "AnimationClip"; }

  float length = 1;  // s
  ClipWrapMode wrapMode = ClipWrapMode::Loop;
  std::vector<BoneTrack> tracks;
  std::vector<PropertyCurve> properties;
  std::vector<ParameterCurve> curves;
  std::vector<AnimationEvent> events;

  void Fields(FieldVisitor& v) override;

  bool Loops() const { return wrapMode != ClipWrapMode::Once; }
  // Clip time of an unwrapped play time (seconds since the clip began).
  float WrapTime(float playTime) const;
  // The track's pose at clip time `t` (clamped to its keys); channels it lacks keep `rest`.
  static TrackSample Sample(const BoneTrack& track, float t, const TrackSample& rest);
  // Index of the root-motion track, or -1.
  int RootTrack() const;
  // False with `error` when a track's channels do not match its times or its times do
  // not ascend.
  bool Validate(std::string& error) const;
};

}  // namespace engine
