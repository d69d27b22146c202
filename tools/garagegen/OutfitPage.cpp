#include "tools/garagegen/OutfitPage.h"

#include <array>
#include <string>
#include <tuple>

#include "tools/garagegen/ColorPages.h"
#include "tools/garagegen/SpecialPages.h"
#include "tools/garagegen/UiKit.h"
#include "tools/scenekit/Components.h"

namespace garagegen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;

struct Carousel {
  const char* prefix;
  const char* label;
};
constexpr std::array<Carousel, 4> kCarousels{{
    {"JACKTS_", "Jacket"}, {"PAANTS_", "Pants"}, {"SHOOES_", "Shoes"}, {"TATTOO_", "Tattoo"}}};

struct Accessory {
  const char* field;
  const char* label;
};
constexpr std::array<Accessory, 5> kAccessories{{
    {"Necklace", "Necklace"}, {"Watch", "Watch"}, {"Glass", "Glasses"}, {"Glove", "Gloves"}, {"Cyber", "Cyber eye"}}};

// The colour pickers along the right, in two groups behind tabs: the newer page's (a key
// prefix of PlayerCustomizeHandlerV2) and the three older colour pages (a page component each).
struct Colour {
  const char* name;
  const char* label;
};
constexpr std::array<Colour, 3> kOwnColours{{{"HAAIRCOLOR_", "Hair"}, {"BEEAREDCOLOR_", "Beard"}, {"JACKTSCOLOR_", "Jacket colour"}}};
constexpr std::array<Colour, 3> kClothesColours{
    {{"TopColorPurchase", "Top colour"}, {"PantColorPurchase", "Pants colour"}, {"ShoeColorPurchase", "Shoe colour"}}};

// A picker of the right side's slot `i`: two down the right, the third beside the first,
// clear of the character; the lower one stands in from the edge, clear of the loader's
// version line in the corner.
SceneNode& SlotPicker(SceneNode& group, const std::string& name, const char* label, size_t i) {
  const float x = i == 2 ? -340.f : i == 1 ? -110.f : -24.f, y = i == 1 ? -196.f : 150.f;
  SceneNode& picker = ColorPicker(group, name, x, y);
  Label(Element(picker, "Caption", kTopLeft, 300, 28, 0, 30), "Label", label, 20, kLightText, 3);
  return picker;
}

}  // namespace

SceneNode& BuildOutfitPage(SceneNode& ui, const SceneNode& model, const SceneNode& camera) {
  SceneNode& page = Fill(ui, "PlayerCustomizationPanel").Inactive();
  json fields = {{"PlayerCustomizev2", ObjectRef(model)}};
  // Opaque: the car's details, kept on screen by the camera here, stay behind it.
  SceneNode& left = Panel(page, "Wardrobe", {0, 0.5f}, 330, 670, 24, 0, {0.06f, 0.07f, 0.1f, 1});
  Label(Element(left, "Title", kTopLeft, 330, 44, 0, -4), "Label", "OUTFIT", 28, kLightText);
  struct Row {
    SceneNode *prev, *index, *next;
  };
  const auto carousel = [&left](const std::string& prefix, const char* label, int at) {
    SceneNode& row = Element(left, prefix + "Row", kTopLeft, 330, 60, 0, -60 - static_cast<float>(at) * 64);
    Label(Element(row, "Caption", {0, 0.5f}, 110, 50, 12, 0), "Label", label, 22, kLightText, 3);
    SceneNode& index = Element(row, prefix + "IndexState", {0, 0.5f}, 70, 50, 190, 0);
    index.Component("Text") = {{"text", "1"}, {"fontSize", 30}, {"alignment", 4},
                               {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};
    return Row{&Button(row, prefix + "Prev", "<", {0, 0.5f}, 56, 50, 128, 0, 30), &index,
               &Button(row, prefix + "Next", ">", {0, 0.5f}, 56, 50, 266, 0, 30)};
  };
  for (size_t i = 0; i < kCarousels.size(); ++i) {
    const std::string prefix = kCarousels[i].prefix;
    const Row row = carousel(prefix, kCarousels[i].label, static_cast<int>(i));
    fields[prefix + "NextOption"] = ObjectRef(*row.next);
    fields[prefix + "PrevOption"] = ObjectRef(*row.prev);
    fields[prefix + "IndexState"] = ObjectRef(*row.index);
  }
  // The hat and mask carousels, each with its own page component.
  for (const auto& [name, label, at] : {std::tuple{"Hat", "Hat", 4}, {"Mask", "Mask", 5}}) {
    const Row row = carousel(name, label, at);
    left.Find(std::string(name) + "Row")->Component(std::string(name) + "Purchase") = {
        {"FindPlayerByCameraGarage", ObjectRef(camera)},
        {"NextOption", ObjectRef(*row.next)},
        {"PrevOption", ObjectRef(*row.prev)},
        {"IndexState", ObjectRef(*row.index)}};
  }
  for (size_t i = 0; i < kAccessories.size(); ++i) {
    const float x = i % 2 == 0 ? -80.f : 80.f, y = -160 - static_cast<float>(i / 2) * 52;
    fields[kAccessories[i].field] = ObjectRef(CheckBox(left, kAccessories[i].field, kAccessories[i].label, x, y));
  }
  SceneNode& own = Fill(page, "OwnColours");
  for (size_t i = 0; i < kOwnColours.size(); ++i) {
    const std::string prefix = kOwnColours[i].name;
    SceneNode& picker = SlotPicker(own, prefix + "Picker", kOwnColours[i].label, i);
    fields[prefix + "Result"] = ObjectRef(*picker.Find("Result"));
    fields[prefix + "CUI"] = ObjectRef(picker);
  }
  // Each older colour page is its picker's panel, so it stores only while its group shows.
  SceneNode& clothes = Fill(page, "ClothesColours").Inactive();
  for (size_t i = 0; i < kClothesColours.size(); ++i) {
    SceneNode& picker = SlotPicker(clothes, kClothesColours[i].name, kClothesColours[i].label, i);
    picker.Component(kClothesColours[i].name) = {{"FindPlayerByCameraGarage", ObjectRef(camera)},
                                                 {"Result", ObjectRef(*picker.Find("Result"))},
                                                 {"CUI", ObjectRef(picker)}};
  }
  SceneNode& ownTab = Button(left, "OwnColoursTab", "HAIR, JACKET", kBottom, 150, 38, -78, 6, 15);
  SceneNode& clothesTab = Button(left, "ClothesColoursTab", "TOP, PANTS, SHOES", kBottom, 150, 38, 78, 6, 15);
  page.Component("OutfitColorTabs") = {{"Tabs", json::array({ObjectRef(ownTab), ObjectRef(clothesTab)})},
                                       {"Groups", json::array({ObjectRef(own), ObjectRef(clothes)})}};
  page.Component("PlayerCustomizeHandlerV2") = std::move(fields);
  return page;
}

}  // namespace garagegen
