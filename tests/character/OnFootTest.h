#pragma once
// City_v2 as a player gets it with the on-foot option: the character beside the player's
// car, its orbit camera and HUD, driven by keys and the mouse through the input system.
#include <gtest/gtest.h>

#include <string>

#include "character/camera/CamPivotController.h"
#include "character/controller/PlayerAbillitys.h"
#include "character/controller/ThirdPersonController.h"
#include "character/flow/OnFootOption.h"
#include "engine/core/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/PlayTest.h"

class OnFootTest : public PlayTest {
 protected:
  OnFootTest() { runtime().GetSystem<game::OnFootOption>().startOnFoot = true; }

  // The map loaded and settled, the character standing.
  bool Enter(const std::string& map = "City_v2") {
    if (!runtime().Scenes().LoadScene(map)) return false;
    for (int i = 0; i < 120 && engine::FindObjectOfType<game::ThirdPersonController>() == nullptr; ++i) Run(kFrame);
    player = engine::FindObjectOfType<game::ThirdPersonController>();
    rig = engine::FindObjectOfType<game::CamPivotController>();
    if (player == nullptr || rig == nullptr) return false;
    abilities = player->GetComponent<game::PlayerAbillitys>();
    Run(2.5f);
    return player->IsGrounded;
  }
  // A key pressed for one frame.
  void Tap(engine::KeyCode key) {
    Key(key, true);
    runtime().RunFrames(1, kFrame);
    Key(key, false);
    runtime().RunFrames(1, kFrame);
  }
  // A static block of `size` whose near face is `ahead` metres in front of the character,
  // standing on the ground under it.
  engine::GameObject* BlockAhead(float ahead, engine::Vec3 size, int layer = 8) {
    const engine::Vec3 forward = player->transform().Forward();
    auto* block = engine::GameObject::Create("Block");
    block->SetLayer(layer);
    block->transform().SetRotation(player->transform().Rotation());
    block->transform().SetPosition(Position() + forward * (ahead + size.z * 0.5f) + engine::Vec3(0, size.y * 0.5f, 0));
    block->AddComponent<engine::BoxCollider>()->size = size;
    return block;
  }
  void Teleport(engine::Vec3 to) {
    player->transform().SetPosition(to);
    player->Body->SetVelocity(engine::Vec3(0.f));
  }
  engine::Vec3 Position() const { return player->transform().Position(); }
  float GroundSpeed() const {
    const engine::Vec3 v = player->Body->Velocity();
    return std::sqrt(v.x * v.x + v.z * v.z);
  }

  game::ThirdPersonController* player = nullptr;
  game::CamPivotController* rig = nullptr;
  game::PlayerAbillitys* abilities = nullptr;
};
