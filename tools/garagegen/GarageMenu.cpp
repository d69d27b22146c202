/*
 * Builds the garage's side menu as nodes with JSON component data. SwitchRow makes one ON/OFF row,
 * whose buttons call methods on the row itself, where the switching component sits.
 * BuildGarageMenu stacks two such rows, the link buttons and the frame-rate text under the canvas,
 * and returns pointers that BuildGarageScene adds to the camera's list of hidden objects.
 */
#include "tools/garagegen/GarageMenu.h"

#include <string>

#include "tools/garagegen/UiKit.h"
#include "tools/scenekit/Components.h"

namespace garagegen {
namespace {

using scenekit::ObjectRef;
using scenekit::SceneNode;

// A titled row with an ON and an OFF button switched by `component`.
void SwitchRow(SceneNode& panel, const std::string& name, const std::string& title, const std::string& component,
               float y) {
  SceneNode& row = Element(panel, name, kTopLeft, 200, 64, 0, y);
  Label(Element(row, "Title", kTopLeft, 200, 24, 0, 0), "Label", title, 18, kLightText);
  SceneNode& on = Button(row, "ON", "ON", kTopLeft, 92, 36, 6, -26, 20);
  SceneNode& off = Button(row, "OFF", "OFF", kTopLeft, 92, 36, 102, -26, 20);
  // The switch paints its buttons green and white.
  for (SceneNode* button : {&on, &off}) button->Component("Image")["color"] = scenekit::ToJson({1, 1, 1, 1});
  BindClick(on, row, "ON_CLICK");
  BindClick(off, row, "OFF_CLICK");
  row.Component(component) = {{"ON", ObjectRef(on)}, {"OFF", ObjectRef(off)}};
}

}  // namespace

std::vector<const SceneNode*> BuildGarageMenu(SceneNode& ui) {
  // Down the right edge, under the car list and settings buttons.
  SceneNode& switches = Panel(ui, "SystemSwitches", kTopRight, 200, 136, -24, -168);
  // Rows are 64 px high, so starting at -4 and -70 leaves 2 px between them and ends at -134,
  // inside the panel's 136.
  SwitchRow(switches, "Traffic", "TRAFFIC", "TrafficSystemChoise", -4);
  SwitchRow(switches, "Wanted", "POLICE", "WantedSystemChoise", -70);

  // The switches end at -168 - 136 = -304, so -316 leaves a gap of 12 px.
  SceneNode& links = Panel(ui, "ContactUs", kTopRight, 200, 150, -24, -316);
  // Harmless placeholders until the store pages exist.
  links.Component("ContactUs") = {{"BuildStore", 0},
                                  {"RateLink", "https://example.org/open-road/rate"},
                                  {"FirstStoreGames", "https://example.org/open-road/games"},
                                  {"SecondStoreGames", "https://example.net/open-road/games"}};
  BindClick(Button(links, "Rate", "RATE", kTopLeft, 180, 40, 10, -10, 20), links, "RateClick");
  BindClick(Button(links, "OtherGames", "MORE GAMES", kTopLeft, 180, 40, 10, -55, 20), links, "OpenOtherGames");
  BindClick(Button(links, "Exit", "QUIT", kTopLeft, 180, 40, 10, -100, 20), links, "ExitClick");

  SceneNode& rate = Element(ui, "FrameRate", {0.5f, 1}, 200, 30, 0, -96);
  rate.Component("Text") = {{"text", ""}, {"fontSize", 20}, {"alignment", 4}, {"raycastTarget", false}};
  rate.Component("FPSCounter") = {{"FPSText", ObjectRef(rate)}, {"RefreshRate", 0.5f}};
  // The pointers are not owning: the nodes belong to the tree under ui and must outlive the list.
  return {&switches, &links, &rate};
}

}  // namespace garagegen
