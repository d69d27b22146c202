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

struct Colour {
  const char* prefix;
  const char* label;
};
constexpr std::array<Colour, 3> kColours{{{"HAAIRCOLOR_", "Hair"}, {"BEEAREDCOLOR_", "Beard"}, {"JACKTSCOLOR_", "Jacket colour"}}};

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
  for (size_t i = 0; i < kColours.size(); ++i) {
    const std::string prefix = kColours[i].prefix;
    // Two down the right edge, the third beside the first, clear of the character.
    const float x = i == 2 ? -340.f : -24.f, y = i == 1 ? -196.f : 150.f;
    SceneNode& picker = ColorPicker(page, prefix + "Picker", x, y);
    Label(Element(picker, "Caption", kTopLeft, 300, 28, 0, 30), "Label", kColours[i].label, 20, kLightText, 3);
    fields[prefix + "Result"] = ObjectRef(*picker.Find("Result"));
    fields[prefix + "CUI"] = ObjectRef(picker);
  }
  page.Component("PlayerCustomizeHandlerV2") = std::move(fields);
  return page;
}

}  // namespace garagegen
