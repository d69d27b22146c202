/*
 * Builds a skeleton of game objects and small animation assets for tests, without loading files.
 * MakeHumanoid creates the bones from the hips outwards and records each one's path in the avatar
 * that the Animator receives. The clip helpers work in two steps: Clip makes an empty clip, and
 * the track helpers append to it. The remaining helpers fill in parameters, conditions,
 * transitions and states, which refer to each other by name.
 */
#include "tests/anim/AnimRig.h"

namespace anim_test {

using namespace engine;

Humanoid MakeHumanoid(const std::string& name) {
  Humanoid h;
  h.root = GameObject::Create(name);
  h.avatar = std::make_shared<Avatar>();
  std::vector<std::pair<HumanBodyBones, std::string>> paths;
  // Creates one bone under parent, offset in the parent's space, and enters it in the avatar. It
  // returns the object so that the next bone can hang from it, which is why parents must be made
  // before their children.
  const auto bone = [&](GameObject* parent, HumanBodyBones role, Vec3 offset) {
    GameObject* go = GameObject::Create(HumanBoneName(role));
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetLocalPosition(offset);
    std::string path = go->Name();
    // Walks up to the root, which is left out of the path: the chest gets its own name preceded by
    // those of the hips and the spine, joined by slashes. A parent outside h.root would run the
    // walk past the top of the hierarchy.
    for (Transform* t = &parent->transform(); t != &h.root->transform(); t = t->Parent())
      path = t->gameObject().Name() + "/" + path;
    h.avatar->humanBones.push_back({HumanBoneName(role), path});
    return go;
  };
  using B = HumanBodyBones;
  GameObject* hips = bone(h.root, B::Hips, {0, 1, 0});
  GameObject* spine = bone(hips, B::Spine, {0, 0.1f, 0});
  GameObject* chest = bone(spine, B::Chest, {0, 0.15f, 0});
  GameObject* upper = bone(chest, B::UpperChest, {0, 0.15f, 0});
  GameObject* neck = bone(upper, B::Neck, {0, 0.15f, 0});
  bone(neck, B::Head, {0, 0.1f, 0});
  for (int side = 0; side < 2; ++side) {
    // Left is negative x. Summed from the root, the left hand ends at x = -0.68 (0.05 + 0.1 + 0.28
    // + 0.25) and y = 1.5, and the foot at x = -0.1 and y = 0.1 (1 - 0.45 - 0.45).
    const float s = side == 0 ? -1.f : 1.f;
    const bool left = side == 0;
    GameObject* shoulder = bone(upper, left ? B::LeftShoulder : B::RightShoulder, {s * 0.05f, 0.1f, 0});
    GameObject* arm = bone(shoulder, left ? B::LeftUpperArm : B::RightUpperArm, {s * 0.1f, 0, 0});
    GameObject* fore = bone(arm, left ? B::LeftLowerArm : B::RightLowerArm, {s * 0.28f, 0, 0});
    bone(fore, left ? B::LeftHand : B::RightHand, {s * 0.25f, 0, 0});
    GameObject* thigh = bone(hips, left ? B::LeftUpperLeg : B::RightUpperLeg, {s * 0.1f, 0, 0});
    GameObject* shin = bone(thigh, left ? B::LeftLowerLeg : B::RightLowerLeg, {0, -0.45f, 0});
    bone(shin, left ? B::LeftFoot : B::RightFoot, {0, -0.45f, 0});
  }
  h.animator = h.root->AddComponent<Animator>();
  h.animator->avatar = h.avatar;
  return h;
}

std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetName(name);
  clip->length = length;
  clip->wrapMode = loop ? ClipWrapMode::Loop : ClipWrapMode::Once;
  return clip;
}

void AddRotationTrack(AnimationClip& clip, const std::string& path, const std::vector<float>& times,
                      const std::vector<float>& xDegrees) {
  BoneTrack t;
  t.path = path;
  t.times = times;
  // One key per angle, so xDegrees needs as many entries as times; nothing here checks it.
  for (float a : xDegrees) t.rotations.push_back(math::Euler(a, 0, 0));
  clip.tracks.push_back(std::move(t));
}

void AddRootTrack(AnimationClip& clip, const std::vector<float>& times, const std::vector<Vec3>& positions,
                  const std::vector<float>& yawDegrees) {
  // No path is set, unlike in AddRotationTrack, so the track names no bone.
  BoneTrack t;
  t.times = times;
  t.positions = positions;
  // These angles turn about y, the heading, where AddRotationTrack turns about x. Positions, yaw
  // angles and times are parallel lists.
  for (float a : yawDegrees) t.rotations.push_back(math::Euler(0, a, 0));
  clip.tracks.push_back(std::move(t));
}

AnimatorParameter Param(const std::string& name, AnimatorParameterType type) {
  AnimatorParameter p;
  p.name = name;
  p.type = type;
  return p;
}

AnimatorCondition If(const std::string& parameter, ConditionMode mode, float threshold) {
  return {mode, parameter, threshold};
}

AnimatorTransition To(const std::string& destination, std::vector<AnimatorCondition> conditions, float duration) {
  AnimatorTransition t;
  // The destination is a state's name, so it must equal the name given to State.
  t.destination = destination;
  t.conditions = std::move(conditions);
  t.duration = duration;
  return t;
}

AnimatorState State(const std::string& name, std::shared_ptr<AnimationClip> clip,
                    std::vector<AnimatorTransition> transitions) {
  AnimatorState s;
  s.name = name;
  s.clip = std::move(clip);
  s.transitions = std::move(transitions);
  return s;
}

}  // namespace anim_test
