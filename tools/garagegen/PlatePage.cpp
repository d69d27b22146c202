/*
 * Lays out the licence-plate page as scene data: a plate with glyph images on the page, step
 * buttons on the bar, and a shop node that ties them together. Images and buttons are gathered in
 * slot order in one pass, so the same index means the same slot in both lists. They then go to the
 * PelakPurchase component along with the digit and letter picture tables.
 */
#include "tools/garagegen/PlatePage.h"

#include <string>

#include "tools/cargen/LookTextures.h"
#include "tools/garagegen/UiKit.h"
#include "tools/scenekit/Components.h"

namespace garagegen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;

constexpr int kSlots = 8;
constexpr float kGlyphW = 48, kGlyphH = 64;  // px: a digit picture is 24 x 32
constexpr float kLetterW = 80;                // px: a letter picture is 80 x 64
constexpr float kPitch = 58;                  // px between slot centres
// With centres only 58 px apart the 80 px letter would overlap a 48 px digit, as their half widths
// add up to 64. The gap raises that distance to 80.
constexpr float kLetterGap = 22;              // px either side of the letter

// Where slot `slot` sits across the plate, from its centre: two digits, the letter set a
// little apart, then five digits.
float SlotX(int slot) {
  float x = static_cast<float>(slot) * kPitch - (kSlots - 1) * kPitch / 2;
  if (slot >= 2) x += kLetterGap;
  if (slot >= 3) x += kLetterGap;
  // Takes back one of the two gaps so the row stays symmetric: slot 0 lands at -225, the letter at
  // -87 and slot 7 at 225.
  return x - kLetterGap;
}

json Table(const std::vector<std::string>& names) {
  json out = json::array();
  for (const auto& name : names) out.push_back(scenekit::AssetRef(name));
  return out;
}

}  // namespace

void BuildPlatePage(SceneNode& page, SceneNode& bar, SceneNode& shops, const ShopRefs& refs) {
  SceneNode& plate = Panel(page, "Plate", kBottom, 560, 100, 0, 190, {0.97f, 0.97f, 0.95f, 1});
  SceneNode& band = Element(plate, "Band", {0, 0.5f}, 36, 92, 4, 0);
  band.Component("Image") = {{"color", scenekit::ToJson({0.1f, 0.3f, 0.75f, 1})}, {"raycastTarget", false}};
  json images = json::array(), buttons = json::array();
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string n = std::to_string(slot + 1);
    const float width = slot == 2 ? kLetterW : kGlyphW;
    // The shift of 12 clears the band: slot 0 is centred at -213 with its left edge at -237, and
    // the band ends at -240.
    SceneNode& glyph = Element(plate, "img" + n, kCentre, width, kGlyphH, SlotX(slot) + 12, 0);
    glyph.Component("Image") = {{"color", scenekit::ToJson(kDarkText)}, {"raycastTarget", false}};
    images.push_back(ObjectRef(glyph));
    buttons.push_back(ObjectRef(Button(bar, "Button" + n, "+", kCentre, 48, 40, SlotX(slot) + 12, 4, 26)));
  }
  SceneNode& buy = Button(bar, "Buy", "BUY", kCentre, 160, 44, 0, -46, 24);
  const cargen::LookTables& pictures = cargen::LookTextureNames();
  // Dereferences refs.notEnough, so it must be set before the page is built.
  shops.Add("PelakPurchase").Component("PelakPurchase") = {{"CarSelection", "CarSelection"},
                                                          {"BuyOption", ObjectRef(buy)},
                                                          {"NotEnough", ObjectRef(*refs.notEnough)},
                                                          {"PelakNumbers", Table(pictures.digits)},
                                                          {"PelakAlphabets", Table(pictures.letters)},
                                                          {"imgs", std::move(images)},
                                                          {"Buttons", std::move(buttons)}};
}

}  // namespace garagegen
