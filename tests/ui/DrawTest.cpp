/*
 * Checks the quads the UI system puts into its draw list and that pointer hits agree with what is
 * drawn. A test builds a small tree of elements, runs Frame() so the new objects take part, then
 * calls Build(), which lays out again and rebuilds the list. From its vertices, indices and
 * commands the test reads colours, positions, covered area, atlas use and stencil state.
 * Properties changed later show up after another Build() without a new frame. The last two tests
 * read ui().DrawList() instead, the list that frames themselves fill. Expected numbers assume an
 * 800 x 600 screen with y running up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/DeviceBridge.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToastPanel.h"
#include "tests/ui/UiTest.h"

using engine::Color;
using engine::GameObject;
using engine::StencilCompare;
using engine::StencilOp;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

class DrawTest : public UiTest {
 protected:
  // Relies on Element() adding an Image when its fifth argument is left out, since the result of
  // GetComponent is used at once. Text elements in these tests pass false there and add their own
  // graphic.
  engine::Image* Colored(const std::string& name, GameObject* parent, Vec2 position, Vec2 size, Color color) {
    auto* image = Element(name, parent, position, size)->GetComponent<engine::Image>();
    image->color = color;
    return image;
  }
  // Layout runs first so that sizes or properties changed since the last frame reach the quads.
  // The result is a reference and no snapshot, so values to be kept across two builds must be
  // copied out, as QuadColors does.
  const engine::UiDrawList& Build() {
    ui().Layout();
    return ui().BuildDrawList();
  }
  // The colour of each quad, in drawing order.
  static std::vector<Vec4> QuadColors(const engine::UiDrawList& list) {
    std::vector<Vec4> colors;
    // Takes the first of every four vertices, so it holds for lists made wholly of four-vertex
    // quads with one colour per quad. Radial fills are measured with Area and Covers instead,
    // which go by triangles.
    for (size_t i = 0; i < list.Vertices().size(); i += 4) colors.push_back(list.Vertices()[i].color);
    return colors;
  }
  // Covered area of all triangles, in the plane z = 0.
  static float Area(const engine::UiDrawList& list) {
    float area = 0;
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
      // Half the cross product of two edges. The absolute value makes the winding irrelevant, and
      // overlapping triangles count twice. A 200 x 100 quad gives two triangles of 10000 each, so
      // 20000.
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
  // Tests the point against the triangles in turn and stops at the first that holds it. Works on x
  // and y alone, so it suits lists in screen space.
  static bool Covers(const engine::UiDrawList& list, Vec2 p) {
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
      const Vec2 a(v[idx[i]].position), b(v[idx[i + 1]].position), c(v[idx[i + 2]].position);
      // Positive when q lies to the left of the line from p0 to p1, negative to the right, zero on
      // it.
      const auto side = [](Vec2 p0, Vec2 p1, Vec2 q) { return (p1.x - p0.x) * (q.y - p0.y) - (q.x - p0.x) * (p1.y - p0.y); };
      const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
      const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
      // A point is outside when the three signs are mixed. For the triangle (0,0), (1,0), (0,1),
      // the point (0.25, 0.25) gives 0.25, 0.5, 0.25 and is inside, while (1, 1) gives 1, -1, 1
      // and is not. Zeros never mix, so edges count as covered, and either winding works.
      if (!(neg && pos)) return true;
    }
    return false;
  }
};

TEST_F(DrawTest, CanvasesDrawWorldFirstThenBySortingOrderAndElementsInHierarchyOrder) {
  // The three canvases come into being in the reverse of their expected drawing order, so a list
  // that merely followed creation order would fail.
  auto* blue = Colored("Blue", nullptr, {0, 0}, {50, 50}, Color::Blue());
  Colored("Yellow", &blue->gameObject(), {0, 0}, {10, 10}, Color::Yellow());
  Colored("White", nullptr, {0, 0}, {50, 50}, Color::White());

  auto* overlay = GameObject::Create("Overlay")->AddComponent<engine::Canvas>();
  // Puts this canvas below the fixture's own one although it is created later.
  overlay->sortingOrder = -1;
  Colored("Green", &overlay->gameObject(), {0, 0}, {50, 50}, Color::Green());

  auto* world = GameObject::Create("World")->AddComponent<engine::Canvas>();
  world->renderMode = engine::RenderMode::WorldSpace;
  world->GetComponent<engine::RectTransform>()->SetSizeDelta({1, 1});
  Colored("Red", &world->gameObject(), {0, 0}, {1, 1}, Color::Red());
  Frame();

  EXPECT_EQ(QuadColors(Build()), (std::vector<Vec4>{Color::Red().ToVec4(), Color::Green().ToVec4(),
                                                      Color::Blue().ToVec4(), Color::Yellow().ToVec4(),
                                                      Color::White().ToVec4()}));
  // A later sibling draws over an earlier one, so it also takes the press.
  EXPECT_EQ(driver.ObjectAt({25, 25})->Name(), "White");
}

TEST_F(DrawTest, PlainQuadsJoinTheOpenCommandSoRowsBatch) {
  // Rows are 60 apart and 50 high, so they do not overlap. Without joining, each row would need a
  // solid command and a text command, six in all.
  for (int i = 0; i < 3; ++i) {
    auto* row = Colored("Row" + std::to_string(i), nullptr, {0, 60.f * i}, {300, 50}, Color::White());
    Colored("Icon", &row->gameObject(), {5, 5}, {40, 40}, Color::Blue());
    auto* label = Element("Name", &row->gameObject(), {50, 0}, {200, 50}, false)->AddComponent<engine::Text>();
    label->SetText("Car " + std::to_string(i));
  }
  Frame();
  const auto& list = Build();
  // One solid command for the first row's quads, then everything joins the text's.
  EXPECT_EQ(list.Commands().size(), 2u);
  EXPECT_NE(list.Commands().back().atlas, nullptr);
  // A solid quad that joins a text command is drawn with the glyph atlas bound, so its corners
  // must all point at the one solid spot of the atlas. The icon of the first row, drawn before any
  // text, carries the same coordinate.
  for (const auto& v : list.Vertices()) {
    if (v.color == Color::Blue().ToVec4()) {
      EXPECT_EQ(v.uv, Vec2(engine::UiDrawList::kSolidUv));
    }
  }
}

TEST_F(DrawTest, TextOnAScaledCanvasIsRasterisedAtItsScreenSize) {
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  // With a factor of 2, the font size of 20 units becomes 40 pixels on screen.
  scaler->scaleFactor = 2.f;
  auto* label = Element("Title", nullptr, {10, 10}, {300, 60}, false)->AddComponent<engine::Text>();
  label->SetText("Garage");
  label->settings.fontSize = 20;
  Frame();
  const auto& list = Build();
  ASSERT_FALSE(label->Layout().quads.empty());
  // Each glyph covers as many screen pixels as its bitmap has.
  const auto& v = list.Vertices();
  for (const engine::GlyphQuad& q : label->Layout().quads) {
    // Quads are in canvas units and the atlas in pixels, hence the factor 2: a glyph bitmap 24
    // pixels wide needs a quad 12 units wide. Rasterising at 20 and stretching would break this
    // equality.
    EXPECT_NEAR((q.max.x - q.min.x) * 2.f, q.atlasMax.x - q.atlasMin.x, 0.01f);
  }
  ASSERT_GE(v.size(), 4u);
  // Vertices 0 and 2 are opposite corners of the first quad, so their difference in x is its width
  // in screen pixels.
  EXPECT_GT(v[2].position.x - v[0].position.x, 10.f) << "a 40 px letter on screen";
  // The layout stays in the element's units, inside its rectangle.
  EXPECT_LE(label->Layout().size.x, 300.f);
  EXPECT_GT(label->Layout().size.x, 30.f);
}

TEST_F(DrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
  auto* panel = Colored("Panel", nullptr, {0, 0}, {100, 100}, {1, 1, 1, 0.8f});
  Colored("Icon", &panel->gameObject(), {0, 0}, {10, 10}, {1, 1, 1, 0.5f});
  panel->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  auto* icon = GameObject::Find("Icon")->AddComponent<engine::CanvasGroup>();
  icon->alpha = 0.5f;
  Frame();
  auto colors = QuadColors(Build());
  ASSERT_EQ(colors.size(), 2u);
  // The panel's own 0.8 times its group's 0.5. The image alpha of a parent is not handed down, but
  // its group alpha is: the icon gets 0.5 of its own, times 0.5 from its group, times 0.5 from the
  // panel's group, which is 0.125.
  EXPECT_FLOAT_EQ(colors[0].a, 0.4f);
  EXPECT_FLOAT_EQ(colors[1].a, 0.125f);
  // Cuts the panel's group out of the product, leaving 0.5 * 0.5 = 0.25. No frame runs in between,
  // so the build itself must read the groups afresh.
  icon->ignoreParentGroups = true;
  colors = QuadColors(Build());
  EXPECT_FLOAT_EQ(colors[1].a, 0.25f);
}

TEST_F(DrawTest, MaskClipsChildrenAndCutoutDrawsOutside) {
  auto* window = Colored("Window", nullptr, {100, 100}, {200, 200}, Color::White());
  window->gameObject().AddComponent<engine::Mask>();
  // Larger than the window on purpose: it spans 100 to 500 on screen while the window ends at 300,
  // so there is something to clip.
  Colored("Inside", &window->gameObject(), {0, 0}, {400, 400}, Color::Blue());
  // Children are placed from the window's corner at (100, 100), so (-100, -100) puts this one at
  // the screen's origin, where 800 x 600 covers the whole screen.
  auto* cutout = Colored("Shade", &window->gameObject(), {-100, -100}, {800, 600}, Color::Black());
  // What the cut-out image does when it starts: its own copy of the UI material.
  cutout->material = engine::Graphic::DefaultMaterial()->Clone();
  cutout->material->SetInt("_StencilComp", 6);
  Frame();

  const auto& commands = Build().Commands();
  // In order: the window, which raises the stencil value inside its shape; the child, drawn where
  // the value equals 1; the cut-out, drawn where it does not; and a last pass that lowers the
  // value again without touching colour, so whatever is drawn later finds the stencil as it was
  // before the mask.
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].stencil.op, StencilOp::IncrementSaturate);
  EXPECT_EQ(commands[0].stencil.compare, StencilCompare::Always);
  EXPECT_EQ(commands[1].stencil.compare, StencilCompare::Equal);
  EXPECT_EQ(commands[1].stencil.reference, 1);
  EXPECT_EQ(commands[2].stencil.compare, StencilCompare::NotEqual);
  EXPECT_EQ(commands[2].stencil.reference, 1);
  EXPECT_EQ(commands[3].stencil.op, StencilOp::DecrementSaturate);
  EXPECT_FALSE(commands[3].stencil.writeColor);
  EXPECT_NE(engine::Graphic::DefaultMaterial()->GetInt("_StencilComp"), 6) << "the shared material is untouched";

  // Presses follow what is drawn: the cut-out outside the window, the child inside it.
  EXPECT_EQ(driver.ObjectAt({50, 50})->Name(), "Shade");
  // The shade is the later sibling and its rectangle covers this point too, so it would take the
  // press if hits ignored the stencil comparison.
  EXPECT_EQ(driver.ObjectAt({150, 150})->Name(), "Inside");
}

// One row of the fill table. The area stands apart from the amount because the amount of a radial
// fill is a share of its angle, which need not be the same share of the rectangle.
struct FillCase {
  engine::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float area;  // fraction of the rectangle
  Vec2 inside, outside;  // unit-square points that must and must not be covered
};

TEST_F(DrawTest, FilledImagesCoverTheirAmount) {
  using engine::FillMethod;
  // Radial angles are measured in the unit square and then stretched to the rectangle. For
  // Radial180 with amount 0.25, the sweep is 45 degrees about (0.5, 0), starting at the left: the
  // triangle (0.5, 0), (0, 0), (0, 0.5) has area 0.125. In the 200 x 100 image that is 2500 square
  // pixels. The last row fills everything, so its outside point has to lie beyond the rectangle.
  const FillCase cases[] = {
      {FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {0.1f, 0.5f}, {0.4f, 0.5f}},
      {FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
      {FillMethod::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.4f}, {0.5f, 0.6f}},
      // From the bottom, clockwise on screen: first the lower left.
      {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
      {FillMethod::Radial360, 0, false, 0.25f, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
      {FillMethod::Radial360, 0, true, 0.125f, 0.125f, {0.4f, 0.1f}, {0.1f, 0.4f}},
      {FillMethod::Radial360, 2, true, 0.75f, 0.75f, {0.9f, 0.1f}, {0.1f, 0.9f}},
      {FillMethod::Radial180, 0, true, 0.25f, 0.125f, {0.1f, 0.05f}, {0.9f, 0.1f}},
      {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
      {FillMethod::Radial90, 0, true, 1.f, 1.f, {0.9f, 0.1f}, {2.f, 2.f}},
  };
  auto* image = Colored("Gauge", nullptr, {100, 100}, {200, 100}, Color::White());
  image->type = engine::ImageType::Filled;
  Frame();
  for (const FillCase& c : cases) {
    const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                             std::to_string(c.origin) + " amount " + std::to_string(c.amount);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->SetFillAmount(c.amount);
    const auto& list = Build();
    // The tolerance is one square pixel out of 20000, enough for float rounding and far below the
    // difference between two rows.
    EXPECT_NEAR(Area(list), c.area * 200 * 100, 1.f) << what;
    // Maps a unit-square point to the image's place on screen: (0.25, 0.25) becomes (150, 125).
    const auto at = [](Vec2 unit) { return Vec2(100 + unit.x * 200, 100 + unit.y * 100); };
    EXPECT_TRUE(Covers(list, at(c.inside))) << what;
    EXPECT_FALSE(Covers(list, at(c.outside))) << what;
  }
  image->SetFillAmount(0.f);
  // An empty fill must add no geometry at all, not a quad of zero width.
  EXPECT_TRUE(Build().Vertices().empty());
  image->SetFillAmount(std::nanf(""));
  // NaN equals nothing, itself included, so this fails if the NaN was stored. The amount was
  // already 0, so keeping the old value and resetting to 0 both pass.
  EXPECT_EQ(image->fillAmount(), 0.f);
}

TEST_F(DrawTest, SpritesCutFromATextureBuiltAtRunTime) {
  // A 4 x 2 strip painted in code, as a colour picker builds its gradient.
  auto texture = std::make_shared<engine::Texture>(4, 2, Color::Black());
  // The upper row becomes a ramp from black to full red in steps of a third; the lower row stays
  // black.
  for (int x = 0; x < 4; ++x) texture->SetPixel(x, 1, Color(x / 3.f, 0, 0));
  texture->wrapMode = engine::WrapMode::Clamp;
  texture->Apply();
  auto* image = Colored("Strip", nullptr, {0, 0}, {100, 50}, Color::White());
  // Texels 2 and 3 of 4 across and both rows, so u runs from 2/4 = 0.5 to 1 and v from 0 to 1.
  // Vertex 0 is the lower left corner and vertex 2 the upper right one.
  image->sprite = engine::Sprite::Create(texture, {2, 0, 2, 2}, {0.5f, 0.5f});
  Frame();
  const auto& list = Build();
  ASSERT_EQ(list.Commands().size(), 1u);
  EXPECT_EQ(list.Commands()[0].texture.get(), texture.get());
  EXPECT_EQ(list.Vertices()[0].uv, Vec2(0.5f, 0.f));
  EXPECT_EQ(list.Vertices()[2].uv, Vec2(1.f, 1.f));

  // A rectangle reaching past the texture is cut to it.
  const auto wide = engine::Sprite::Create(texture, {3, -1, 5, 5});
  EXPECT_EQ(wide->rect(), (engine::Rect{3, 0, 1, 2}));
}

TEST_F(DrawTest, WorldSpaceCanvasIsPlacedInMetresAndTakesNoScreenPointers) {
  auto* world = GameObject::Create("HealthBar")->AddComponent<engine::Canvas>();
  world->renderMode = engine::RenderMode::WorldSpace;
  world->GetComponent<engine::RectTransform>()->SetSizeDelta({200, 20});
  world->transform().SetPosition({10, 2, 5});
  // Turns the 200 x 20 units into 2 x 0.2 metres. Centred on (10, 2, 5), the canvas spans x from 9
  // to 11 and y from 1.9 to 2.1.
  world->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
  auto* fill = Element("Fill", &world->gameObject(), {0, 0}, {0, 0});
  // Anchored to opposite corners with no size of its own, the element stretches over the whole
  // canvas.
  fill->GetComponent<engine::RectTransform>()->SetAnchors(Vec2(0.f), Vec2(1.f));
  Frame();
  const auto& list = Build();
  ASSERT_EQ(list.Commands().size(), 1u);
  EXPECT_TRUE(list.Commands()[0].worldSpace);
  const Vec3 lowerLeft = list.Vertices()[0].position, upperRight = list.Vertices()[2].position;
  EXPECT_NEAR(lowerLeft.x, 9.f, 1e-4f);
  EXPECT_NEAR(lowerLeft.y, 1.9f, 1e-4f);
  EXPECT_NEAR(upperRight.x, 11.f, 1e-4f);
  EXPECT_NEAR(upperRight.z, 5.f, 1e-4f);
  // Read as pixels, (10, 2) would fall within the quad's world coordinates, so this catches a hit
  // test that mixes up the two spaces.
  EXPECT_EQ(driver.ObjectAt({10, 2}), nullptr);
}

// Draws an FPS-style label and a button with the immediate-mode GUI while enabled.
class GuiProbe : public engine::Component {
  ENGINE_COMPONENT(GuiProbe)

 public:
  // Handed over once, when the component is enabled. Changing it on an enabled probe has no effect
  // until it is disabled and enabled again, whereas colour and label are read afresh whenever the
  // drawer runs.
  int depth = 0;
  Color color = Color::Black();
  std::string label = "FPS : 60";
  int clicks = 0;

  void OnEnable() override {
    // The drawer holds this, so it must be removed before the component goes away. The id returned
    // here is what OnDisable needs for that.
    id_ = Gui().Add(this, depth, [this](engine::ImmediateGui& gui) {
      const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
      engine::GuiStyle style;
      style.fontSize = 25;
      style.textColor = color;
      // Rectangles are x, y, width, height with y running down. On an 800 x 600 screen this one
      // starts at (680, 550) and reaches past the right and bottom edges, so it never squeezes the
      // text.
      gui.Label({w - 120, h - 50, w, h}, label, style);
      // Drawing the button and learning of its click are one call, so the count can rise only
      // while the drawer runs.
      if (gui.Button({10, 10, 100, 40}, "Hide")) ++clicks;
    });
  }
  void OnDisable() override { Gui().Remove(id_); }

 private:
  static engine::ImmediateGui& Gui() { return engine::Runtime::Current().GetSystem<engine::UiSystem>().Gui(); }
  uint64_t id_ = 0;
};

TEST_F(DrawTest, ImmediateGuiLabelsAndButtonsDrawOnTopInDepthOrder) {
  auto* front = GameObject::Create("Front")->AddComponent<GuiProbe>();
  auto* back = GameObject::Create("Back");
  auto* backProbe = back->AddComponent<GuiProbe>();
  // Disabled while the depth is set, because OnEnable passes the depth on when it registers the
  // drawer.
  backProbe->SetEnabled(false);
  backProbe->depth = 2;
  backProbe->color = Color::Red();
  backProbe->SetEnabled(true);
  // Created after both probes, yet it must come first in the list.
  Colored("Panel", nullptr, {0, 0}, {800, 600}, Color::Blue());
  Frame();

  const auto& list = Build();
  const auto colors = QuadColors(list);
  ASSERT_FALSE(colors.empty());
  EXPECT_EQ(colors.front(), Color::Blue().ToVec4()) << "canvases first";
  // The deeper drawer (2) runs first, so the front one (0) ends up on top.
  const auto firstRed = std::find(colors.begin(), colors.end(), Color::Red().ToVec4());
  const auto firstBlack = std::find(colors.begin(), colors.end(), Color::Black().ToVec4());
  ASSERT_NE(firstRed, colors.end());
  ASSERT_NE(firstBlack, colors.end());
  EXPECT_LT(firstRed, firstBlack);
  // The label's top edge is 50 px above the bottom, 120 px from the right (GUI y runs down).
  int labelVertices = 0;
  for (const auto& v : list.Vertices()) {
    // Treats any black vertex as part of the front label, so nothing else in this scene may draw
    // in pure black.
    if (v.color != Color::Black().ToVec4()) continue;
    ++labelVertices;
    EXPECT_GE(v.position.x, 800 - 120 - 1);
    EXPECT_LE(v.position.x, 800);
    EXPECT_GE(v.position.y, 50 - 35);
    EXPECT_LE(v.position.y, 50 + 1);
  }
  EXPECT_GE(labelVertices, 4 * 6) << "one quad per visible character of \"FPS : 60\"";

  // The button at GUI (10, 10) is near the screen's top left.
  Down(0, {50, 570});
  Up(0, {50, 570});
  Frame();
  EXPECT_EQ(front->clicks, 1);
  Down(0, {50, 570});
  Move(0, {400, 300});
  Up(0, {400, 300});
  EXPECT_EQ(front->clicks, 1) << "released outside";

  // Destroying the object has to pass through OnDisable, or the drawer would stay registered and
  // use a component that is gone.
  engine::Destroy(back);
  Frame();
  for (const auto& v : Build().Vertices()) EXPECT_NE(v.color, Color::Red().ToVec4());
}

TEST_F(DrawTest, AHeadlessFrameBuildsItsListOnlyWhenAsked) {
  Colored("Panel", nullptr, {0, 0}, {800, 600}, Color::Blue());
  Frame();
  // Reads the list through DrawList(), since Build() would fill it and hide whether the frame had
  // done so.
  EXPECT_TRUE(ui().DrawList().Vertices().empty()) << "nothing draws it, so nothing builds it";
  ui().headlessDrawLists = true;
  Frame();
  ASSERT_EQ(ui().DrawList().Vertices().size(), 4u);
  EXPECT_EQ(ui().DrawList().Vertices().front().color, Color::Blue().ToVec4());
}

// The device bridge's toast is drawn by the engine on the desktop: a dark panel with the
// text, centred near the bottom, over every canvas; it fades out and is gone on time.
TEST_F(DrawTest, ToastDrawsOverTheCanvasesNearTheBottomAndFadesOut) {
  auto& bridge = engine::DeviceBridge::Active();
  ui().headlessDrawLists = true;  // it reads the lists the frames build
  Colored("Panel", nullptr, {0, 0}, {800, 600}, Color::Blue());
  const std::string texts[] = {"Could not load chalosmap.orbisk",
                               // Logical order, shaped on the way to the screen: "saved".
                               "\u0630\u062E\u06CC\u0631\u0647 \u0634\u062F"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    bridge.ShowToast(text, engine::ToastLength::Short);
    // The toast lives 2 s, and the three runs look at it at 0.5 s, fully opaque, at 1.75 s, within
    // the last half second, and at 2.15 s, when it is gone. Changing one step shifts the later
    // ones.
    runtime().RunSeconds(0.5f);
    const auto& list = ui().DrawList();
    ASSERT_FALSE(list.Vertices().empty());
    EXPECT_EQ(list.Vertices().front().color, Color::Blue().ToVec4()) << "the canvas first, the toast over it";
    const auto place = engine::ToastPanel::Place(*bridge.CurrentToast(), {800, 600});
    EXPECT_NEAR(place.panel.Center().x, 400, 1) << "centred";
    // y runs up, so the lower half of the screen is below 300.
    EXPECT_LT(place.panel.Max().y, 300) << "in the lower half";
    EXPECT_EQ(place.opacity, 1.f);
    // Panel and glyphs come last and lie on the panel; the glyphs are white.
    const auto& commands = list.Commands();
    ASSERT_GE(commands.size(), 2u);
    EXPECT_NE(commands.back().atlas, nullptr) << "text on top";
    size_t glyphs = 0;
    // Goes through the indices of the last command, six to a glyph quad, so the counter below
    // counts indices and not letters. More than 6 * 5 means more than five letters, which both
    // texts have.
    for (uint32_t i = commands.back().firstIndex; i < commands.back().firstIndex + commands.back().indexCount; ++i) {
      const auto& v = list.Vertices()[list.Indices()[i]];
      EXPECT_TRUE(place.panel.Contains({v.position.x, v.position.y})) << v.position.x << ", " << v.position.y;
      EXPECT_EQ(v.color, Color::White().ToVec4());
      ++glyphs;
    }
    EXPECT_GT(glyphs, 6u * 5u) << "the text's letters are drawn";
    // Fading out over its last half second, gone after its 2 s.
    runtime().RunSeconds(1.25f);
    ASSERT_TRUE(bridge.CurrentToast().has_value());
    const float fading = engine::ToastPanel::Place(*bridge.CurrentToast(), {800, 600}).opacity;
    EXPECT_GT(fading, 0.f);
    EXPECT_LT(fading, 1.f);
    EXPECT_LT(ui().DrawList().Vertices().back().color.a, 1.f);
    runtime().RunSeconds(0.4f);
    EXPECT_FALSE(bridge.CurrentToast().has_value());
    // Four vertices are the blue panel's one quad. It also shows that the next text starts from a
    // screen without a toast.
    EXPECT_EQ(ui().DrawList().Vertices().size(), 4u) << "only the canvas is left";
  }
}

}  // namespace
