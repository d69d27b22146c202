// Aiming through the sniper's scope: the right button shows the scope's picture over the
// screen in place of the crosshair and zooms the camera in; a weapon aimed over the
// shoulder keeps the crosshair and shows no scope.
#include "character/hud/GameManagerAndUI.h"
#include "engine/ui/Image.h"
#include "tests/weapons/ArmedTest.h"

namespace {

TEST_F(ArmedTest, AimingTheSniperShowsItsScopeAndZoomsUntilLetGo) {
  ASSERT_TRUE(EnterArmed());
  auto* hud = engine::FindObjectOfType<game::GameManagerAndUI>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->ScopeOverlay && hud->ScopeImage && hud->Crosshair);
  struct Case {
    int weapon;
    bool scope;
    float fov;
  } cases[] = {{kSniper, true, 15}, {kRifle, false, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(W(c.weapon).WeaponName);
    Arm(c.weapon);
    EXPECT_FALSE(hud->ScopeOverlay->ActiveInHierarchy()) << "no scope before aiming";
    EXPECT_TRUE(hud->Crosshair->gameObject().ActiveSelf());
    Tap(engine::KeyCode::Mouse1);
    Run(1);
    ASSERT_TRUE(player->IsAiming);
    EXPECT_EQ(hud->ScopeOverlay->ActiveInHierarchy(), c.scope);
    EXPECT_EQ(hud->Crosshair->gameObject().ActiveSelf(), !c.scope) << "the scope carries its own cross";
    if (c.scope) {
      EXPECT_EQ(hud->ScopeImage->sprite.Get(), W(c.weapon).ScopeTexture.Get());
      EXPECT_NE(hud->ScopeImage->sprite.Get(), nullptr);
    }
    EXPECT_NEAR(camera->fieldOfView, c.fov, 1.f);
    Tap(engine::KeyCode::Mouse1);
    Run(1);
    EXPECT_FALSE(player->IsAiming);
    EXPECT_FALSE(hud->ScopeOverlay->ActiveInHierarchy()) << "the scope goes with the aim";
    EXPECT_TRUE(hud->Crosshair->gameObject().ActiveSelf());
    EXPECT_GT(camera->fieldOfView, 50.f) << "and the view widens again";
  }
}

}  // namespace
