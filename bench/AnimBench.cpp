// CPU cost of animating a crowd: 100 humanoids playing the generated player controller
// (two layers, blend trees, root motion) with both feet pulled by IK goals every frame,
// as foot placement does. One iteration is one frame of the animation system; GPU
// skinning is not part of it (see RenderBench's skinned draw).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorHooks.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using namespace engine;

// Both feet 3 cm above where the animation puts them, fully weighted.
class FeetOnGround final : public Component, public AnimatorIKHandler {
  ENGINE_COMPONENT(FeetOnGround)
 public:
  void OnAnimatorIK(int) override {
    Animator* a = GetComponent<Animator>();
    for (AvatarIKGoal g : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot}) {
      a->SetIKPosition(g, a->GetIKPosition(g) + Vec3(0, 0.03f, 0));
      a->SetIKPositionWeight(g, 1);
      a->SetIKRotationWeight(g, 1);
    }
  }
};

// The generated characters' skeleton: bones named after their roles.
GameObject* Humanoid(const std::string& name, const std::shared_ptr<Avatar>& avatar) {
  GameObject* root = GameObject::Create(name);
  const auto bone = [&](GameObject* parent, const char* role, Vec3 offset) {
    GameObject* go = GameObject::Create(role);
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetLocalPosition(offset);
    return go;
  };
  GameObject* hips = bone(root, "Hips", {0, 0.98f, 0});
  GameObject* spine = bone(hips, "Spine", {0, 0.1f, 0});
  GameObject* chest = bone(spine, "Chest", {0, 0.14f, 0});
  GameObject* upper = bone(chest, "UpperChest", {0, 0.14f, 0});
  GameObject* neck = bone(upper, "Neck", {0, 0.13f, 0});
  bone(neck, "Head", {0, 0.09f, 0});
  for (const std::string side : {"Left", "Right"}) {
    const float s = side == "Left" ? -1.f : 1.f;
    GameObject* shoulder = bone(upper, (side + "Shoulder").c_str(), {s * 0.04f, 0.1f, 0});
    GameObject* arm = bone(shoulder, (side + "UpperArm").c_str(), {s * 0.14f, 0, 0});
    GameObject* fore = bone(arm, (side + "LowerArm").c_str(), {s * 0.28f, 0, 0});
    bone(fore, (side + "Hand").c_str(), {s * 0.25f, 0, 0});
    GameObject* thigh = bone(hips, (side + "UpperLeg").c_str(), {s * 0.095f, -0.04f, 0});
    GameObject* shin = bone(thigh, (side + "LowerLeg").c_str(), {0, -0.43f, 0});
    bone(shin, (side + "Foot").c_str(), {0, -0.43f, -0.02f});
  }
  auto* animator = root->AddComponent<Animator>();
  animator->avatar = avatar;
  root->AddComponent<FeetOnGround>();
  return root;
}

void BM_Animate100Humanoids(benchmark::State& state) {
  AnimAssets::Register();
  Runtime runtime;
  auto controller = Resources::Load<AnimatorController>("Characters/Controllers/Player");
  auto avatar = Resources::Load<Avatar>("Characters/Avatar");
  if (!controller || !avatar) {
    state.SkipWithError("the generated characters are missing (build the chargen target)");
    return;
  }
  runtime.GetSystem<AnimationSystem>();
  for (int i = 0; i < 100; ++i) {
    GameObject* h = Humanoid("Humanoid " + std::to_string(i), avatar);
    h->transform().SetPosition({static_cast<float>(i % 10) * 2.f, 0, static_cast<float>(i / 10) * 2.f});
    auto* a = h->GetComponent<Animator>();
    a->controller = controller;
    a->applyRootMotion = true;
    a->SetFloat("velocity", 0.2f + 0.013f * static_cast<float>(i));  // between walk and sprint
    a->SetBool("armed", i % 2 == 0);
    a->SetFloat("vertical", 1.5f);
    a->SetFloat("horizontal", 0.5f);
    a->SetLayerWeight(1, 0.5f);
  }
  runtime.RunFrames(10);
  for (auto _ : state) runtime.RunFrames(1);
  state.counters["animators"] = 100;
}
BENCHMARK(BM_Animate100Humanoids)->Unit(benchmark::kMillisecond);

}  // namespace
