// Minimap icons come and go with their objects, and the city's HUD minimap draws the roads
// around the player, turned with the player's heading, with the shown icons on it.
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/minimap/MinimapView.h"
#include "engine/ui/RectTransform.h"
#include "game/GameSetup.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::MinimapIcon;
using engine::MinimapIconKind;
using engine::Vec2;
using engine::Vec3;

// Counts the icons registered with the runtime. Icons of inactive objects are not among them.
size_t Listed(engine::Runtime& runtime) { return runtime.Registered().All<MinimapIcon>().size(); }

TEST_F(EngineTest, IconsShowHideAndLeaveWithTheirObjects) {
  engine::GameObject* police = engine::GameObject::Create("Police");
  engine::GameObject* racer = engine::GameObject::Create("Racer");
  MinimapIcon& a = MinimapIcon::Add(*police, MinimapIconKind::Police, {0, 0, 1, 1});
  MinimapIcon& b = MinimapIcon::Add(*racer, MinimapIconKind::Car, {1, 0, 0, 1});
  // Adding to an object that already has an icon returns the existing one, which the comparison of
  // addresses proves.
  EXPECT_EQ(&MinimapIcon::Add(*racer, MinimapIconKind::Car, {0, 1, 0, 1}), &b);  // one per object
  runtime().RunFrames(1);
  ASSERT_EQ(Listed(runtime()), 2u);
  b.Hide();
  EXPECT_FALSE(b.Shown());
  b.Show();
  EXPECT_TRUE(b.Shown());
  // The removal is given a frame to take effect before the count and the component are checked,
  // and so is the Destroy further down.
  a.Remove();
  runtime().RunFrames(1);
  EXPECT_EQ(Listed(runtime()), 1u);
  EXPECT_EQ(police->GetComponent<MinimapIcon>(), nullptr);
  // Activation changes the count at once, with no frame in between, and the icon returns when the
  // object is active again.
  racer->SetActive(false);
  EXPECT_EQ(Listed(runtime()), 0u);
  racer->SetActive(true);
  EXPECT_EQ(Listed(runtime()), 1u);
  engine::Destroy(racer);
  runtime().RunFrames(1);
  EXPECT_EQ(Listed(runtime()), 0u);
}

