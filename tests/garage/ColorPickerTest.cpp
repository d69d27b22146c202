#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "garage/customization/Customizeation_V3.h"
#include "garage/shops/ColorPurchase.h"
#include "garage/shops/CUIColorPicker.h"
#include "garage/shops/HsvColor.h"
#include "shell/save/DATA.h"
#include "tests/garage/GarageRun.h"

namespace game {
namespace {

constexpr float kTol = 1e-5f;

void ExpectColor(const engine::Color& got, const engine::Color& want, float tol = kTol) {
  EXPECT_NEAR(got.r, want.r, tol);
  EXPECT_NEAR(got.g, want.g, tol);
  EXPECT_NEAR(got.b, want.b, tol);
  EXPECT_NEAR(got.a, want.a, tol);
}

const engine::Color kPickerYellow{1, 0.92156863f, 0.015686275f, 1};

TEST(HsvColorTest, HueStopsAndTheirColours) {
  struct Case {
    engine::Color rgb;
    float hue;
    engine::Color back;  // the fully saturated colour at that hue, as the picker shows it
  };
  const Case cases[] = {
      {{1, 0, 0, 1}, 0, {1, 0, 0, 1}},  {{1, 1, 0, 1}, 1, kPickerYellow}, {{0, 1, 0, 1}, 2, {0, 1, 0, 1}},
      {{0, 1, 1, 1}, 3, {0, 1, 1, 1}},  {{0, 0, 1, 1}, 4, {0, 0, 1, 1}},  {{1, 0, 1, 1}, 5, {1, 0, 1, 1}},
      {{1, 0, 0.5f, 1}, 5.5f, {1, 0, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hue);
    const HsvColor hsv = HsvColor::Of(c.rgb);
    EXPECT_NEAR(hsv.hue, c.hue, kTol);
    EXPECT_NEAR(hsv.saturation, 1, kTol);
    EXPECT_NEAR(hsv.value, 1, kTol);
    ExpectColor(HsvColor::HueColor(hsv.hue), c.back);
  }
  ExpectColor(HsvColor::HueColor(6), {1, 0, 0, 1});
  ExpectColor(HsvColor::HueColor(-1), {1, 0, 0, 1});
  const HsvColor black = HsvColor::Of({0, 0, 0, 1});
  EXPECT_EQ(black.hue, 0);
  EXPECT_EQ(black.saturation, 0);
  EXPECT_EQ(black.value, 0);
  const HsvColor grey = HsvColor::Of({0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(grey.saturation, 0);
  EXPECT_NEAR(grey.value, 0.5f, kTol);
  ExpectColor(HsvColor::SquareColor({0, 0, 1, 1}, 0, 1), {1, 1, 1, 1});
  ExpectColor(HsvColor::SquareColor({0, 0, 1, 1}, 1, 0.5f), {0, 0, 0.5f, 1});
}

class ColorPickerTest : public GarageRun {
 protected:
  static constexpr const char* kBodyPage = "CustomizationPanel/Pages/BodyColorPanel/";

  void SetUp() override {
    OpenGarage();
    ASSERT_TRUE(Tap("DownPanel/CustomizeVehicle"));
    Settle();
    ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/BodyColor"));
    picker = Ui(std::string(kBodyPage) + "Picker")->GetComponent<CUIColorPicker>();
    ASSERT_NE(picker, nullptr);
  }
  // A point of a picker widget, as fractions of its rectangle from the lower left, on screen.
  static engine::Vec2 At(const std::string& widget, float fx, float fy) {
    const auto corners = engine::RectTransform::Of(*Ui(std::string(kBodyPage) + "Picker/" + widget))->WorldCorners();
    return {corners[0].x + (corners[2].x - corners[0].x) * fx, corners[0].y + (corners[2].y - corners[0].y) * fy};
  }
  static engine::Vec2 Knob(const std::string& widget) {
    return engine::UiTestDriver::ScreenCentre(*Ui(std::string(kBodyPage) + "Picker/" + widget + "/Knob"));
  }
  static void Drag(engine::Vec2 from, engine::Vec2 to) {
    engine::UiTestDriver driver(rt());
    driver.Down(0, from);
    for (int step = 1; step <= 4; ++step) driver.Move(0, from + (to - from) * (static_cast<float>(step) / 4));
    driver.Up(0, to);
  }
  static Customizeation_V3* ShownLook() { return Selection()->ShownCar()->GetComponent<Customizeation_V3>(); }
  static engine::Color BodyOf(Customizeation_V3& look) {
    return look.BodyRendrers[0]->material()->GetColor("_BaseColor");
  }

  CUIColorPicker* picker = nullptr;
};

// Black puts both knobs at the lower left and turns the square's corner red; a stored pure
// yellow comes back as the picker's yellow; a drag past the strip's top stops at red.
TEST_F(ColorPickerTest, KnobsFollowTheColourAndStayOnTheirWidgets) {
  picker->SetColor({0, 0, 0, 1});
  rt().RunFrames(1);
  EXPECT_NEAR(glm::distance(Knob("SaturationValue"), At("SaturationValue", 0, 0)), 0, 0.5f);
  EXPECT_NEAR(Knob("Hue").y, At("Hue", 0, 0).y, 0.5f);
  ExpectColor(picker->HueCorner(), {1, 0, 0, 1});

  picker->SetColor({1, 1, 0, 1});
  ExpectColor(picker->Color(), kPickerYellow);

  Drag(At("Hue", 0.5f, 0.5f), At("Hue", 0.5f, 3));
  EXPECT_NEAR(picker->hsv().hue, 6, kTol);
  ExpectColor(picker->HueCorner(), {1, 0, 0, 1});
  EXPECT_NEAR(Knob("Hue").y, At("Hue", 0, 1).y, 0.5f) << "the knob stays on the strip's edge";
  EXPECT_EQ(picker->state(), CUIColorPicker::State::Idle);

  // A press outside both widgets leaves the colour alone.
  const engine::Color before = picker->Color();
  Drag(At("SaturationValue", -2, -2), At("SaturationValue", 0.5f, 0.5f));
  ExpectColor(picker->Color(), before);
}

TEST_F(ColorPickerTest, TheCallbackHearsOnlyAChange) {
  int heard = 0;
  picker->SetOnValueChangeCallback([&heard](const engine::Color&) { ++heard; });
  picker->SetColor({0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(heard, 1);
  picker->SetColor({0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(heard, 1) << "the same colour again";
  Drag(At("SaturationValue", 0.3f, 0.3f), At("SaturationValue", 0.3f, 0.3f));
  EXPECT_EQ(heard, 2) << "a press in the square moves the knob there";
}

// Without a stored colour the body page opens white at strength 0.3 with map 0; a colour
// dragged out in the square and the strip shows on the car at once, is stored on yes and
// is the colour of the car that drives out into the city.
TEST_F(ColorPickerTest, ABodyColourPickedAndBoughtIsTheCarsColourInTheCity) {
  ExpectColor(picker->Color(), {1, 1, 1, 1});
  ColorPurchase* body = nullptr;
  for (ColorPurchase* p : engine::FindObjectsOfType<ColorPurchase>())
    if (p->page == ColorPage::BodyColorPurchase) body = p;
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->SliderReflect->value(), ColorPurchase::kReflectWhenNone);
  EXPECT_EQ(body->CubeIndex(), 0);

  Drag(At("Hue", 0.5f, 0.5f), At("Hue", 0.5f, 4.f / 6));  // blue
  Drag(At("SaturationValue", 0.5f, 0.5f), At("SaturationValue", 0.8f, 0.7f));
  const engine::Color picked = picker->Color();
  ExpectColor(picked, {0.7f * 0.2f, 0.7f * 0.2f, 0.7f, 1}, 2e-3f);
  rt().RunFrames(1);
  ExpectColor(BodyOf(*ShownLook()), picked);
  EXPECT_FALSE(DATA::GetBool("CAR_0_BodyColored")) << "nothing is stored before yes";

  const int bank = DATA::GetInt("Bank");
  ASSERT_TRUE(Tap(std::string(kBodyPage) + "Bar/Buy"));
  ASSERT_TRUE(Tap("ConfirmPurchase/Dialog/Box/Yes"));
  EXPECT_TRUE(DATA::GetBool("CAR_0_BodyColored"));
  ExpectColor(DATA::GetColor("CAR_0_BodyColor"), picked);
  EXPECT_EQ(DATA::GetInt("Bank"), bank) << "colours are free";
  EXPECT_FLOAT_EQ(DATA::GetFloat("CAR_0_BodyReflectValue"), ColorPurchase::kReflectWhenNone);

  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  ASSERT_TRUE(Tap("CustomizationPanel/BackToGarage"));
  Settle();
  engine::GameObject* cityCar = StartCityCar();
  ASSERT_NE(cityCar, nullptr);
  ExpectColor(BodyOf(*cityCar->GetComponent<Customizeation_V3>()), picked);
}

// Back to the tabs drops a colour not confirmed; a negative balance refuses the purchase.
TEST_F(ColorPickerTest, AnUnconfirmedColourIsDroppedAndADebtRefusesIt) {
  const engine::Color before = BodyOf(*ShownLook());
  Drag(At("SaturationValue", 0.5f, 0.5f), At("SaturationValue", 0.9f, 0.9f));
  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  ExpectColor(BodyOf(*ShownLook()), before);

  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/BodyColor"));
  DATA::SetInt("Bank", -1);
  Drag(At("SaturationValue", 0.5f, 0.5f), At("SaturationValue", 0.9f, 0.9f));
  ASSERT_TRUE(Tap(std::string(kBodyPage) + "Bar/Buy"));
  ASSERT_TRUE(Tap("ConfirmPurchase/Dialog/Box/Yes"));
  EXPECT_FALSE(DATA::GetBool("CAR_0_BodyColored"));
  EXPECT_TRUE(Shown("NotEnough/NotEnoughMoney"));
}

// The window page's slider is the tint's alpha, on the car and in what is stored.
TEST_F(ColorPickerTest, TheWindowTintTakesItsAlphaFromItsSlider) {
  ASSERT_TRUE(Tap("CustomizationPanel/BackToButtons"));
  ASSERT_TRUE(Tap("CustomizationPanel/CustomizeButtons/WindowColor"));
  engine::UiTestDriver driver(rt());
  ASSERT_TRUE(driver.DragSlider("GarageUI/CustomizationPanel/Pages/WindowColorPanel/Bar/WindowFade", 0.8f));
  rt().RunFrames(1);
  EXPECT_NEAR(ShownLook()->WindowRendrers[0]->material()->GetColor("_BaseColor").a, 0.8f, 0.02f);
  ASSERT_TRUE(Tap("CustomizationPanel/Pages/WindowColorPanel/Bar/Buy"));
  ASSERT_TRUE(Tap("ConfirmPurchase/Dialog/Box/Yes"));
  EXPECT_NEAR(DATA::GetColor("CAR_0_WindowColor").a, 0.8f, 0.02f);
}

}  // namespace
}  // namespace game
