#include "tools/garagegen/SpecialPages.h"

#include <string>

#include "tools/garagegen/UiKit.h"
#include "tools/scenekit/Components.h"

namespace garagegen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;

void BuildSuspension(SceneNode& page, SceneNode& shops, const ShopRefs& refs) {
  SceneNode& panel = Panel(page, "Settings", {1, 0.5f}, 300, 360, -24, 40);
  struct Row {
    const char* name;
    const char* label;
    float value, min, max;
  };
  const Row rows[] = {{"FrontSuspension", "Front height", 0.5f, 0.1f, 1},
                      {"RearSuspension", "Rear height", 0.5f, 0.1f, 1},
                      {"FrontCamber", "Front camber", 0, -8, 8},
                      {"RearCamber", "Rear camber", 0, -8, 8}};
  json fields = {{"Page", ObjectRef(page)},
                 {"CarSelection", "CarSelection"},
                 {"NotEnough", ObjectRef(*refs.notEnough)},
                 {"Effects", ObjectRef(*refs.effects)}};
  float y = 140;
  for (const Row& row : rows) {
    Caption(panel, std::string(row.name) + "Caption", row.label, 0, y);
    fields[row.name] = ObjectRef(ValueSlider(panel, row.name, 0, y - 28, row.value, row.min, row.max));
    y -= 70;
  }
  fields["ResetBtn"] = ObjectRef(Button(panel, "Reset", "RESET", kCentre, 120, 48, -70, -148, 22));
  fields["BuyOption"] = ObjectRef(Button(panel, "Buy", "BUY", kCentre, 120, 48, 70, -148, 24));
  shops.Add("SuspensionPurchase").Component("SuspensionPurchase") = std::move(fields);
}

}  // namespace

bool BuildSpecialPage(SceneNode& page, SceneNode& /*bar*/, SceneNode& shops, const std::string& tab,
                      const ShopRefs& refs) {
  if (tab == "Suspension") {
    BuildSuspension(page, shops, refs);
    return true;
  }
  return false;
}

}  // namespace garagegen