class CityMinimap : public EngineTest {
 protected:
  void SetUp() override {
    game::GameSetup::Install(runtime());
    ASSERT_TRUE(runtime().Scenes().LoadScene("City_v2"));
    runtime().RunFrames(2);
    engine::GameObject* hud = engine::GameObject::Find("Minimap");
    ASSERT_NE(hud, nullptr);
    view_ = hud->GetComponent<engine::MinimapView>();
    ASSERT_NE(view_, nullptr);
    player_ = engine::GameObject::Create("Stand-in");
    MinimapIcon::Add(*player_, MinimapIconKind::Player, {1, 1, 0, 1});
    view_->target = player_;
    runtime().RunFrames(1);
  }
  // Given in the view's local coordinates, the space ToView answers in. The rectangle is stored as
  // a corner and a size, hence the half width and height.
  Vec2 Centre() const {
    const engine::Rect r = view_->rectTransform()->rect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  // Both point to objects that live in the runtime, and the fixture never deletes them.
  engine::MinimapView* view_ = nullptr;
  engine::GameObject* player_ = nullptr;
};

// ToView works from the target's current transform, so moving or turning the player shows in the
// next call without running a frame.
TEST_F(CityMinimap, CentresOnThePlayerAndTurnsWithIt) {
  EXPECT_GT(view_->Roads().size(), 500u);
  const Vec3 at{6.25f, 0, -250};
  player_->transform().SetPositionAndRotation(at, engine::math::Euler(0, 0, 0));
  const Vec2 c = Centre();
  EXPECT_NEAR(view_->ToView(at).x, c.x, 1e-3f);
  EXPECT_NEAR(view_->ToView(at).y, c.y, 1e-3f);
  // Ahead is up; to the right is right.
  EXPECT_GT(view_->ToView(at + Vec3(0, 0, 50)).y, c.y + 10);
  // The margin of 10 checks the direction only and leaves the map's scale free to change.
  EXPECT_GT(view_->ToView(at + Vec3(50, 0, 0)).x, c.x + 10);
  // Facing east, east is up and north is to the left.
  player_->transform().SetRotation(engine::math::Euler(0, 90, 0));
  // After a turn of 90 degrees a point 50 units east lies straight ahead, so its x equals that of
  // the centre and only y grows.
  EXPECT_NEAR(view_->ToView(at + Vec3(50, 0, 0)).x, c.x, 1e-2f);
  EXPECT_GT(view_->ToView(at + Vec3(50, 0, 0)).y, c.y + 10);
  EXPECT_LT(view_->ToView(at + Vec3(0, 0, 50)).x, c.x - 10);
}

TEST_F(CityMinimap, DrawsRoadsAndShownIconsInsideItsSquare) {
  player_->transform().SetPosition({6.25f, 0, -250});
  engine::GameObject* police = engine::GameObject::Create("Police");
  // This is 30 units ahead of the player, near enough for the icon to fall within the map.
  police->transform().SetPosition({6.25f, 0, -220});
  MinimapIcon& icon = MinimapIcon::Add(*police, MinimapIconKind::Police, {0, 0, 1, 1});
  runtime().RunFrames(1);
  // Each call draws into a new list, so the counts before and after hiding the icon do not mix.
  const auto draw = [&] {
    engine::UiDrawList list;
    engine::GraphicDrawContext context{list};
    view_->Draw(context);
    return list;
  };
  // Vertices are recognised by colour alone, within a small tolerance and ignoring alpha. Icons in
  // the test therefore need colours that nothing else on the map uses.
  const auto count = [](const engine::UiDrawList& list, const engine::Color& c) {
    int n = 0;
    for (const auto& v : list.Vertices())
      if (std::fabs(v.color.r - c.r) < 1e-3f && std::fabs(v.color.g - c.g) < 1e-3f && std::fabs(v.color.b - c.b) < 1e-3f) ++n;
    return n;
  };
  const engine::UiDrawList shown = draw();
  EXPECT_GT(count(shown, view_->roadColor), 12);
  EXPECT_GT(count(shown, {0, 0, 1, 1}), 0);
  EXPECT_GT(count(shown, {1, 1, 0, 1}), 0);
  // Nothing is drawn outside the view's square.
  const engine::Rect r = view_->rectTransform()->rect();
  // The vertices come out in world space, so they are taken back to the view's local space before
  // they are compared with its rectangle. The 0.01 allows for rounding.
  const engine::Mat4 toLocal = glm::inverse(view_->transform().LocalToWorldMatrix());
  for (const auto& v : shown.Vertices()) {
    const engine::Vec4 p = toLocal * engine::Vec4(v.position, 1.f);
    EXPECT_GE(p.x, r.x - 0.01f);
    EXPECT_LE(p.x, r.x + r.width + 0.01f);
    EXPECT_GE(p.y, r.y - 0.01f);
    EXPECT_LE(p.y, r.y + r.height + 0.01f);
  }
  // Hiding works from the very next draw, without a frame in between.
  icon.Hide();
  EXPECT_EQ(count(draw(), {0, 0, 1, 1}), 0);
}

// The game's own player is the centre and the arrow, seated in the car as each map starts.
TEST_F(CityMinimap, ThePlayersCharacterIsItsCentreWithItsArrow) {
  view_->target = nullptr;
  engine::Destroy(player_);
  runtime().RunFrames(1);
  engine::GameObject* character = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(character, nullptr);
  const MinimapIcon* arrow = character->GetComponent<MinimapIcon>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->kind, MinimapIconKind::Player);
  EXPECT_TRUE(arrow->Shown());
  const Vec2 at = view_->ToView(character->transform().Position());
  EXPECT_NEAR(at.x, Centre().x, 1e-2f);
  EXPECT_NEAR(at.y, Centre().y, 1e-2f);
}

}  // namespace
