// Clips read from glTF animations through the model importer: channels resampled per
// node, mirrored into the engine's frame, root motion from the root node, and played.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/GltfClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Packs the five arrays back to back as the binary file behind Model. Their order and sizes are
// fixed by the bufferViews there: 8 bytes of times at 0, 24 of moves at 8, 32 of turns at 32, 8 of
// step times at 64 and 24 of scales at 72, 96 in all. A change to one array shifts the offsets
// after it.
std::string Buffer() {
  const float times[] = {0, 1};
  const float moves[] = {0, 0, 0, 0, 0, 2};                     // the root walks 2 m along z
  // Quaternions in glTF are stored x, y, z, w. The second has 0.7071068 in y and w, the sine and
  // cosine of 45 degrees, which is half of the 90 degree turn.
  const float turns[] = {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f};  // the knee turns 90 degrees about y
  const float stepTimes[] = {0, 0.5f};
  const float scales[] = {1, 1, 1, 2, 2, 2};
  std::string out;
  // The sizes are taken here, where the names are still arrays; through the void pointers the
  // length would be lost.
  for (const auto& [data, size] : {std::pair<const void*, size_t>{times, sizeof times}, {moves, sizeof moves},
                                   {turns, sizeof turns}, {stepTimes, sizeof stepTimes}, {scales, sizeof scales}})
    out.append(static_cast<const char*>(data), size);
  return out;
}

// Builds a model of three nested nodes, Armature, Hips and Knee, and one animation that moves,
// scales and turns them in that order. The knee text is spliced into the rotation channel, so a
// test can break that channel alone. Samplers 0 and 1 name no interpolation, which glTF reads as
// linear; sampler 2 is STEP.
std::string Model(size_t bufferLength, const std::string& knee = R"("sampler": 1)") {
  return R"({
    "asset": {"version": "2.0"},
    "buffers": [{"uri": "walk.bin", "byteLength": )" + std::to_string(bufferLength) + R"(}],
    "bufferViews": [
      {"buffer": 0, "byteOffset": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24},
      {"buffer": 0, "byteOffset": 32, "byteLength": 32}, {"buffer": 0, "byteOffset": 64, "byteLength": 8},
      {"buffer": 0, "byteOffset": 72, "byteLength": 24}],
    "accessors": [
      {"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
      {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"},
      {"bufferView": 2, "componentType": 5126, "count": 2, "type": "VEC4"},
      {"bufferView": 3, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [0.5]},
      {"bufferView": 4, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "nodes": [{"name": "Armature", "children": [1]}, {"name": "Hips", "children": [2]}, {"name": "Knee"}],
    "animations": [{"name": "Walk",
      "samplers": [{"input": 0, "output": 1}, {"input": 0, "output": 2}, {"input": 3, "output": 4, "interpolation": "STEP"}],
      "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}},
                   {)" + knee + R"(, "target": {"node": 2, "path": "rotation"}},
                   {"sampler": 2, "target": {"node": 1, "path": "scale"}}]}],
    "scenes": [{"nodes": [0]}]
  })";
}

// Imports the JSON with the buffer served from memory. The callback reports success only for
// "walk.bin", the uri that Model writes, so a request for another name counts as a failed read.
std::optional<GltfModel> Load(const std::string& json, std::string& error) {
  const std::string buffer = Buffer();
  return GltfImporter::FromBytes(
      json, "walk.gltf",
      [&](const std::string& name, std::string& out) {
        out = buffer;
        return name == "walk.bin";
      },
      error);
}

class GltfClipsTest : public EngineTest {};

TEST_F(GltfClipsTest, AnimationsBecomeClipsThatPlay) {
  std::string error;
  auto model = Load(Model(Buffer().size()), error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->animations.size(), 1u);
  // Armature is named as the root, so the paths of the other tracks start below it: "Hips/Knee",
  // not "Armature/Hips/Knee".
  const auto clips = GltfClips::FromModel(*model, "Armature");
  ASSERT_EQ(clips.size(), 1u);
  const AnimationClip& walk = *clips[0];
  EXPECT_EQ(walk.Name(), "Walk");
  EXPECT_FLOAT_EQ(walk.length, 1.f);
  ASSERT_GE(walk.RootTrack(), 0) << "the root node's moves are root motion";
  std::string why;
  EXPECT_TRUE(walk.Validate(why)) << why;

  const BoneTrack* knee = nullptr;
  const BoneTrack* hips = nullptr;
  for (const BoneTrack& t : walk.tracks) {
    if (t.path == "Hips/Knee") knee = &t;
    if (t.path == "Hips") hips = &t;
  }
  ASSERT_NE(knee, nullptr);
  ASSERT_NE(hips, nullptr);
  // Mirrored: a turn about y runs the other way in the left-handed frame.
  const TrackSample end = AnimationClip::Sample(*knee, 1, {});
  // DeltaAngle brings the angle into the range around 0, so a y of 270 degrees compares as -90.
  EXPECT_NEAR(math::DeltaAngle(0, math::ToEuler(end.rotation).y), -90, 0.1f);
  // STEP holds each key until the next.
  EXPECT_FLOAT_EQ(AnimationClip::Sample(*hips, 0.49f, {}).scale.x, 1);
  // The second key lies at 0.5 s, so the scale jumps there from 1 to 2; linear blending would
  // already give nearly 2 at 0.49 s.
  EXPECT_FLOAT_EQ(AnimationClip::Sample(*hips, 0.5f, {}).scale.x, 2);

  runtime().GetSystem<AnimationSystem>();
  // The child names must match the track paths. The root may have another name than Armature,
  // since the paths are relative to it.
  auto* root = GameObject::Create("Walker");
  auto* hipsObject = GameObject::Create("Hips");
  hipsObject->transform().SetParent(&root->transform(), false);
  auto* kneeObject = GameObject::Create("Knee");
  kneeObject->transform().SetParent(&hipsObject->transform(), false);
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  AnimatorState state;
  state.name = "Walk";
  state.clip = clips[0];
  layer.stateMachine.states = {state};
  controller->layers = {layer};
  auto* animator = root->AddComponent<Animator>();
  animator->controller = controller;
  // The walk moves the root object only as root motion, which the position check below depends on.
  animator->applyRootMotion = true;
  runtime().RunSeconds(1.5f);
  // The clip lasts 1 s and moves 2 m, so 1.5 s is one and a half loops and 3 m. Root motion has to
  // add up across the loop; starting over would leave the root at 1 m.
  EXPECT_NEAR(root->transform().Position().z, 3.f, 0.05f);
  // Half way through the second loop the knee has made half of its -90 degree turn.
  EXPECT_NEAR(math::DeltaAngle(0, kneeObject->transform().LocalEulerAngles().y), -45, 2.f);
}

TEST_F(GltfClipsTest, BrokenAnimationsAreRefused) {
  std::string error;
  // The model has samplers 0 to 2, so 7 is out of range while the rest of the file stays valid.
  EXPECT_FALSE(Load(Model(Buffer().size(), R"("sampler": 7)"), error));
  // Checking the message makes sure that the load failed over the sampler and not for some other
  // reason.
  EXPECT_NE(error.find("animation 0: a channel names a sampler that does not exist"), std::string::npos) << error;
}

}  // namespace
