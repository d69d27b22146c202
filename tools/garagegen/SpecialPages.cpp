/*
 * Builds three customisation pages, chosen by tab name, as controls plus a shop node whose
 * component refers to those controls. BuildSpecialPage matches the name and passes on the nodes
 * that page needs: suspension puts its controls in a panel on the page, while smoke and flasher
 * put theirs on the bar. The controls are made first because the component's fields hold
 * references to them. CheckBox stays outside the unnamed namespace, as the outfit page uses it
 * too.
 */
#include "tools/garagegen/SpecialPages.h"

#include <string>

#include "tools/garagegen/UiKit.h"
#include "tools/scenekit/Components.h"

namespace garagegen {

using scenekit::ObjectRef;
using scenekit::SceneNode;

SceneNode& CheckBox(SceneNode& parent, const std::string& name, const std::string& text, float x, float y) {
  SceneNode& toggle = Element(parent, name, kCentre, 150, 44, x, y);
  // Clear, but it takes the press over the whole toggle.
  toggle.Component("Image") = {{"color", scenekit::ToJson({0, 0, 0, 0})}};
  SceneNode& box = Element(toggle, "Background", {0, 0.5f}, 40, 40, 2, 0);
  box.Component("Image") = {{"color", scenekit::ToJson({0.9f, 0.9f, 0.92f, 1})}};
  SceneNode& check = Fill(box, "Checkmark");
  // Fill makes the check as large as its box; this shrinks it from 40 to 28 px, so a border of the
  // box stays visible around it.
  check.Component("RectTransform")["sizeDelta"] = {-12, -12};
  check.Component("Image") = {{"color", scenekit::ToJson(kButtonColor)}, {"raycastTarget", false}};
  SceneNode& caption = Element(toggle, "Label", {0, 0.5f}, 104, 40, 48, 0);
  caption.Component("Text") = {{"text", text}, {"fontSize", 18}, {"alignment", 3},
                               {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};
  toggle.Component("Toggle") = {{"isOn", false}, {"graphic", ObjectRef(check)}};
  return toggle;
}

namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;

// Both refs.notEnough and refs.effects are dereferenced, so they must be set. The bar is not
// needed, since the buttons sit inside the panel.
void BuildSuspension(SceneNode& page, SceneNode& shops, const ShopRefs& refs) {
  SceneNode& panel = Panel(page, "Settings", {1, 0.5f}, 300, 360, -24, 40);
  struct Row {
    const char* name;
    const char* label;
    float value, min, max;
  };
  // Each name serves as the slider's node name and as the component's field key, so renaming a row
  // also changes the field it fills.
  const Row rows[] = {{"FrontSuspension", "Front height", 0.5f, 0.1f, 1},
                      {"RearSuspension", "Rear height", 0.5f, 0.1f, 1},
                      {"FrontCamber", "Front camber", 0, -8, 8},
                      {"RearCamber", "Rear camber", 0, -8, 8}};
  json fields = {{"Page", ObjectRef(page)},
                 {"CarSelection", "CarSelection"},
                 {"NotEnough", ObjectRef(*refs.notEnough)},
                 {"Effects", ObjectRef(*refs.effects)}};
  // Captions fall at 140, 70, 0 and -70, with each slider 28 below its caption. The last slider is
  // centred at -98 and reaches down to -113, just above the buttons, whose top is at -124; a fifth
  // row would run into them.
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

void BuildSmoke(SceneNode& bar, SceneNode& shops) {
  // Button and text share one centre and both start inactive; shown together they would overlap.
  SceneNode& buy = Button(bar, "Buy", "BUY", kCentre, 120, 48, 0, -20).Inactive();
  SceneNode& installed = Element(bar, "TextInstalled", kCentre, 400, 56, 0, -20).Inactive();
  installed.Component("Text") = {{"text", "Smoke kit installed"}, {"fontSize", 30}, {"alignment", 4},
                                 {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};
  shops.Add("InstallDoodzaPurchase").Component("InstallDoodzaPurchase") = {
      {"CarSelection", "CarSelection"}, {"BuyOption", ObjectRef(buy)}, {"TextInstalled", ObjectRef(installed)}};
}

void BuildFlasher(SceneNode& page, SceneNode& bar, SceneNode& shops) {
  SceneNode& buy = Button(bar, "Buy", "BUY", kCentre, 120, 48, 0, -20).Inactive();
  // The row is tightly packed: this button spans -295 to -145, the slider -140 to 80, OK 85 to 155
  // and the check box 160 to 310, so widening one means moving its neighbours. The buy button,
  // inactive at first, lies across the slider's middle.
  SceneNode& onOff = Button(bar, "OnOrOffTimer", "", kCentre, 150, 48, -220, -14, 24);
  SceneNode& slider = ValueSlider(bar, "TimerSlider", -30, -14, 0.5f, 0, 2);
  Caption(bar, "TimerCaption", "Flash period", -30, -44);
  SceneNode& ok = Button(bar, "OkTimer", "OK", kCentre, 70, 48, 120, -14, 24);
  SceneNode& flasher = CheckBox(bar, "Flasher", "Alternate", 235, -14);
  shops.Add("HeadLightTimerPurchase").Component("HeadLightTimerPurchase") = {
      {"Page", ObjectRef(page)},        {"CarSelection", "CarSelection"}, {"BuyOption", ObjectRef(buy)},
      {"Flasher", ObjectRef(flasher)},  {"TimerSlider", ObjectRef(slider)}, {"OkTimer", ObjectRef(ok)},
      {"OnOrOffTimer", ObjectRef(onOff)}};
}

}  // namespace



// Names are matched exactly. On false no node has been touched, so the caller can still build
// another kind of page with the same arguments.
bool BuildSpecialPage(SceneNode& page, SceneNode& bar, SceneNode& shops, const std::string& tab,
                      const ShopRefs& refs) {
  if (tab == "Suspension") {
    BuildSuspension(page, shops, refs);
  } else if (tab == "InstallDoodza") {
    BuildSmoke(bar, shops);
  } else if (tab == "HeadLightTimer") {
    BuildFlasher(page, bar, shops);
  } else {
    return false;
  }
  return true;
}

}  // namespace garagegen
