// The loader's version line stays on screen over every scene, in the lower right corner:
// on the outfit screen, with either group of colour pickers shown, it lies over no button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/garage/GarageRun.h"

namespace game {
namespace {

// An axis-aligned box that starts inside out, so the first point added sets both corners. A box
// that got no point keeps lo above hi and meets nothing.
struct Box {
  engine::Vec2 lo{1e9f}, hi{-1e9f};
  void Add(engine::Vec2 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The comparisons are strict, so boxes that only share an edge do not meet: 0 to 10 and 10 to 20
  // count as apart.
  bool Meets(const Box& other) const {
    return lo.x < other.hi.x && other.lo.x < hi.x && lo.y < other.hi.y && other.lo.y < hi.y;
  }
};

// The screen box the text's letters cover.
Box Letters(engine::Text& text) {
  // The glyph quads are measured from the rectangle's minimum corner, so that corner is added
  // before the matrix is applied. Two opposite corners per quad are enough as long as the text is
  // not rotated.
  Box box;
  const engine::Rect r = engine::RectTransform::Of(text.gameObject())->rect();
  const engine::Mat4 toScreen = text.transform().LocalToWorldMatrix();
  for (const engine::GlyphQuad& q : text.Layout().quads)
    for (const engine::Vec2 corner : {q.min, q.max}) box.Add(engine::Vec2(toScreen * engine::Vec4(r.Min() + corner, 0, 1)));
  return box;
}

// World corners are used as screen positions with z dropped, the same space as in Letters, so the
// two boxes can be compared.
Box Screen(const engine::GameObject& object) {
  Box box;
  for (const engine::Vec3& corner : engine::RectTransform::Of(object)->WorldCorners()) box.Add(engine::Vec2(corner));
  return box;
}

class VersionLineTest : public GarageRun {};

TEST_F(VersionLineTest, OnTheOutfitScreenItLiesOverNoButton) {
  OpenGarage();
  engine::GameObject* loader = engine::GameObject::Find("Loader");
  engine::Transform* line = loader ? loader->transform().Find("Canvas/VersionCode") : nullptr;
  ASSERT_NE(line, nullptr);
  engine::Text* version = line->gameObject().GetComponent<engine::Text>();
  ASSERT_NE(version, nullptr);
  ASSERT_EQ(version->text().rfind("v ", 0), 0u) << version->text();
  const Box letters = Letters(*version);
  // Without this check a line with no letters would give an empty box, which meets no button, and
  // the test would pass without proving anything.
  ASSERT_LT(letters.lo.x, letters.hi.x) << "the line is drawn";
  ASSERT_TRUE(Tap("PlayerCustomize"));
  Settle();
  for (const char* tab : {"OwnColoursTab", "ClothesColoursTab"}) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(Tap(std::string("PlayerCustomizationPanel/Wardrobe/") + tab));
    int buttons = 0;
    for (engine::Button* button : Ui("PlayerCustomizationPanel")->GetComponentsInChildren<engine::Button>(false)) {
      ++buttons;
      EXPECT_FALSE(Screen(button->gameObject()).Meets(letters)) << button->gameObject().Name();
    }
    EXPECT_GT(buttons, 0) << "the screen's buttons were looked at";
  }
}

}  // namespace
}  // namespace game
