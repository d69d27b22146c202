// The helicopter and the jetpack of the maps as the player sees them through the real
// window: boarded by a touch on their zones' buttons, the helicopter flown up over City_v2 and the
// jetpack lifted off the Airport's apron, seen from the follow rig. Needs a display (run
// under scripts/with-display.sh); skipped without one. RENDER_TEST_PICTURES=<folder> keeps
// the pictures there.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "tests/character/OnFootTest.h"
#include "tests/support/PictureTest.h"
#include "vehicles/boarding/EnterExitChoper.h"
#include "vehicles/boarding/EnterExitJectpack.h"
#include "vehicles/flight/HelicopterController.h"
#include "vehicles/flight/JetpackController.h"

namespace {

using engine::KeyCode;

class FlightPictureTest : public PictureTest<OnFootTest> {
 protected:
  FlightPictureTest() : PictureTest("flight", 1280, 720) {}

  static engine::GameObject* Craft(const std::string& name) {
    engine::GameObject* flyers = engine::GameObject::Find("Flyers");
    engine::Transform* craft = flyers ? flyers->transform().Find(name) : nullptr;
    return craft ? &craft->gameObject() : nullptr;
  }
  // Walks the character (in one step) to beside `craft`, where its zone shows the enter button.
  void StandBeside(engine::GameObject& craft, float side) {
    player->transform().SetPosition(craft.transform().Position() - craft.transform().Right() * side);
    Run(0.5f);
  }
  // A touch at the centre of `object`'s rectangle, as a finger presses a button.
  void Tap(engine::GameObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->WorldCorners();
    const engine::Vec2 centre((corners[0] + corners[2]) * 0.5f);
    input().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 1, centre));
    Run(kFrame);
    input().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 1, centre));
    Run(kFrame);
  }
  // The map's one-time hint, answered as a player does.
  void AnswerHint() {
    engine::GameObject* ui = engine::GameObject::Find("ActivitiesUI");
    engine::Transform* ok = ui ? ui->transform().Find("HintPanel/OkButton") : nullptr;
    if (ok != nullptr && ok->gameObject().ActiveInHierarchy()) Tap(ok->gameObject());
  }
  // Share of the picture's middle third, left to right, in the helicopter's deep blue.
  static float ShareOfPaint(const engine::Texture& picture) {
    int paint = 0, all = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = picture.Width() / 3; x < 2 * picture.Width() / 3; ++x, ++all) {
        const engine::Color p = picture.GetPixel(x, y);
        paint += p.r < 0.25f && p.b > 0.45f && p.b > p.g + 0.25f ? 1 : 0;
      }
    }
    return static_cast<float>(paint) / static_cast<float>(all);
  }
};

TEST_F(FlightPictureTest, TheHelicopterOverTheCity) {
  ASSERT_TRUE(Opened());
  ASSERT_TRUE(Enter("City_v2"));
  engine::GameObject* heli = Craft("Helicopter");
  ASSERT_NE(heli, nullptr);
  auto* zone = heli->GetComponent<game::EnterExitChoper>();
  AnswerHint();
  StandBeside(*heli, 3.5f);
  ASSERT_TRUE(zone->ChoperEnterButton->ActiveInHierarchy()) << "the zone offers the flight";
  Tap(*zone->ChoperEnterButton);
  Run(0.5f);
  ASSERT_TRUE(zone->Flown());
  Key(KeyCode::Space, true);
  Run(14);
  Key(KeyCode::Space, false);
  Key(KeyCode::W, true);
  Run(3);
  Key(KeyCode::W, false);
  Run(1);
  EXPECT_GT(heli->transform().Position().y, 30) << "up over the roofs";
  const auto picture = Picture("helicopter_city.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_GT(ShareOfPaint(*picture), 0.01f) << "the blue cabin in the middle of the view";
  Tap(*zone->ChoperExitButton);
  Run(0.5f);
  EXPECT_FALSE(zone->Flown());
  EXPECT_TRUE(player->Enabled());
}

TEST_F(FlightPictureTest, TheJetpackLiftsOffTheApron) {
  ASSERT_TRUE(Opened());
  ASSERT_TRUE(Enter("Airport"));
  engine::GameObject* pack = Craft("Jetpack");
  ASSERT_NE(pack, nullptr);
  auto* zone = pack->GetComponent<game::EnterExitJectpack>();
  AnswerHint();
  StandBeside(*pack, 1);
  ASSERT_TRUE(zone->JetpackEnterButton->ActiveInHierarchy()) << "the zone offers the jetpack";
  Tap(*zone->JetpackEnterButton);
  Run(0.5f);
  ASSERT_TRUE(zone->Worn());
  Key(KeyCode::Space, true);
  Run(0.6f);
  Key(KeyCode::Space, false);
  Run(1.5f);
  EXPECT_GT(pack->transform().Position().y, 2) << "off the ground";
  const auto picture = Picture("jetpack.png");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(zone->RocketFireLeft->IsPlaying());
}

}  // namespace
