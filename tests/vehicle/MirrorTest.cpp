// The rear-view mirror: a camera on the car drawing a flipped picture into a small texture
// of its own while the car can be driven, and the driving HUD showing the player car's.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/camera/Dravik_Mirror.h"
#include "vehicle/hud/MirrorView.h"

namespace {

using game::Dravik_CarControllerV3;
using game::Dravik_Mirror;

// The mirror is built on the template, so each car spawned by Drive carries one of its own. The
// main camera is there to draw to the screen beside it.
class MirrorTest : public VehicleTest {
 protected:
  MirrorTest() {
    FlatMap();
    tpl = CarTemplate();
    engine::GameObject* mirror = runtime().TemplateStore().CreateObject("Mirror", &tpl->gameObject());
    mirror->transform().SetLocalPosition({0, 1.3f, -1});
    mirror->transform().SetLocalEulerAngles({0, 180, 0});
    auto* camera = mirror->AddComponent<engine::Camera>();
    // Only the size is given here; the texture itself is expected on the spawned car's camera.
    camera->targetTextureWidth = 64;
    camera->targetTextureHeight = 32;
    mirror->AddComponent<Dravik_Mirror>();
    auto* main = engine::GameObject::Create("Main");
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
  }
  Dravik_CarControllerV3* Drive(bool player) {
    return game::Dravik::SpawnDravik(*tpl, {0, 0.45f, 0}, {1, 0, 0, 0}, player, true, true);
  }
  static engine::Camera* MirrorOf(Dravik_CarControllerV3& car) {
    return car.transform().Find("Mirror")->gameObject().GetComponent<engine::Camera>();
  }
  // Finds the camera's draw in the last frame by its target texture, or null if it drew nothing. A
  // camera without a texture would match a draw to the screen, whose target is null, so check the
  // texture first. Look the draw up again after running more frames.
  static const engine::CameraCommand* DrawOf(const engine::Camera& camera) {
    for (const engine::CameraCommand& c : engine::RenderSystem::Of().LastFrame().cameras)
      if (c.target == camera.targetTexture.Get()) return &c;
    return nullptr;
  }

  Dravik_CarControllerV3* tpl = nullptr;
};

TEST_F(MirrorTest, EachCarsMirrorDrawsAFlippedPictureOfItsOwnWhileTheCarCanBeDriven) {
  Dravik_CarControllerV3* a = Drive(false);
  Dravik_CarControllerV3* b = Drive(false);
  Frames(2);
  engine::Camera* mirror = MirrorOf(*a);
  ASSERT_NE(mirror->targetTexture.Get(), nullptr);
  EXPECT_EQ(mirror->targetTexture->Width(), 64);
  EXPECT_EQ(mirror->targetTexture->Height(), 32);
  // Both cars come from one template; sharing a texture would put one car's view in the other's
  // mirror.
  EXPECT_NE(MirrorOf(*b)->targetTexture.Get(), mirror->targetTexture.Get());
  EXPECT_TRUE(mirror->Enabled());

  // What stands to the camera's right shows on the picture's left, as in a mirror.
  const engine::Vec3 right = mirror->transform().Position() + mirror->transform().Forward() * 10.f +
                             mirror->transform().Right() * 2.f;
  EXPECT_LT(mirror->WorldToViewportPoint(right).x, 0.5f);

  // Culling is turned round for the mirror's draw only.
  const engine::CameraCommand* draw = DrawOf(*mirror);
  ASSERT_NE(draw, nullptr);
  EXPECT_TRUE(draw->invertCulling);
  for (const engine::CameraCommand& c : engine::RenderSystem::Of().LastFrame().cameras) {
    // A null target is a draw to the screen, which must keep the normal culling.
    if (c.target == nullptr) {
      EXPECT_FALSE(c.invertCulling);
    }
  }
  // The global switch has to be back off after the frame, or whatever is drawn later would show
  // its back faces.
  EXPECT_FALSE(engine::RenderSystem::Of().invertCulling);

  a->canControl = false;
  Frames(1);
  EXPECT_FALSE(mirror->Enabled());
  // The camera keeps its texture while disabled, so a missing draw means that it really stopped
  // rendering.
  EXPECT_EQ(DrawOf(*mirror), nullptr);
  EXPECT_TRUE(MirrorOf(*b)->Enabled());
  a->canControl = true;
  Frames(1);
  EXPECT_TRUE(mirror->Enabled());
}

TEST_F(MirrorTest, HudShowsThePlayerCarsMirrorOnlyWhileItDraws) {
  auto* hud = engine::GameObject::Create("Hud");
  auto* image = hud->AddComponent<engine::Image>();
  hud->AddComponent<game::MirrorView>()->image = image;
  Frames(1);
  EXPECT_FALSE(image->Enabled());  // no car yet

  // The other car comes first, so a HUD that took the first mirror it found would fail the texture
  // comparison below.
  Drive(false);  // somebody else's
  Dravik_CarControllerV3* mine = Drive(true);
  Frames(2);
  ASSERT_TRUE(image->Enabled());
  ASSERT_TRUE(image->sprite);
  EXPECT_EQ(image->sprite->texture().get(), MirrorOf(*mine)->targetTexture.Get());

  mine->canControl = false;
  Frames(2);
  EXPECT_FALSE(image->Enabled());
  mine->canControl = true;
  Frames(2);
  EXPECT_TRUE(image->Enabled());
  // The car is still there and can be driven; only its registration as the player's is gone, and
  // that alone must hide the image.
  game::Dravik::DeRegisterPlayerVehicle();
  Frames(1);
  EXPECT_FALSE(image->Enabled());
}

}  // namespace
