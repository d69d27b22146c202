/*
 * Describes the garage and splash scenes as trees of nodes with JSON component data; nothing is
 * run here. BuildGarageScene first makes the poses, the camera and empty host nodes, then the
 * screens, and last fills in the components that tie them together, since a reference needs its
 * node to exist. BuildPages gives each entry of kTabs a page and tries the colour, special, plate
 * and part builders in turn. Names link the pieces, so a tab's name has to agree between kTabs,
 * the shop tables and the lookups at the end.
 */
#include "tools/garagegen/GarageScene.h"

#include <array>
#include <string>
#include <vector>

#include "tools/cargen/CarModels.h"
#include "tools/cargen/CarTemplate.h"
#include "tools/garagegen/ColorPages.h"
#include "tools/garagegen/GarageMenu.h"
#include "tools/garagegen/OutfitPage.h"
#include "tools/garagegen/PlatePage.h"
#include "tools/garagegen/SpecialPages.h"
#include "tools/garagegen/UiKit.h"
#include "tools/scenekit/Components.h"

namespace garagegen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

constexpr int kTerrainLayer = 8;
constexpr int kWallsLayer = 9;

// The turntable's base tops out at y = 0.1, so the car is placed 0.02 above it.
const Vec3 kCarAt{0, 0.12f, 0};
const Vec3 kCarEuler{0, 205, 0};
// Used for both the Garage pose and the camera's first placement, so the camera starts exactly
// where that pose is.
const Vec3 kOverviewAt{3.8f, 1.7f, -6.2f};
// Aims at the orbit centre: the yaw is atan(3.8 / 6.2) = 31.5 degrees to the left, and a pitch of
// 7.8 degrees drops about 1.0 over the 7.27 of ground distance, from 1.7 to 0.7. Moving the camera
// means working both angles out again.
const Vec3 kOverviewEuler{7.8f, -31.5f, 0};
const Vec3 kOrbitCentre{0, 0.7f, 0};

// The tabs of the customisation screen, in the tuning screen's order, with their labels.
struct Tab {
  // Serves as the tab button's name, as the page's name with Panel added, and as the key the page
  // builders look up.
  const char* name;
  const char* label;
};
// The size must equal the number of entries. A larger size would leave null names at the end, and
// BuildPages makes a std::string from each name. The order also decides each button's place in the
// grid of 14 columns.
constexpr std::array<Tab, 28> kTabs{{
    {"Ring", "Rims"},           {"Spoiler", "Spoiler"},        {"Pelak", "Plate"},
    {"GhabPelak", "Plate frame"}, {"FarmoonCover", "Wheel cover"}, {"Horn", "Horn"},
    {"PolicySiren", "Siren"},   {"BodyColor", "Body colour"},  {"RimColor", "Rim colour"},
    {"SpoilerColor", "Spoiler colour"}, {"InteriorColor", "Interior"}, {"EmojiDashboard", "Dash emoji"},
    {"AvizAyneh", "Mirror charm"}, {"WindowColor", "Windows"},  {"InstallDoodza", "Smoke kit"},
    {"DoodzaColor", "Smoke colour"}, {"NeonLight", "Neon"},     {"Suspension", "Suspension"},
    {"Decal", "Decal"},         {"DecalColor", "Decal colour"}, {"Egzoz", "Exhaust"},
    {"PolicyLight", "Light bar"}, {"BehindWindow", "Sticker"},  {"BokselBand", "Tow bar"},
    {"Hood", "Bonnet"},         {"Roof", "Roof"},              {"HeadLightColor", "Headlights"},
    {"HeadLightTimer", "Flasher"},
}};

// The part pages: the tab, the page's value of PartPurchase.part and its shop object.
struct PartShop {
  const char* tab;
  int part;
  // Kept apart from the tab because it cannot always be derived from it: EmojiDashboard goes with
  // EmojiPurchase.
  const char* shop;
};
// Part numbers run from 0 to 14 in table order. A tab listed here gets the standard part page only
// if the colour, special and plate builders did not take it first.
constexpr std::array<PartShop, 15> kPartShops{{
    {"Ring", 0, "RingPurchase"},
    {"Spoiler", 1, "SpoilerPurchase"},
    {"Hood", 2, "HoodPurchase"},
    {"Roof", 3, "RoofPurchase"},
    {"Egzoz", 4, "EgzozPurchase"},
    {"BokselBand", 5, "BokselBandPurchase"},
    {"Decal", 6, "DecalPurchase"},
    {"BehindWindow", 7, "BehindWindowPurchase"},
    {"EmojiDashboard", 8, "EmojiPurchase"},
    {"AvizAyneh", 9, "AvizAynehPurchase"},
    {"FarmoonCover", 10, "FarmoonCoverPurchase"},
    {"GhabPelak", 11, "GhabPelakPurchase"},
    {"PolicyLight", 12, "PolicyLightPurchase"},
    {"PolicySiren", 13, "PolicySirenPurchase"},
    {"Horn", 14, "HornPurchase"},
}};

