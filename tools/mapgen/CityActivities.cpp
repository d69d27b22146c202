/*
 * Adds the city's activities to the scene in two halves: zones and controllers under the
 * Activities node, and their buttons and panels on the ActivitiesUI canvas. Components are given
 * the nodes they work with as object references, while a button finds its receiver by a path
 * string, so node names and paths must agree. Activities tied to a place look up their site by
 * name in the layout and are left out when it is absent. The panels start inactive and are handed
 * to components.
 */
#include "tools/mapgen/CityActivities.h"

#include <string>

#include "tools/cargen/CarTemplate.h"
#include "tools/mapgen/ActivityUi.h"
#include "tools/mapgen/MapMaterials.h"
#include "tools/scenekit/Components.h"

namespace mapgen {
namespace {

using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;
using shellgen::Label;

// Plain text for the price label; no number is read from it here.
constexpr const char* kFuelPrice = "10,000";
constexpr float kGateWidth = 16, kGateHeight = 5;

// Returns the first match, or null when the layout has no such site. The pointer leads into
// city.sites and holds only while that vector is unchanged.
const Site* SiteNamed(const CityLayout& city, const std::string& name) {
  for (const Site& site : city.sites)
    if (site.name == name) return &site;
  return nullptr;
}

// A close button on `panel` that hides it.
void Closable(SceneNode& panel, json position) {
  // The button's message goes to the panel itself by its path, so the panel must already hang in
  // its final place.
  panel.Component("PanelCloser");
  MessageButton(panel, "CloseButton", "CLOSE", Xy(200, 60), std::move(position), panel.Path(), "Close");
}

// Zones stay out of the game's rays (wheels, cameras, line-of-sight checks).
constexpr int kIgnoreRaycast = 2;

SceneNode& Trigger(SceneNode& parent, const std::string& name, const Vec3& at, const Vec3& size) {
  SceneNode& zone = parent.Add(name).At(at).OnLayer(kIgnoreRaycast);
  // The box is centred on the node, so `at` is the middle of the zone and `size` its full extent:
  // height 4 at y 2 spans 0 to 4.
  scenekit::AddBoxCollider(zone, {}, size, true);
  return zone;
}

// The panel holds two views, of which only the engine-off one starts active. CLOSE hangs on the
// panel and not on a view, so it is there with either of them.
void FuelStation(const CityLayout& city, const Site& site, SceneNode& world, SceneNode& ui) {
  SceneNode& panel = Panel(ui, "FuelPanel", "FUEL STATION", Xy(600, 330)).Inactive();
  SceneNode& before = shellgen::Fill(panel, "BeforeTurnOffCar");
  Label(before, "Text", "Switch the engine off to fill up.", 26, shellgen::kTextColor, Xy(560, 60), Xy(0, 40));
  MessageButton(before, "TurnOffButton", "ENGINE OFF", Xy(260, 64), Xy(-140, -100), "Activities/FuelStation", "TurnOffCar");
  SceneNode& after = shellgen::Fill(panel, "AfterTurnOffCar").Inactive();
  Label(after, "Text", "A full tank costs", 26, shellgen::kTextColor, Xy(560, 40), Xy(0, 60));
  SceneNode& price = Label(after, "Price", kFuelPrice, 40, shellgen::kAccentColor, Xy(300, 64), Xy(0, 4));
  MessageButton(after, "NazelButton", "PAY", Xy(260, 64), Xy(-140, -100), "Activities/FuelStation", "Pay");
  MessageButton(panel, "ClosePanel", "CLOSE", Xy(220, 64), Xy(160, -100), "Activities/FuelStation", "ClosePanelPressed");

  // The centre is 1.5 m above the kerb, half of the box's 3 m height, so the zone begins at the
  // level of the lot.
  const Vec3 at{site.area.CenterX(), city.kerbHeight + 1.5f, site.area.CenterZ()};
  // This name ends the path that the panel's buttons send to; change both together.
  SceneNode& zone = Trigger(world, "FuelStation", at, {24, 3, 14});
  zone.Component("PompBenzin") = {{"PompBenzinPanel", ObjectRef(panel)},
                                  {"BeforeTurnOffCar", ObjectRef(before)},
                                  {"AfterTurnOffCar", ObjectRef(after)},
                                  {"DravikPlayerName", ObjectRef(price)}};
}

// Works in two steps: ZoneButton gets the REPAIR offer as its target, and that button messages
// this same zone node, whose FixCar holds the question and the loading panel.
void RepairShop(const CityLayout& city, const Site& site, SceneNode& world, SceneNode& ui) {
  SceneNode& open = MessageButton(ui, "FixButton", "REPAIR", Xy(200, 64), Xy(0, -250), "Activities/RepairShop", "FixButton")
                        .Inactive();
  SceneNode& panel = Panel(ui, "FixCarPanel", "REPAIR SHOP", Xy(600, 300)).Inactive();
  Label(panel, "Text", "Repair every dent of your car? It is free.", 26, shellgen::kTextColor, Xy(560, 60), Xy(0, 30));
  MessageButton(panel, "OkFixButton", "REPAIR", Xy(220, 64), Xy(-130, -90), "Activities/RepairShop", "OkFixButton");
  MessageButton(panel, "CloseButton", "CLOSE", Xy(220, 64), Xy(130, -90), "Activities/RepairShop", "CloseButton");
  SceneNode& loading = Panel(ui, "LoadingPanel", "REPAIRING...", Xy(600, 300)).Inactive();
  Label(loading, "Text", "Hammers at work", 26, shellgen::kDimTextColor, Xy(560, 60), Xy(0, 0));

  const Vec3 at{site.area.CenterX(), city.kerbHeight + 1.5f, site.area.CenterZ()};
  SceneNode& zone = Trigger(world, "RepairShop", at, {17, 3, 13});
  zone.Component("ZoneButton") = {{"Target", ObjectRef(open)}};
  zone.Component("FixCar") = {{"FixCarPanel", ObjectRef(panel)}, {"LoadingPanel", ObjectRef(loading)}};
}

void DragRace(const CityLayout& city, const Site& site, SceneNode& world, SceneNode& ui) {
  SceneNode& race = world.Add("DragRace");
  SceneNode& strip = race.Add("Strip_0");
  // Must match the nodes above, Strip_0 under DragRace under Activities. The offer button and both
  // RACE AGAIN buttons send StartRace there, to the node that carries DragRaceStarter.
  const std::string stripPath = "Activities/DragRace/Strip_0";
  SceneNode& countDown = shellgen::Element(ui, "DragCountDown", Xy(0.5f, 0.5f), Xy(400, 200), Xy(0, 120)).Inactive();
  countDown.Component("Text") = {{"text", "3"}, {"fontSize", 120}, {"alignment", 4},
                                 {"color", scenekit::ToJson(shellgen::kAccentColor)}, {"raycastTarget", false}};
  countDown.Component("DragCountDown") = {{"Counter", ObjectRef(countDown)}};
  SceneNode& button = MessageButton(ui, "DragButton", "DRAG RACE", Xy(240, 64), Xy(0, -250), stripPath, "StartRace").Inactive();
  SceneNode& won = Panel(ui, "DragWonPanel", "YOU WIN!", Xy(560, 260)).Inactive();
  Label(won, "Text", "You crossed the line first.", 26, shellgen::kTextColor, Xy(520, 50), Xy(0, 20));
  SceneNode& lost = Panel(ui, "DragLostPanel", "YOU LOSE", Xy(560, 260)).Inactive();
  Label(lost, "Text", "The opponent was faster.", 26, shellgen::kTextColor, Xy(520, 50), Xy(0, 20));
  // Both results get the same two buttons, so a new race can be started after a win or a loss.
  for (SceneNode* panel : {&won, &lost}) {
    MessageButton(*panel, "AgainButton", "RACE AGAIN", Xy(220, 64), Xy(-120, -70), stripPath, "StartRace");
    Closable(*panel, Xy(120, -70));
  }

  // The site lists the start as point 0 and the finish as point 1; with fewer than two points this
  // would read past the end of the vector.
  const Vec3 start = site.points[0], finish = site.points[1];
  const float depth = city.dragStrip.Depth();
  // The box covers both halves of the strip and 20 m of its length: a start at x -950 gives -965
  // to -945.
  SceneNode& startZone = Trigger(strip, "StartZone", {start.x - 5, 2, city.dragStrip.CenterZ()}, {20, 4, depth});
  startZone.Component("ZoneButton") = {{"Target", ObjectRef(button)}};
  // Moved on by half of its 2 m length, so that its near face lies on the finish: 850 gives 850 to
  // 852.
  SceneNode& finishLine = Trigger(strip, "Finish", {finish.x + 1, 2, city.dragStrip.CenterZ()}, {2, 4, depth});
  finishLine.Component("DragPlan") = {{"DRA", "Activities/DragRace"}, {"Woner", ObjectRef(won)}, {"Failure", ObjectRef(lost)}};
  // The opponent races in the other half of the strip, from the same line.
  SceneNode& spawner = strip.Add("OpponentStart").At({start.x, 0.3f, start.z + 8}).Rotated({0, site.yaws[0], 0});
  // Stays inactive in the scene and is handed to the spawner, whose own node marks the starting
  // place and heading.
  SceneNode& opponent = race.Add("Opponent").Inactive().Tagged("DragCar");
  opponent.templateName = cargen::CarTemplateName(1);
  opponent.Component("DragRacerDriver");
  spawner.Component("SpawnDragRacer") = {{"DragCars", json::array({ObjectRef(opponent)})}};
  strip.Component("DragRaceStarter") = {{"CountDown", ObjectRef(countDown)}, {"Finish", ObjectRef(finishLine)},
                                        {"Woner", ObjectRef(won)},           {"Failure", ObjectRef(lost)},
                                        {"Spawner", ObjectRef(spawner)}};
  race.Component("DragRacingActivitor") = {{"Drags", json::array({ObjectRef(strip)})}, {"mobilo", "DravikCanvas"}};
}

// Builds one gate for each point of the site and gives the controller the list in the same order.
// The site's yaws must be as many as its points, since one index reads both.
void CheckpointRun(const Site& site, SceneNode& world) {
  SceneNode& run = world.Add("CheckpointRun");
  json gates = json::array();
  for (size_t i = 0; i < site.points.size(); ++i) {
    const Vec3 p = site.points[i];
    // The leading zero keeps the names in driving order when they are sorted: Gate_00 to Gate_13
    // for the layout's 14 points.
    SceneNode& gate = run.Add("Gate_" + std::string(i < 10 ? "0" : "") + std::to_string(i))
                          .At({p.x, 0, p.z})
                          .Rotated({0, site.yaws[i], 0})
                          .OnLayer(kIgnoreRaycast);
    SceneNode& trigger = gate;
    // Raised by half a metre: a centre at 3 m and a height of 5 m cover 0.5 to 5.5 m above the
    // road. The 2 m are along the driving direction, as the gate is turned to its heading.
    scenekit::AddBoxCollider(trigger, {0, kGateHeight * 0.5f + 0.5f, 0}, {kGateWidth, kGateHeight, 2}, true);
    trigger.Component("Checkpoint");
    // The posts stand 8 m to either side, at the edges of the trigger box, so what the driver sees
    // is as wide as what counts.
    for (float side : {-1.0f, 1.0f}) {
      SceneNode& post = gate.Add(side < 0 ? "PostLeft" : "PostRight").At({side * kGateWidth * 0.5f, kGateHeight * 0.5f, 0});
      post.Scaled({0.4f, kGateHeight, 0.4f});
      scenekit::AddMesh(post, "Cube", mat::kLampAmber, false);
    }
    SceneNode& banner = gate.Add("Banner").At({0, kGateHeight, 0}).Scaled({kGateWidth, 0.6f, 0.2f});
    scenekit::AddMesh(banner, "Cube", mat::kLampAmber, false);
    gates.push_back(ObjectRef(gate));
  }
  SceneNode& arrow = world.Add("CheckpointArrow");
  // Just over the roof, under the chase camera's line of sight, so it guides without hiding the road.
  arrow.Component("CheckpointArrow") = {{"Height", 2.1f}};
  SceneNode& shaft = arrow.Add("Shaft").At({0, 0, -0.25f}).Scaled({0.2f, 0.12f, 0.8f});
  scenekit::AddMesh(shaft, "Cube", mat::kLampGreen, false);
  // A square turned by 45 degrees forms the tip. Its half diagonal is about 0.32, so it reaches z
  // 0.62 while the shaft ends at 0.15, and the arrow points along its own +Z.
  SceneNode& head = arrow.Add("Head").At({0, 0, 0.3f}).Rotated({0, 45, 0}).Scaled({0.45f, 0.12f, 0.45f});
  scenekit::AddMesh(head, "Cube", mat::kLampGreen, false);
  run.Component("CheckpointController") = {{"CheckpointsList", std::move(gates)}, {"Arrow", ObjectRef(arrow)}};
}

// Strips along the inside of the boundary walls and a floor under the whole map.
void ResetZones(const CityLayout& city, SceneNode& world) {
  SceneNode& zones = world.Add("OutMapReset");
  // The layout's halfSize of 1200 gives 1400, so the north band runs from z 1370 to 1400. Each
  // band spans the full side, and they overlap at the corners, which leaves no gap there.
  const float h = city.halfSize + 200, band = 30, high = 20;
  const struct {
    const char* name;
    Vec3 at, size;
  } parts[] = {{"North", {0, high * 0.5f, h - band * 0.5f}, {2 * h, high, band}},
               {"South", {0, high * 0.5f, -h + band * 0.5f}, {2 * h, high, band}},
               {"East", {h - band * 0.5f, high * 0.5f, 0}, {band, high, 2 * h}},
               {"West", {-h + band * 0.5f, high * 0.5f, 0}, {band, high, 2 * h}},
               {"Under", {0, -40, 0}, {2 * h + 400, 20, 2 * h + 400}}};
  for (const auto& part : parts) {
    // The zones all name one object, the main spawn point, so the layout has to keep a point
    // called SpawnPoint.
    Trigger(zones, part.name, part.at, part.size).Component("OutMapReset") = {{"StartPos", "SpawnPoints/SpawnPoint"}};
  }
}

void CarFinder(SceneNode& world, SceneNode& ui) {
  SceneNode& find =
      MessageButton(ui, "FindCarButton", "FIND CAR", Xy(180, 56), Xy(110, -200), "Activities/CarFinder", "FindMyCarPlease");
  // Both anchors go to the same top-left point, so the position counts from that corner and the
  // size stays fixed. Anchors that differ would stretch the button.
  find.Component("RectTransform")["anchorMin"] = Xy(0, 1);
  find.Component("RectTransform")["anchorMax"] = Xy(0, 1);
  SceneNode& where = Panel(ui, "WhereIsMyCarPanel", "YOUR CAR", Xy(480, 220)).Inactive();
  SceneNode& text = Label(where, "Text", "", 28, shellgen::kTextColor, Xy(440, 50), Xy(0, 10));
  Closable(where, Xy(0, -70));
  // The player and the game manager are given by name, because their nodes come from the map's
  // shell and no reference to them is at hand here.
  world.Add("CarFinder").Component("FindMyCar") = {{"Player", "ThirdPersonPlayer"}, {"Spawn", "GameManager"},
                                                   {"WhereIsMyCarPanel", ObjectRef(where)}, {"WhereIS", ObjectRef(text)},
                                                   {"Pish", "It is"}, {"Pas", "m away."}};
  SceneNode& hint = Panel(ui, "HintPanel", "LOST YOUR CAR?", Xy(560, 260)).Inactive();
  Label(hint, "Text", "FIND CAR brings it to you when it is far.", 24, shellgen::kTextColor, Xy(520, 60), Xy(0, 20));
  MessageButton(hint, "OkButton", "OK", Xy(160, 56), Xy(0, -80), "Activities/CarFinderHint", "OkIAgree");
  // The hint has a node of its own, which is where its OK button sends the message.
  world.Add("CarFinderHint").Component("HintForVehicleLoaction") = {{"HintPanel", ObjectRef(hint)}};
}

void FuelGauge(SceneNode& ui) {
  // Above the driving gauges at the bottom centre, clear of the on-foot HUD's corners.
  SceneNode& gauge = shellgen::Element(ui, "FuelGauge", Xy(0.5f, 0), Xy(200, 56), Xy(0, 215));
  gauge.Component("Image") = {{"color", scenekit::ToJson({0.07f, 0.08f, 0.11f, 0.75f})}};
  SceneNode& label = Label(gauge, "Label", "FUEL", 18, shellgen::kTextColor, Xy(190, 30), Xy(0, 11));
  SceneNode& bar = shellgen::SliderNode(gauge, "Bar", Xy(180, 16), Xy(0, -12), 0, 1, 1);
  bar.Component("Slider")["interactable"] = false;
  // The gauge is for display only: the bar cannot be dragged, and the group lets clicks through to
  // whatever lies beneath.
  gauge.Component("CanvasGroup") = {{"interactable", false}, {"blocksRaycasts", false}};
  gauge.Component("FuelGauge") = {{"Bar", ObjectRef(bar)}, {"Label", ObjectRef(label)}, {"Group", ObjectRef(gauge)}};
}

void MoneyNotice(SceneNode& ui) {
  // The holder stays active and carries the component, while just the notice inside it is hidden.
  // On the notice, the component would be inactive along with it.
  SceneNode& holder = shellgen::Fill(ui, "MoneyNotice");
  SceneNode& notice = Panel(holder, "NotEnoughMoney", "NOT ENOUGH MONEY", Xy(520, 140), Xy(0, 200)).Inactive();
  holder.Component("NotEnoughMoneyDialog") = {{"Dialog", ObjectRef(notice)}};
}

// Day or night as chosen in the garage, the ambient loop and the wind in the trees.
void TimeOfDay(const NightLook& night, SceneNode& world) {
  SceneNode& time = world.Add("TimeOfDay");
  auto& handler = time.Component("LightmapHandler");
  // Replaces all the fields at once, so the two below must be set after it or they would be lost.
  // `handler` has to be a reference, as a copy would not reach the node.
  handler = night.HandlerFields();
  handler["ThisMapSupportLightmapHandler"] = true;
  handler["TreesMaterial"] = mat::kLeaves;
  time.Component("RealTimeObjectActivator") = {{"ThisMapSupportIsNight", true}, {"Sun", "Sun"}};
  SceneNode& ambience = world.Add("Ambience");
  ambience.Component("AudioSource") = {{"clip", "wind"}, {"loop", true}, {"playOnAwake", true}};
  ambience.Component("AmbiantSound");
  world.Add("Wind").Rotated({0, 35, 0}).Component("Wind") = {{"animatedMaterials", json::array({mat::kLeaves})},
                                                              {"Factor", 1}};
}

}  // namespace

void AddCityActivities(const CityLayout& city, const NightLook& night, scenekit::SceneFile& scene) {
  SceneNode& ui = ActivityCanvas(scene, "ActivitiesUI");
  // The paths that the buttons send to begin with this name, as in Activities/CarFinder.
  SceneNode& world = scene.Add("Activities");
  FuelGauge(ui);
  // A missing site drops the zone and its screens together, so no button is left without a
  // receiver.
  if (const Site* site = SiteNamed(city, "FuelStation")) FuelStation(city, *site, world, ui);
  if (const Site* site = SiteNamed(city, "RepairShop")) RepairShop(city, *site, world, ui);
  if (const Site* site = SiteNamed(city, "DragStrip")) DragRace(city, *site, world, ui);
  if (const Site* site = SiteNamed(city, "CheckpointCourse")) CheckpointRun(*site, world);
  ResetZones(city, world);
  CarFinder(world, ui);
  MoneyNotice(ui);
  TimeOfDay(night, world);
}

}  // namespace mapgen
