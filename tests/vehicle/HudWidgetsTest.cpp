// The HUD's colour sliders tinting its images, and the screen dashboard the scene registry
// knows as the player's canvas.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/hud/Dravik_DashboardColors.h"
#include "vehicle/hud/Dravik_UIDashboardDisplay.h"

namespace {

using game::Dravik_DashboardColors;

class HudWidgetsTest : public VehicleTest {};

TEST_F(HudWidgetsTest, SlidersTintTheHudImagesKeepingEachOnesAlpha) {
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  hud->SetActive(false);
  auto* colors = hud->AddComponent<Dravik_DashboardColors>();
  colors->hudColor = {0.2f, 0.4f, 0.6f, 1};
  engine::Slider* sliders[3];
  for (auto*& s : sliders) s = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
  colors->hudColor_R = sliders[0];
  colors->hudColor_G = sliders[1];
  colors->hudColor_B = sliders[2];
  auto* solid = engine::GameObject::Create("Solid")->AddComponent<engine::Image>();
  auto* faint = engine::GameObject::Create("Faint")->AddComponent<engine::Image>();
  faint->color = {1, 1, 1, 0.3f};
  colors->huds = {solid, faint};
  hud->SetActive(true);
  Frames(1);
  // The sliders open at the colour the HUD had.
  EXPECT_FLOAT_EQ(sliders[0]->value(), 0.2f);
  EXPECT_FLOAT_EQ(sliders[2]->value(), 0.6f);
  EXPECT_EQ(solid->color, engine::Color(0.2f, 0.4f, 0.6f, 1));

  sliders[0]->SetValue(1);
  sliders[1]->SetValue(0);
  Frames(1);
  EXPECT_EQ(colors->hudColor, engine::Color(1, 0, 0.6f, 1));
  EXPECT_EQ(solid->color, engine::Color(1, 0, 0.6f, 1));
  EXPECT_EQ(faint->color, engine::Color(1, 0, 0.6f, 0.3f));

  // With a slider gone the colour holds, and the images keep it.
  colors->hudColor_G = nullptr;
  sliders[0]->SetValue(0);
  Frames(1);
  EXPECT_EQ(solid->color, engine::Color(1, 0, 0.6f, 1));

  // Nothing to tint: it switches itself off.
  auto* idle = engine::GameObject::Create("Idle")->AddComponent<Dravik_DashboardColors>();
  Frames(1);
  EXPECT_FALSE(idle->Enabled());
}

TEST_F(HudWidgetsTest, RegistryKnowsTheScreenDashboardWhichNeedsItsInputsRecord) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->SetActive(false);
  canvas->AddComponent<game::Dravik_DashboardInputs>();
  auto* display = canvas->AddComponent<game::Dravik_UIDashboardDisplay>();
  canvas->SetActive(true);
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<game::Dravik_UIDashboardDisplay>();
  EXPECT_TRUE(display->Enabled());
  EXPECT_FALSE(bare->Enabled());
  EXPECT_EQ(game::Dravik_SceneManager::Instance()->activePlayerCanvas.Get(), display);
}

}  // namespace