// The clips the siren and horn pages play, one per variant, named as tools/soundgen names them.
constexpr int kSirenClips = 8;
constexpr int kHornClips = 17;
// Numbers from 0, so a stem of horn_ and a count of 17 give horn_0 to horn_16. A count of 0 gives
// an empty array, not null.
json Clips(const std::string& stem, int count) {
  json out = json::array();
  for (int i = 0; i < count; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

// The room is 24 by 24 and 6 high, with walls at the back, left and right; the side towards -z
// stays open.
void BuildShowroom(scenekit::SceneFile& scene) {
  SceneNode& room = scene.Add("Showroom");
  const std::string m = "Materials/Garage/";
  // Centred at -0.1 with a thickness of 0.2, so the upper face lies at y = 0, where the walls
  // begin.
  scenekit::AddBlock(room, "Floor", {0, -0.1f, 0}, {30, 0.2f, 30}, m + "Floor", true).OnLayer(kTerrainLayer);
  SceneNode& turntable = room.Add("Turntable").At({0, 0.05f, 0}).Scaled({7, 0.05f, 7});
  scenekit::AddMesh(turntable, "Cylinder", m + "Turntable");
  // A square under the round turntable. Its diagonal is 4.9 * 1.414 = 6.93, just under the
  // turntable's width of 7, so the corners do not stick out. Widening the base to 5 would push
  // them past the rim.
  scenekit::AddBlock(room, "TurntableBase", {0, 0.05f, 0}, {4.9f, 0.1f, 4.9f}, m + "Turntable", true);
  scenekit::AddBlock(room, "BackWall", {0, 3, 12}, {24, 6, 0.3f}, m + "Wall", true).OnLayer(kWallsLayer);
  scenekit::AddBlock(room, "LeftWall", {-12, 3, 0}, {0.3f, 6, 24}, m + "Wall", true).OnLayer(kWallsLayer);
  scenekit::AddBlock(room, "RightWall", {12, 3, 0}, {0.3f, 6, 24}, m + "Wall", true).OnLayer(kWallsLayer);
  // The back wall's inner face is at 12 - 0.15 = 11.85, and the stripe reaches from 11.75 to
  // 11.85, so it lies flat against the wall.
  scenekit::AddBlock(room, "AccentStripe", {0, 2.2f, 11.8f}, {24, 0.35f, 0.1f}, m + "Accent", false);
  // The lower face is at 6.15 - 0.15 = 6, level with the top of the walls.
  scenekit::AddBlock(room, "Ceiling", {0, 6.15f, 0}, {24, 0.3f, 24}, m + "Ceiling", false);
  const std::array<Vec3, 4> pillars{{{-11.4f, 3, -5}, {11.4f, 3, -5}, {-11.4f, 3, 11.4f}, {11.4f, 3, 11.4f}}};
  for (size_t i = 0; i < pillars.size(); ++i)
    scenekit::AddBlock(room, "Pillar_" + std::to_string(i), pillars[i], {0.6f, 6, 0.6f}, m + "Pillar", true)
        .OnLayer(kWallsLayer);
  // The panels are 0.04 thick and centred at 5.98, so they hang directly under the ceiling's lower
  // face at 6.
  const std::array<Vec3, 5> panels{{{-4, 5.98f, 0}, {4, 5.98f, 0}, {0, 5.98f, -4}, {0, 5.98f, 4}, {0, 5.98f, 0}}};
  for (size_t i = 0; i < panels.size(); ++i)
    scenekit::AddBlock(room, "LightPanel_" + std::to_string(i), panels[i], {2.4f, 0.04f, 1.2f}, m + "LightPanel",
                       false);

  SceneNode& lights = scene.Add("Lights");
  using scenekit::LightKind;
  scenekit::AddLight(lights.Add("Sun").At({0, 10, 0}).Rotated({55, 320, 0}), LightKind::Directional,
                     {1, 0.97f, 0.92f, 1}, 0.5f, 10, 30, true);
  // Tilted 80 degrees down from a height of 5.6, the beam moves about 1 towards +z before it meets
  // the floor. Starting at z = -1, it therefore lands close to the turntable's centre.
  scenekit::AddLight(lights.Add("KeyLight").At({0, 5.6f, -1}).Rotated({80, 0, 0}), LightKind::Spot,
                     {1, 0.97f, 0.9f, 1}, 1.5f, 12, 70);
  scenekit::AddLight(lights.Add("FillLeft").At({-5, 3.5f, -4}), LightKind::Point, {0.85f, 0.9f, 1, 1}, 1.2f, 12);
  scenekit::AddLight(lights.Add("FillRight").At({5, 3.5f, -4}), LightKind::Point, {1, 0.92f, 0.85f, 1}, 1.2f, 12);
  scenekit::AddLight(lights.Add("BackLight").At({0, 4, 8}), LightKind::Point, {1, 0.8f, 0.5f, 1}, 1.0f, 10);
}

// A slider that only shows a value: background and fill.
SceneNode& Meter(SceneNode& parent, const std::string& name, float w, float h, float x, float y, float max) {
  SceneNode& meter = Element(parent, name, kTopLeft, w, h, x, y);
  Fill(meter, "Background").Component("Image") = {{"color", scenekit::ToJson({0.2f, 0.22f, 0.26f, 1})}};
  SceneNode& area = Fill(meter, "Fill Area");
  // Leaves an edge of 2 px of background around the fill.
  area.Component("RectTransform")["sizeDelta"] = {-4, -4};
  SceneNode& fill = area.Add("Fill").OnLayer(kUiLayer);
  // Both anchors start at x = 0, so the fill has no width at first. The slider widens it by moving
  // the right anchor: a value of 150 with a maximum of 300 fills half the meter.
  fill.Component("RectTransform") = {{"anchorMin", {0, 0}}, {"anchorMax", {0, 1}}, {"sizeDelta", {0, 0}}};
  fill.Component("Image") = {{"color", scenekit::ToJson({0.2f, 0.85f, 0.95f, 1})}};
  meter.Component("Slider") = {{"fillRect", ObjectRef(fill)}, {"minValue", 0}, {"maxValue", max}, {"value", 0},
                               {"interactable", false}};
  return meter;
}

// Holds the nodes other parts need to refer to. The pointers do not own anything; the nodes live
// in the tree under ui, and BuildDialogs sets both before it returns.
struct Dialogs {
  SceneNode* confirm = nullptr;
  SceneNode* notEnough = nullptr;
};

// Each dialog is an active host that carries the component and an inactive child that is what the
// player sees. The component has to sit on the host, because on the hidden child it would not be
// running when asked to show it.
Dialogs BuildDialogs(SceneNode& ui) {
  Dialogs out;
  SceneNode& confirmHost = Fill(ui, "ConfirmPurchase");
  SceneNode& dialog = Fill(confirmHost, "Dialog").Inactive();
  // The dim cover takes every press while the question is open.
  dialog.Component("Image") = {{"color", scenekit::ToJson({0, 0, 0, 0.55f})}};
  SceneNode& box = Panel(dialog, "Box", kCentre, 620, 240, 0, 0);
  // Left empty here; the component receives this node as YouWant, next to the dialog it belongs
  // to.
  SceneNode& question = Element(box, "YouWant", kCentre, 560, 90, 0, 50);
  question.Component("Text") = {{"text", ""}, {"fontSize", 34}, {"alignment", 5},
                                {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};
  SceneNode& yes = Button(box, "Yes", "YES", kCentre, 200, 64, -120, -60);
  SceneNode& no = Button(box, "No", "NO", kCentre, 200, 64, 120, -60);
  // The buttons call methods on the host, not on the dialog that contains them, since the
  // component is on the host.
  BindClick(yes, confirmHost, "ConfirmPurchase");
  BindClick(no, confirmHost, "CancelPurchase");
  confirmHost.Component("ConfirmPurchaseItem") = {{"Dialog", ObjectRef(dialog)}, {"YouWant", ObjectRef(question)},
                                                  {"CarSelection", "CarSelection"}};
  out.confirm = &confirmHost;

  SceneNode& purchasedHost = Fill(ui, "Purchased");
  SceneNode& purchased = Panel(purchasedHost, "PurchasedDialog", kCentre, 420, 100, 0, 120).Inactive();
  Label(purchased, "Label", "Installed", 34, kLightText);
  purchasedHost.Component("PurchasedDialog") = {{"Dialog", ObjectRef(purchased)}};

  SceneNode& notEnoughHost = Fill(ui, "NotEnough");
  SceneNode& notEnough = Panel(notEnoughHost, "NotEnoughMoney", kCentre, 460, 100, 0, 120,
                               {0.45f, 0.08f, 0.08f, 0.92f}).Inactive();
  Label(notEnough, "Label", "Not enough money", 34, kLightText);
  notEnoughHost.Component("NotEnoughMoneyDialog") = {{"Dialog", ObjectRef(notEnough)}};
  // This is the hidden panel itself, not its host, so whoever holds the reference deals directly
  // with the object that is shown.
  out.notEnough = &notEnough;
  return out;
}

// One page per tab, under `pages`; the part and colour pages get their controls and shop object.
void BuildPages(SceneNode& pages, SceneNode& shops, const ShopRefs& refs) {
  for (const Tab& tab : kTabs) {
    // Pages begin hidden, and all of them fill the same area.
    SceneNode& page = Fill(pages, std::string(tab.name) + "Panel").Inactive();
    SceneNode& bar = Panel(page, "Bar", kBottom, 620, 150, 0, 20);
    SceneNode& title = Element(bar, "Title", kTopLeft, 620, 44, 0, 0);
    Label(title, "Label", tab.label, 28, kLightText);
    // A builder returns true when the tab was its own, and the loop then moves on. The bar and
    // title above are made first, so every page has them whichever builder takes it.
    if (BuildColorPage(page, bar, shops, tab.name, refs)) continue;
    if (BuildSpecialPage(page, bar, shops, tab.name, refs)) continue;
    // Converted to std::string because comparing two const char pointers would compare addresses,
    // not text. The search below does the same.
    if (std::string(tab.name) == "Pelak") {
      BuildPlatePage(page, bar, shops, refs);
      continue;
    }
    const PartShop* partShop = nullptr;
    for (const PartShop& s : kPartShops)
      if (std::string(s.tab) == tab.name) partShop = &s;
    // A tab that no builder or table knows keeps a page with only its titled bar.
    if (partShop == nullptr) continue;
    SceneNode& prev = Button(bar, "Prev", "<", kCentre, 90, 64, -200, -20, 36);
    SceneNode& next = Button(bar, "Next", ">", kCentre, 90, 64, 200, -20, 36);
    // Starts hidden, at the centre of the bar between the two arrows.
    SceneNode& buy = Button(bar, "Buy", "BUY", kCentre, 120, 48, 0, -20).Inactive();
    json fields = {{"part", partShop->part},
                   {"CarSelection", "CarSelection"},
                   {"NextOption", ObjectRef(next)},
                   {"PrevOption", ObjectRef(prev)},
                   {"BuyOption", ObjectRef(buy)}};
    const std::string name = tab.name;
    // These two pages choose a sound, so they get a listen button, a clip list and an audio
    // source.
    const bool listens = name == "PolicySiren" || name == "Horn";
    // This page has an on/off button in the middle instead of the variant number, so it gets no
    // IndexState field.
    if (name == "GhabPelak") {
      SceneNode& plates = Button(bar, "PlatesOnOff", "Plates on/off", kCentre, 220, 56, 0, -20, 22);
      fields["ActivePelak"] = ObjectRef(plates);
    } else if (listens) {
      // Moved left to make room for the listen button. The arrows leave -155 to 155 free; the
      // number takes -145 to -45 and the button 10 to 140.
      SceneNode& index = Element(bar, "IndexState", kCentre, 100, 64, -95, -20);
      index.Component("Text") = {{"text", "1"}, {"fontSize", 40}, {"alignment", 4},
                                 {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};
      fields["IndexState"] = ObjectRef(index);
      // The siren page uses the same field name as the horn page, as does Horns below.
      fields["PlayHorn"] = ObjectRef(Button(bar, "PlayHorn", "LISTEN", kCentre, 130, 56, 75, -20, 22));
    } else {
      SceneNode& index = Element(bar, "IndexState", kCentre, 200, 64, 0, -20);
      index.Component("Text") = {{"text", "1"}, {"fontSize", 40}, {"alignment", 4},
                                 {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};
      fields["IndexState"] = ObjectRef(index);
    }
    // Only the siren page has this extra text, with its own field.
    if (name == "PolicySiren") {
      SceneNode& silent = Element(bar, "SilentText", kCentre, 300, 24, 0, 14);
      silent.Component("Text") = {{"text", "No siren"}, {"fontSize", 18}, {"alignment", 4},
                                  {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};
      fields["SilentText"] = ObjectRef(silent);
    }
    SceneNode& shop = shops.Add(partShop->shop);
    if (listens) {
      fields["Horns"] = name == "Horn" ? Clips("horn_", kHornClips) : Clips("siren_", kSirenClips);
      // Keeps the shop from making a sound as soon as it becomes active.
      shop.Component("AudioSource") = {{"playOnAwake", false}};
    }
    // Comes last because the move empties fields; a field added after this line would be lost.
    shop.Component("PartPurchase") = std::move(fields);
  }
}

}  // namespace

// The order of calls matters in two ways. A node must exist before ObjectRef can name it, so the
// large components are filled in at the end. Children added later to the canvas are drawn over
// earlier ones, so the dialogs come after the screens they cover. Node references are held across
// many later additions, which relies on Add leaving existing nodes where they are.
void BuildGarageScene(scenekit::SceneFile& scene) {
  // The index in this list identifies a car throughout: in the list rows, the templates, the names
  // and the prices.
  const auto& cars = cargen::CarModels();

  SceneNode& poses = scene.Add("CameraPoses");
  SceneNode& overview = poses.Add("Garage").At(kOverviewAt).Rotated(kOverviewEuler);
  // Straight behind the orbit centre, looking at it, so the orbit takes over where the glide ends.
  SceneNode& orbitPose = poses.Add("AroundCar").At({0, 1.6f, -5.2f}).Rotated({9.8f, 0, 0});
  // Facing the character from in front (it turns to face +z when the camera comes to it),
  // a little to its side, so it stands between the outfit controls and the colour pickers.
  SceneNode& playerPose = poses.Add("Player").At({-5.6f, 1.45f, 1.3f}).Rotated({5, 180, 0});
  // Both the overview camera and the AroundCar pose look at this point. From 1.6 high and 5.2
  // away, atan(0.9 / 5.2) = 9.8 degrees, the pitch given to that pose.
  SceneNode& orbitCentre = scene.Add("CarTarget").At(kOrbitCentre);
  SceneNode& spawn = scene.Add("SpawnPosition").At(kCarAt).Rotated(kCarEuler);

  SceneNode& camera = scene.Add("Garage Camera").At(kOverviewAt).Rotated(kOverviewEuler).Tagged("MainCamera");
  camera.Component("Camera") = {{"fieldOfView", 50}, {"nearClipPlane", 0.1f}, {"farClipPlane", 200},
                                {"clearFlags", 1}, {"backgroundColor", scenekit::ToJson({0.1f, 0.1f, 0.12f, 1})}};
  camera.Component("AudioListener");
  camera.Component("RotateAroundCar") = {{"ThisCam", ObjectRef(camera)}, {"target", ObjectRef(orbitCentre)}};
  // The component is set up but switched off, so the camera stays at the overview until something
  // enables the orbit. The interior rotation below starts off in the same way.
  camera.Disable("RotateAroundCar");
  camera.Component("InteriorCameraRotate");
  camera.Disable("InteriorCameraRotate");

  // Without an event system in the scene, no button would receive a press.
  scene.Add("EventSystem").Component("EventSystem");
  BuildShowroom(scene);
  // The player's character beside the turntable, dressed in the saved outfit.
  SceneNode& model = scene.Add("GaragePlayer").At({-5, 0, -2}).Rotated({0, 70, 0});
  model.templateName = "Characters/OutfitModel";

  SceneNode& effects = scene.Add("EffectSounds");
  effects.templateName = "UI/EffectSounds";
  // This node and the next three are made empty, so that buttons and dialogs can refer to them
  // before their components can be filled in.
  SceneNode& selection = scene.Add("CarSelection");
  SceneNode& tuning = scene.Add("Tuning");
  SceneNode& shops = scene.Add("Shops");
  SceneNode& goToCity = scene.Add("GoToCity");

  SceneNode& ui = scene.Add("GarageUI").OnLayer(kUiLayer);
  ui.Component("Canvas") = {{"renderMode", 0}};
  // All positions and sizes on the canvas are in units of a 1280 by 720 screen and are scaled to
  // the real one.
  ui.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", {1280, 720}}, {"matchWidthOrHeight", 0.5f}};
  ui.Component("RectTransform");
  goToCity.Component("GoToCity") = {{"GarageUI", ObjectRef(ui)}};
  // Sits on the same node as GoToCity, so the reference to the city loader points back to its own
  // node. The day and night buttons call that node too.
  goToCity.Component("WeatherChanger") = {{"_CityLoader", ObjectRef(goToCity)}};

  // The car picker's screen.
  SceneNode& title = Element(ui, "Title", {0.5f, 1}, 800, 80, 0, -20);
  // Unlike the plain labels, the title does not turn off its raycast target, so it can be pressed;
  // it carries SActiveDeveloperMode.
  title.Component("Text") = {{"text", "GARAGE"}, {"fontSize", 48}, {"alignment", 4},
                             {"color", scenekit::ToJson(kLightText)}};
  SceneNode& devMode = Element(ui, "DeveloperMode", kCentre, 0, 0, 0, 0);
  devMode.Component("SDeveloperMode") = {{"DebugGamePanel", {{"template", "Shell/DebugGamePanel"}}}};
  title.Component("SActiveDeveloperMode") = {{"DevMode", ObjectRef(devMode)}};

  SceneNode& info = Panel(ui, "CarInfo", kTopLeft, 380, 130, 24, -24);
  // The cars have no maker logos, so the name takes the logo's place.
  SceneNode& name = Element(info, "CompanyName", kTopLeft, 350, 56, 16, -12);
  name.Component("Text") = {{"text", ""}, {"fontSize", 34}, {"alignment", 3}, {"color", scenekit::ToJson(kLightText)},
                            {"raycastTarget", false}};
  // The meter's scale ends at 300, so a higher value shows as a full bar.
  SceneNode& speed = Meter(info, "SpeedPerformance", 230, 18, 12, -92, 300);
  SceneNode& speedKm = Element(info, "SpeedKm", kTopLeft, 120, 36, 250, -82);
  speedKm.Component("Text") = {{"text", ""}, {"fontSize", 22}, {"alignment", 3},
                               {"color", scenekit::ToJson(kLightText)}, {"raycastTarget", false}};

  SceneNode& carShop = Button(ui, "CarShop", "ALL CARS", kTopRight, 200, 60, -24, -24);
  // The info panel ends at -24 - 130 = -154, so -166 leaves 12 px. The outfit button keeps the
  // same gap to the right: 24 + 200 + 12 = 236.
  SceneNode& roofBar = Button(ui, "OnOrOffTaq", "ROOF BAR", kTopLeft, 200, 52, 24, -166, 22);
  // Beside the roof-bar switch, above the character it dresses.
  SceneNode& outfit = Button(ui, "PlayerCustomize", "OUTFIT", kTopLeft, 168, 52, 236, -166, 22);

  // Before the car list, so the open list covers it.
  const std::vector<const SceneNode*> menu = BuildGarageMenu(ui);

  SceneNode& down = Element(ui, "DownPanel", kBottom, 1280, 140, 0, 14);
  SceneNode& prev = Button(down, "PrevCar", "<", kCentre, 100, 84, -560, -10, 44);
  SceneNode& next = Button(down, "NextCar", ">", kCentre, 100, 84, 560, -10, 44);
  SceneNode& customize = Button(down, "CustomizeVehicle", "CUSTOMISE", kCentre, 240, 70, -300, -10);
  SceneNode& start = Button(down, "StartButton", "START", kCentre, 320, 84, 0, -10, 36);
  // Has the same size and place as the start button and is drawn over it, so only one of the two
  // should be visible at a time; CarSelectionV3 receives both. It is a panel with a Button
  // component because it holds two texts, the label and the price.
  SceneNode& buy = Panel(down, "BuyVehicle", kCentre, 320, 84, 0, -10, {0.2f, 0.75f, 0.35f, 1});
  buy.Component("Button");
  SceneNode& buyLabel = Element(buy, "Label", {0.5f, 1}, 320, 44, 0, -2);
  buyLabel.Component("Text") = {{"text", "BUY"}, {"fontSize", 32}, {"alignment", 4},
                                {"color", scenekit::ToJson(kDarkText)}, {"raycastTarget", false}};
  SceneNode& price = Element(buy, "CarPrice", {0.5f, 0}, 320, 36, 0, 4);
  price.Component("Text") = {{"text", ""}, {"fontSize", 24}, {"alignment", 4}, {"color", scenekit::ToJson(kDarkText)},
                             {"raycastTarget", false}};
  BindClick(prev, selection, "PreviousVehicle");
  BindClick(next, selection, "NextVehicle");
  BindClick(start, goToCity, "LoadCity");
  // The city by day or by night, beside the start button.
  BindClick(Button(down, "DayButton", "DAY", kCentre, 110, 60, 225, -10, 24), goToCity, "Select_Day");
  BindClick(Button(down, "NightButton", "NIGHT", kCentre, 110, 60, 345, -10, 24), goToCity, "Select_Night");

  // Opens in the same corner as the ALL CARS button and covers it, so the list has its own close
  // button.
  SceneNode& list = Panel(ui, "CarBuyHandlingPanel", kTopRight, 360, 600, -24, -24).Inactive();
  SceneNode& view = Element(list, "CarList", kTopLeft, 340, 500, 10, -10);
  view.Component("Image") = {{"color", scenekit::ToJson({0, 0, 0, 0.25f})}};
  // Cuts the rows off at the edge of the view while the list scrolls.
  view.Component("Mask") = {{"showMaskGraphic", true}};
  // Dims the garage around the open list: drawn only outside the list's mask.
  SceneNode& shade = Element(view, "OutsideShade", kTopLeft, 4000, 4000, -2000, 2000);
  shade.Component("Image") = {{"color", scenekit::ToJson({0, 0, 0, 0.45f})}, {"raycastTarget", false}};
  shade.Component("CutoutMask");
  const float rowHeight = 52;
  // The height grows with the number of cars, which lets the list scroll to its end: 10 cars need
  // 520 px, more than the 500 px of the view.
  SceneNode& content = Element(view, "CarListContiner", kTopLeft, 340, rowHeight * static_cast<float>(cars.size()), 0, 0);
  view.Component("ScrollRect") = {{"content", ObjectRef(content)}, {"horizontal", false}, {"vertical", true}};
  for (size_t i = 0; i < cars.size(); ++i) {
    // Each row is 46 px high within a 52 px step, with 3 px free above and below. Row 2 starts at
    // -2 * 52 - 3 = -107 and ends at -153.
    SceneNode& row = Panel(content, "Car" + std::to_string(i), kTopLeft, 320, rowHeight - 6, 10,
                           -static_cast<float>(i) * rowHeight - 3, {1, 1, 1, 1});
    // No click is bound here. The rows reach CarSelectionV3 through the list content, in the same
    // order as the cars.
    row.Component("Button");
    SceneNode& label = Fill(row, "Label");
    label.Component("Text") = {{"text", cars[i].name}, {"fontSize", 24}, {"alignment", 4},
                               {"color", scenekit::ToJson(kDarkText)}, {"raycastTarget", false}};
  }
  // Spans 16 to 76 px from the bottom edge; the list view ends at 90, so the two do not touch.
  SceneNode& closeList = Button(list, "BackToMainMenu", "CLOSE", {0.5f, 0}, 200, 60, 0, 16);

  SceneNode& blur = Fill(ui, "ChangeCarBlur").Inactive();
  SceneNode& blurName = Element(blur, "TextBlur", {0.5f, 1}, 600, 64, 0, -110);
  blurName.Component("Text") = {{"text", ""}, {"fontSize", 40}, {"alignment", 4},
                                {"color", scenekit::ToJson({1, 1, 1, 0.8f})}, {"raycastTarget", false}};

  SceneNode& backToGarage = Button(ui, "BackToGaragePos", "BACK", kTopLeft, 160, 60, 24, -24).Inactive();

  // The customisation screen.
  SceneNode& custom = Fill(ui, "CustomizationPanel").Inactive();
  // Clear of the loader's version line along the bottom edge.
  SceneNode& tabs = Element(custom, "CustomizeButtons", kBottom, 1260, 104, 0, 48);
  for (size_t i = 0; i < kTabs.size(); ++i) {
    // Remainder and whole-number quotient give column and row: tab 15 goes to column 1, row 1, at
    // x = 90 and y = -52.
    const float column = static_cast<float>(i % 14), rowIndex = static_cast<float>(i / 14);
    // The button keeps the tab's name, by which the lookups at the end of this function find it.
    Button(tabs, kTabs[i].name, kTabs[i].label, kTopLeft, 86, 46, column * 90, -rowIndex * 52, 15);
  }
  SceneNode& pages = Fill(custom, "Pages");
  // Shares its place with the DONE button and starts hidden, so the two must be shown in turn.
  SceneNode& backToTabs = Button(custom, "BackToButtons", "TABS", kTopLeft, 160, 60, 24, -170).Inactive();
  SceneNode& done = Button(custom, "BackToGarage", "DONE", kTopLeft, 160, 60, 24, -170);

  // The shell's settings screen with its button, and the music player (tools/shellgen).
  SceneNode& settings = scene.Add("GarageSettings");
  settings.templateName = "Shell/GarageSettings";
  SceneNode& music = scene.Add("MusicPlayer");
  music.templateName = "Shell/MusicPlayer";

  // Needs the character and the camera, so it comes after both.
  SceneNode& outfitPage = BuildOutfitPage(ui, model, camera);
  SceneNode& outfitDone = Button(outfitPage, "BackToGarageFromPlayerCustom", "DONE", kTopLeft, 160, 60, 400, -24);

  const Dialogs dialogs = BuildDialogs(ui);
  // The last argument is passed along with the call, so the shared confirmation dialog knows that
  // a car is being bought.
  BindClick(buy, *dialogs.confirm, "Show", "Buy_Car");
  // Added here because BuildDialogs does not receive the shops node. Asking for the component
  // again gives the data already stored, so the other fields remain.
  dialogs.confirm->Component("ConfirmPurchaseItem")["Shops"] = ObjectRef(shops);
  BuildPages(pages, shops, {dialogs.notEnough, &effects});

  // What disappears while the camera is away from the overview. New pieces of the main screen
  // belong in this list if they should not stay visible around the car; those of BuildGarageMenu
  // join through its return value.
  json hidden = json::array({ObjectRef(down), ObjectRef(carShop), ObjectRef(title), ObjectRef(info),
                             ObjectRef(settings), ObjectRef(music), ObjectRef(outfit)});
  for (const SceneNode* piece : menu) hidden.push_back(ObjectRef(*piece));
  camera.Component("CameraSwitch") = {{"ThisCam", ObjectRef(camera)},
                                      {"Player", ObjectRef(model)},
                                      {"PlayerCustomizationPanel", ObjectRef(outfitPage)},
                                      {"GarageCameraPos", ObjectRef(overview)},
                                      {"RotateAroundPos", ObjectRef(orbitPose)},
                                      {"PlayerCustomPos", ObjectRef(playerPose)},
                                      {"IgorneAroundCar", std::move(hidden)},
                                      {"BackToGaragePosButton", ObjectRef(backToGarage)},
                                      {"CustomizationPanel", ObjectRef(custom)},
                                      {"BuyCarHandlingPanel", ObjectRef(list)}};
  BindClick(backToGarage, camera, "GoToGaragePos");

  // Three parallel arrays filled in one loop, so entry i is the same car in each of them and in
  // row i of the list.
  json templates = json::array(), names = json::array(), prices = json::array();
  for (size_t i = 0; i < cars.size(); ++i) {
    templates.push_back({{"template", cargen::CarTemplateName(static_cast<int>(i))}});
    names.push_back(cars[i].name);
    prices.push_back(cars[i].price);
  }
  // Gathered here because it refers to nearly every widget of the car picker. The three arrays are
  // moved in and must not be used afterwards.
  selection.Component("CarSelectionV3") = {{"Effects", ObjectRef(effects)},
                                           {"spawnableVehicles", std::move(templates)},
                                           {"spawnPosition", ObjectRef(spawn)},
                                           {"CameraSwitch", ObjectRef(camera)},
                                           {"CompanyName", ObjectRef(name)},
                                           {"SpeedPerformance", ObjectRef(speed)},
                                           {"SpeedKm", ObjectRef(speedKm)},
                                           {"TextBlur", ObjectRef(blurName)},
                                           {"ChangeCarBlur", ObjectRef(blur)},
                                           {"BuyVehicle", ObjectRef(buy)},
                                           {"CustomizeVehicle", ObjectRef(customize)},
                                           {"StartGame", ObjectRef(start)},
                                           {"DownPanel", ObjectRef(down)},
                                           {"CarShop", ObjectRef(carShop)},
                                           {"CarBuyHandlingPanel", ObjectRef(list)},
                                           {"BackToMainMenu", ObjectRef(closeList)},
                                           {"CarListContiner", ObjectRef(content)},
                                           {"ScrolRect", ObjectRef(view)},
                                           {"NotEnough", ObjectRef(*dialogs.notEnough)},
                                           {"CarNames", std::move(names)},
                                           {"CarPrices", std::move(prices)},
                                           {"CarPrice", ObjectRef(price)},
                                           {"OnOrOffTaq", ObjectRef(roofBar)}};
  // Only the first entry names std::pair; the others take their type from it. Each tab name must
  // occur in kTabs, because the result of Find is dereferenced without a test.
  for (const auto& [field, tabName] : {std::pair{"SpoilerBtn", "Spoiler"}, {"SpoilerColorBtn", "SpoilerColor"},
                                       {"RoofBtn", "Roof"}, {"EgzozBtn", "Egzoz"}}) {
    const SceneNode* tab = tabs.Find(tabName);
    selection.Component("CarSelectionV3")[field] = ObjectRef(*tab);
  }

  // The camera is passed twice, since it carries both the orbit component and CameraSwitch. Pages
  // and tab buttons are handed over as parent nodes, not one by one.
  tuning.Component("TuningHandler") = {{"CarSelection", ObjectRef(selection)},
                                       {"AroundCarCam", ObjectRef(camera)},
                                       {"CameraSwitch", ObjectRef(camera)},
                                       {"CustomizeButton", ObjectRef(customize)},
                                       {"PlayerCustomizeButton", ObjectRef(outfit)},
                                       {"BackToGarageFromPlayerCustom", ObjectRef(outfitDone)},
                                       {"BackToGarage", ObjectRef(done)},
                                       {"BackToButtons", ObjectRef(backToTabs)},
                                       {"CustomizeButtons", ObjectRef(tabs)},
                                       {"Pages", ObjectRef(pages)},
                                       {"Shops", ObjectRef(shops)}};
}

// A small scene of its own: a camera, a light, a block with a moving piston, and the title. It
// shares no nodes with the garage, only its materials and the canvas scale.
void BuildSplashScene(scenekit::SceneFile& scene) {
  SceneNode& camera = scene.Add("Splash Camera").At({0, 1.2f, -4}).Rotated({8, 0, 0}).Tagged("MainCamera");
  camera.Component("Camera") = {{"fieldOfView", 45}, {"clearFlags", 1},
                                {"backgroundColor", scenekit::ToJson({0.04f, 0.045f, 0.06f, 1})}};
  scenekit::AddLight(scene.Add("Sun").Rotated({40, 30, 0}), scenekit::LightKind::Directional, {1, 0.95f, 0.9f, 1}, 1.1f);
  SceneNode& engineBlock = scene.Add("EngineBlock");
  scenekit::AddBlock(engineBlock, "Block", {0, 0.3f, 0}, {1.4f, 0.6f, 0.8f}, "Materials/Garage/Pillar", false);
  // Crown and rod hang under this one node, so moving it moves both.
  SceneNode& piston = engineBlock.Add("Piston").At({0, 1.0f, 0});
  scenekit::AddBlock(piston, "Crown", {0, 0, 0}, {0.5f, 0.3f, 0.5f}, "Materials/Garage/Accent", false);
  // The rod reaches from y = 0.4 to 0.9 and the block's top is at 0.6, so 0.2 of it is hidden in
  // the block. The piston can rise that far before a gap shows; the upper end runs into the crown,
  // which starts at 0.85.
  scenekit::AddBlock(piston, "Rod", {0, -0.35f, 0}, {0.12f, 0.5f, 0.12f}, "Materials/Garage/Turntable", false);
  piston.Component("PistonAnimController");

  // Renders at the size of the first start; a divisor above 1 would trade sharpness for speed.
  camera.Component("PixelQualityScale") = {{"ResolutionQuality", 1}};

  SceneNode& ui = scene.Add("SplashUI").OnLayer(kUiLayer);
  ui.Component("Canvas") = {{"renderMode", 0}};
  ui.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", {1280, 720}}, {"matchWidthOrHeight", 0.5f}};
  ui.Component("RectTransform");
  SceneNode& title = Element(ui, "Title", {0.5f, 1}, 900, 100, 0, -60);
  title.Component("Text") = {{"text", "OPEN ROAD"}, {"fontSize", 72}, {"alignment", 4},
                             {"color", scenekit::ToJson(kLightText)}};
}

}  // namespace garagegen
