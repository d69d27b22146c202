/*
 * Checks where UI rectangles land on screen, using a headless canvas and no drawing. Each test
 * sets up rectangles and scaling, runs a frame and then reads the results back, so a change to the
 * screen or a transform is seen after the next frame. Screen coordinates start at the bottom left
 * with y upwards, which makes anchor {1, 1} the top-right corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui/UiTest.h"

using engine::Rect;
using engine::Vec2;

namespace {

struct LayoutCase {
  const char* what;
  Vec2 screen;
  float match;  // canvas scaler: reference 800 x 600, match width (0) .. height (1)
  // Position and size are in canvas units, before scaling. Size is added to the span between the
  // anchors, so {-20, -20} on a full stretch leaves 10 units of margin on each side.
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;  // screen pixels
};

// The scale for 1600 x 600 at half match: width gives 2, height gives 1, and the blend is their
// geometric mean sqrt(2 * 1), not the average 1.5.
const float kRoot2 = std::sqrt(2.f);

// Top-right anchor matching width, worked through: the scale is 1600 / 800 = 2, the right edge is
// 1600 - 20 = 1580, and x is 1580 - 200 = 1380.
const LayoutCase kCases[] = {
    {"reference size, corner anchor", {800, 600}, 0, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"double size doubles everything", {1600, 1200}, 0, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {20, 40, 200, 100}},
    {"top-right anchor, match width", {1600, 600}, 0, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
     {1380, 480, 200, 100}},
    {"top-right anchor, match height", {1600, 600}, 1, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50},
     {1490, 540, 100, 50}},
    {"stretch with margins, half-way match", {1600, 600}, 0.5f, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
     {10 * kRoot2, 10 * kRoot2, 1600 - 20 * kRoot2, 600 - 20 * kRoot2}},
    {"centred, match height", {1280, 720}, 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100},
     {580, 300, 120, 120}},
    {"top bar stretched across", {1280, 720}, 1, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 624, 1280, 96}},
    {"pivot offsets from anchor", {800, 600}, 0, {0.5f, 0}, {0.5f, 0}, {1, 0}, {0, 30}, {200, 40},
     {200, 30, 200, 40}},
};

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchorsAndPivotsUnderCanvasScaling) {
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {800, 600};
  for (const LayoutCase& c : kCases) {
    scaler->matchWidthOrHeight = c.match;
    engine::Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y), false);
    auto* object = Element(c.what, nullptr, Vec2(0.f), Vec2(0.f), false);
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.size);
    rect->SetAnchoredPosition(c.position);
    Frame();
    const Rect got = ScreenRect(object);
    EXPECT_NEAR(got.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(got.y, c.expected.y, 0.01f) << c.what;
    EXPECT_NEAR(got.width, c.expected.width, 0.01f) << c.what;
    EXPECT_NEAR(got.height, c.expected.height, 0.01f) << c.what;
    engine::Destroy(object);
  }
}

// Without a scaler one unit is one pixel, so x is 800 - 10 - 50 = 740 and becomes 940 at width
// 1000, while the anchored position stays as set.
TEST_F(LayoutTest, ElementsFollowTheirAnchorsWhenTheScreenChanges) {
  auto* corner = Element("Corner", nullptr, {-10, -10}, {50, 50}, false, {1, 1}, {1, 1});
  Frame();
  EXPECT_NEAR(ScreenRect(corner).x, 740, 0.01f);
  engine::Screen::SetResolution(1000, 700, false);
  Frame();
  EXPECT_NEAR(ScreenRect(corner).x, 940, 0.01f);
  EXPECT_NEAR(ScreenRect(corner).y, 640, 0.01f);
  EXPECT_EQ(corner->GetComponent<engine::RectTransform>()->anchoredPosition(), Vec2(-10, -10));
}

// Both elements share the same anchor and pivot, so equal world positions must give equal anchored
// positions.
TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
  auto* button = Element("Brake", nullptr, {100, 100}, {80, 80}, false);
  auto* left = Element("Left", nullptr, {300, 50}, {80, 80}, false);
  Frame();
  // As the driving controls do: put one button where another is.
  button->transform().SetPosition(left->transform().Position());
  Frame();
  EXPECT_EQ(button->GetComponent<engine::RectTransform>()->anchoredPosition(), Vec2(300, 50));
  EXPECT_NEAR(ScreenRect(button).x, 300, 0.01f);
}

TEST_F(LayoutTest, ScreenPointsMapThroughRotationAndScale) {
  auto* knob = Element("Knob", nullptr, {400, 300}, {100, 40}, false, Vec2(0.f), {0.5f, 0.5f});
  knob->transform().SetLocalEulerAngles({0, 0, 90});
  knob->transform().SetLocalScale({2, 2, 1});
  Frame();
  auto* rect = knob->GetComponent<engine::RectTransform>();
  // Turned a quarter and doubled: 80 wide and 200 tall on screen.
  EXPECT_TRUE(rect->ContainsScreenPoint({400, 390}));
  // This point would be inside if the rotation were ignored, since the doubled rectangle would
  // then span x 300 to 500.
  EXPECT_FALSE(rect->ContainsScreenPoint({460, 300}));
  Vec2 local;
  ASSERT_TRUE(rect->ScreenPointToLocalPoint({400, 350}, local));
  // The point is 50 pixels above the pivot; the quarter turn puts that on local x, and the scale
  // of 2 halves it to 25.
  EXPECT_NEAR(local.x, 25, 0.01f);
  EXPECT_NEAR(local.y, 0, 0.01f);
  const Vec2 back = rect->LocalPointToScreenPoint(local);
  EXPECT_NEAR(back.x, 400, 0.01f);
  EXPECT_NEAR(back.y, 350, 0.01f);
}

TEST_F(LayoutTest, ConstantPixelSizeUsesItsFactor) {
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->scaleFactor = 1.5f;
  auto* box = Element("Box", nullptr, {10, 10}, {100, 100}, false);
  Frame();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  EXPECT_NEAR(ScreenRect(box).width, 150, 0.01f);
  // The canvas's own rectangle shrinks as the factor grows, so that scaled up it still covers the
  // 800 pixel screen.
  EXPECT_NEAR(canvasObject->GetComponent<engine::RectTransform>()->rect().width, 800 / 1.5f, 0.01f);
}

}  // namespace
