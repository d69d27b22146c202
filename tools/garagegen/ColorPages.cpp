/*
 * Builds the controls of a colour page and the shop object that goes with them. BuildColorPage
 * looks the tab up in kColorShops, puts a ColorPicker on the page and the buy button in the bar,
 * then hands references to the controls to a ColorPurchase component under the shops node. Two
 * tabs get extra controls of their own. Components are plain JSON here, so a misspelt field name
 * is not caught when this compiles.
 */
#include "tools/garagegen/ColorPages.h"

#include <array>
#include <string>

#include "tools/garagegen/UiKit.h"
#include "tools/scenekit/Components.h"

namespace garagegen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;

// The colour tabs with the page value of ColorPurchase.page and the shop's name.
struct ColorShop {
  const char* tab;
  int page;
  const char* shop;
};
// Page values run from 0 to 8 in table order. The shop has its own column because its name does
// not always follow from the tab: NeonLight goes with NeonLightColorPurchase.
constexpr std::array<ColorShop, 9> kColorShops{{
    {"BodyColor", 0, "BodyColorPurchase"},
    {"RimColor", 1, "RimColorPurchase"},
    {"SpoilerColor", 2, "SpoilerColorPurchase"},
    {"InteriorColor", 3, "InteriorColorPurchase"},
    {"WindowColor", 4, "WindowColorPurchase"},
    {"DecalColor", 5, "DecalColorPurchase"},
    {"DoodzaColor", 6, "DoodzaColorPurchase"},
    {"HeadLightColor", 7, "HeadLightColorPurchase"},
    {"NeonLight", 8, "NeonLightColorPurchase"},
}};

constexpr float kSquare = 220;  // px, side of the saturation-value square and height of the hue strip
constexpr float kStrip = 34;    // px, width of the hue strip
constexpr float kGap = 16;      // px

// A knob anchored at its widget's lower-left corner, where the picker places it.
SceneNode& Knob(SceneNode& widget, float w, float h) {
  SceneNode& knob = widget.Add("Knob").OnLayer(kUiLayer);
  knob.Component("RectTransform") = {{"anchorMin", {0, 0}}, {"anchorMax", {0, 0}}, {"pivot", {0.5f, 0.5f}},
                                     {"sizeDelta", {w, h}}, {"anchoredPosition", {0, 0}}};
  // Not a raycast target, so a press on the knob reaches the widget beneath it.
  knob.Component("Image") = {{"color", scenekit::ToJson({0.05f, 0.05f, 0.05f, 1})}, {"raycastTarget", false}};
  SceneNode& inner = Fill(knob, "Inner");
  inner.Component("RectTransform")["sizeDelta"] = {-6, -6};
  inner.Component("Image") = {{"color", scenekit::ToJson({1, 1, 1, 1})}, {"raycastTarget", false}};
  return knob;
}

}  // namespace

SceneNode& ColorPicker(SceneNode& page, const std::string& name, float x, float y) {
  // Three gaps frame two columns and two rows: 48 + 220 + 34 = 302 px wide and 48 + 220 + 56 = 324
  // px high.
  const float w = kGap * 3 + kSquare + kStrip, h = kGap * 3 + kSquare + 56;
  SceneNode& picker = Panel(page, name, {1, 0.5f}, w, h, x, y);
  SceneNode& square = Element(picker, "SaturationValue", kTopLeft, kSquare, kSquare, kGap, -kGap);
  square.Component("Image") = {{"color", scenekit::ToJson({1, 1, 1, 1})}};
  Knob(square, 20, 20);
  SceneNode& hue = Element(picker, "Hue", kTopLeft, kStrip, kSquare, kGap * 2 + kSquare, -kGap);
  hue.Component("Image") = {{"color", scenekit::ToJson({1, 1, 1, 1})}};
  // 10 px wider than the strip, so the knob sticks out 5 px on each side.
  Knob(hue, kStrip + 10, 10);
  // BuildColorPage finds this swatch by the name Result and dereferences what it finds, so the
  // name must stay.
  SceneNode& result = Element(picker, "Result", kTopLeft, kSquare, 56, kGap, -kGap * 2 - kSquare);
  result.Component("Image") = {{"color", scenekit::ToJson({1, 1, 1, 1})}, {"raycastTarget", false}};
  // 44 px wide and shifted 5 px left, which centres it under the strip: 247 + 22 = 252 + 17 = 269.
  SceneNode& random = Button(picker, "Random", "?", kTopLeft, kStrip + 10, 56, kGap * 2 + kSquare - 5,
                             -kGap * 2 - kSquare, 30);
  picker.Component("CUIColorPicker");
  BindClick(random, picker, "SetRandomColor");
  return picker;
}

// The table is searched before anything is added, so a false result leaves page, bar and shops
// untouched and BuildPages can try its next builder. Both pointers in refs must be set, as they
// are dereferenced for every colour tab.
bool BuildColorPage(SceneNode& page, SceneNode& bar, SceneNode& shops, const std::string& tab, const ShopRefs& refs) {
  const ColorShop* shop = nullptr;
  for (const ColorShop& s : kColorShops)
    if (tab == s.tab) shop = &s;
  if (shop == nullptr) return false;
  SceneNode& picker = ColorPicker(page, "Picker", -24, 40);
  // The keys page and Page differ only in case and are two fields: the number and the page object.
  json fields = {{"page", shop->page},
                 {"Page", ObjectRef(page)},
                 {"CarSelection", "CarSelection"},
                 {"Result", ObjectRef(*picker.Find("Result"))},
                 {"CUI", ObjectRef(picker)},
                 {"NotEnough", ObjectRef(*refs.notEnough)},
                 {"Effects", ObjectRef(*refs.effects)}};
  if (tab == "BodyColor") {
    fields["SliderReflect"] = ObjectRef(ValueSlider(bar, "SliderReflect", -170, -14, 0.3f));
    Caption(bar, "ReflectCaption", "Shine", -170, -44);
    fields["Cube0"] = ObjectRef(Button(bar, "Cube0", "Map 1", kCentre, 110, 44, 150, -14, 20));
    fields["Cube1"] = ObjectRef(Button(bar, "Cube1", "Map 2", kCentre, 110, 44, 250, -14, 20));
    fields["BuyOption"] = ObjectRef(Button(bar, "Buy", "BUY", kCentre, 120, 56, 20, -14, 26));
  } else if (tab == "WindowColor") {
    fields["WindowFade"] = ObjectRef(ValueSlider(bar, "WindowFade", -150, -14, 0.5f));
    Caption(bar, "FadeCaption", "Tint", -150, -44);
    fields["BuyOption"] = ObjectRef(Button(bar, "Buy", "BUY", kCentre, 160, 56, 150, -14, 26));
  } else {
    fields["BuyOption"] = ObjectRef(Button(bar, "Buy", "BUY", kCentre, 200, 60, 0, -20, 28));
  }
  shops.Add(shop->shop).Component("ColorPurchase") = std::move(fields);
  return true;
}

}  // namespace garagegen
