/*
 * Assembles the tank as a tree of nodes and wires its scripts together with object references. The
 * parts hang themselves on the root and hand back what later parts refer to: the HUD's drag area
 * goes to the camera rig, the rig and the exit button go to the boarding zone, and the gun looks
 * up the turret and barrel by path. That makes the order of calls in BuildTank matter. The HUD,
 * the camera rig and the two controllers start switched off, while the enter button's canvas and
 * the boarding trigger are live from the start.
 */
#include "tools/chargen/Tank.h"

#include <string>

#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

// Each of these names is both the reference a mesh carries and the key AddTankMaterials fills in,
// so a material added here needs its entry there too.
constexpr const char* kArmour = "Materials/Vehicles/TankArmour";
constexpr const char* kTrack = "Materials/Vehicles/TankTrack";
constexpr const char* kRubber = "Materials/Vehicles/TankRoadWheel";
constexpr const char* kGunMetal = "Materials/Vehicles/TankGunMetal";
constexpr const char* kLens = "Materials/Vehicles/TankLens";

constexpr float kHullMass = 22000;    // kg
constexpr float kTurretMass = 3000;   // kg
// Sizes the collider and the tyre model and sets the height of both, so the wheel that is drawn
// matches the one that is simulated.
constexpr float kWheelRadius = 0.4f;  // m
constexpr float kTravel = 0.3f;       // m of suspension
constexpr float kTarget = 0.5f;       // rests at half its travel
constexpr float kTrackX = 1.45f;      // m from the middle to each track's centre line
// Wheel centres from back to front, the same on both sides. The 1.2 m spacing leaves 0.4 m between
// tyres 0.8 m across. Side takes its number of wheels from this array.
constexpr float kWheelZ[] = {-2.4f, -1.2f, 0.f, 1.2f, 2.4f};
// The wheel collider sits at the top of its travel: the tyre then touches the ground at the
// origin's height when the spring rests.
constexpr float kWheelTop = kWheelRadius + kTravel * (1 - kTarget);

// Passes false as AddBlock's last argument for every block; the hull, the turret and the barrel
// get their box colliders from separate calls.
SceneNode& Block(SceneNode& parent, const std::string& name, const Vec3& at, const Vec3& size, const char* material) {
  return scenekit::AddBlock(parent, name, at, size, material, false);
}

// One side's road wheels: colliders with their tank wheel, and the models they place.
void Side(SceneNode& root, SceneNode& colliders, SceneNode& models, bool left, json& gears) {
  const float x = left ? -kTrackX : kTrackX;
  const std::string side = left ? "L" : "R";
  for (size_t i = 0; i < std::size(kWheelZ); ++i) {
    // The collider and its model share this name under different parents. Index 0 is the rearmost
    // wheel: RoadWheel_L0 stands at z -2.4 on the left.
    const std::string name = "RoadWheel_" + side + std::to_string(i);
    SceneNode& model = models.Add(name).At({x, kWheelRadius, kWheelZ[i]});
    // The quarter turn lays the cylinder's axis across the tank, so the y scale sets the tyre's
    // width and x and z its diameter. The scale stays on this child, or it would stretch the spoke
    // beside it as well.
    scenekit::AddMesh(model.Add("Tyre").Rotated({0, 0, 90}).Scaled({2 * kWheelRadius, 0.25f, 2 * kWheelRadius}),
                      "Cylinder", kRubber);
    Block(model, "Spoke", {0, 0, 0}, {0.3f, 2 * kWheelRadius * 0.8f, 0.08f}, kGunMetal);
    // The height is 0.4 + 0.3 * 0.5 = 0.55 m. Half the travel, 0.15 m, brings the wheel's centre
    // down to 0.4 m, the height at which the model is placed.
    SceneNode& wheel = colliders.Add(name).At({x, kWheelTop, kWheelZ[i]});
    wheel.Component("WheelCollider") = {
        {"radius", kWheelRadius},
        {"mass", 40},
        {"wheelDampingRate", 1},
        {"suspensionDistance", kTravel},
        {"forceAppPointDistance", 0.1f},
        {"suspensionSpring", {{"spring", 500000}, {"damper", 30000}, {"targetPosition", kTarget}}},
        {"forwardFriction",
         {{"extremumSlip", 0.3f}, {"extremumValue", 1}, {"asymptoteSlip", 0.8f}, {"asymptoteValue", 0.6f},
          {"stiffness", 1.5f}}},
        {"sidewaysFriction",
         {{"extremumSlip", 0.3f}, {"extremumValue", 1}, {"asymptoteSlip", 0.5f}, {"asymptoteValue", 0.8f},
          {"stiffness", 1.0f}}}};
    wheel.Component("Tormund_WheelCollider") = {{"wheelModel", ObjectRef(model)}};
  }
  // The drive sprocket at the back and the idler at the front, turned with the wheels.
  for (const float z : {-3.05f, 3.05f}) {
    // Negative z is the back, so each side's list holds the sprocket first and the idler second.
    SceneNode& gear = root.Add(std::string(z < 0 ? "Sprocket_" : "Idler_") + side).At({x, 0.6f, z});
    scenekit::AddMesh(gear.Add("Disc").Rotated({0, 0, 90}).Scaled({0.6f, 0.3f, 0.6f}), "Cylinder", kGunMetal);
    // At 0.7 m the bar is longer than the 0.6 m disc is wide and sticks out 0.05 m at both ends,
    // which lets the eye see a plain disc turn.
    Block(gear, "Tooth", {0, 0, 0}, {0.32f, 0.7f, 0.12f}, kGunMetal);
    gears.push_back(ObjectRef(gear));
  }
}

// A track: the belt round the wheels whose texture scrolls, and the fender over it.
SceneNode& Track(SceneNode& root, bool left) {
  const float x = left ? -kTrackX : kTrackX;
  // The belt is one box 0.9 m high centred at 0.45 m, so it reaches from the ground to just above
  // the 0.8 m tyres. It carries its own scale, so the fender hangs on the root: as a child of the
  // belt it would be stretched with it.
  SceneNode& track = root.Add(left ? "LeftTrack" : "RightTrack").At({x, 0.45f, 0});
  scenekit::AddMesh(track.Scaled({0.62f, 0.9f, 6.6f}), "Cube", kTrack);
  Block(root, left ? "LeftFender" : "RightFender", {x, 0.98f, 0}, {0.7f, 0.06f, 6.8f}, kArmour);
  return track;
}

// The turret on its own body, hinged to the hull about the vertical, with the barrel, its
// muzzle and the gun sight.
SceneNode& Turret(SceneNode& root) {
  // The hull's box ends at 1.2 + 0.55 = 1.75 m, and the turret's collider starts at this node's
  // own height, so the two meet without overlapping. Raising the hull means raising this as well.
  SceneNode& turret = root.Add("Turret").At({0, 1.75f, -0.3f});
  scenekit::AddRigidbody(turret, kTurretMass, 0.05f, 2.f);
  scenekit::AddBoxCollider(turret, {0, 0.4f, 0}, {2.2f, 0.8f, 2.6f});
  // Unbreakable in practice; the data files hold no infinity.
  turret.Component("HingeJoint") = {{"connectedBody", ObjectRef(root)}, {"axis", scenekit::ToJson(Vec3{0, 1, 0})},
                                    {"breakForce", 1e20}, {"breakTorque", 1e20}};
  // Repeats the collider's centre and size; change the two together, or shells will hit something
  // other than what is seen.
  Block(turret, "Body", {0, 0.4f, 0}, {2.2f, 0.8f, 2.6f}, kArmour);
  Block(turret, "Hatch", {0.45f, 0.86f, -0.4f}, {0.6f, 0.12f, 0.6f}, kArmour);
  Block(turret, "Mantlet", {0, 0.4f, 1.4f}, {0.7f, 0.5f, 0.3f}, kGunMetal);
  // This node is the point the barrel tips about. The tube, the brake, the muzzle mark and the
  // sight are its children and so follow it.
  SceneNode& barrel = turret.Add("Barrel").At({0, 0.4f, 1.45f});
  Block(barrel, "Tube", {0, 0, 1.9f}, {0.18f, 0.18f, 3.8f}, kGunMetal);
  Block(barrel, "MuzzleBrake", {0, 0, 3.85f}, {0.28f, 0.28f, 0.3f}, kGunMetal);
  // The tube ends at 3.8 m and the brake at 4.0 m, which puts this mark 5 cm in front of the
  // metal.
  barrel.Add("BarrelOut").At({0, 0, 4.05f});
  // Hands back the sight, not the turret, which Gun finds by its path instead.
  return barrel.Add("GunCamera").At({0.45f, 0.35f, 0.2f});
}

// The gun, switched on by the boarding zone, and the barrel's collider, which rides on the
// hull's body and is kept on the barrel as it turns and tips.
void Gun(SceneNode& root, const SceneNode& camera) {
  // Both lookups are dereferenced at once, so Turret must already have run on this root, and the
  // paths must follow any renaming of its nodes.
  const SceneNode& turret = *root.Find("Turret");
  const SceneNode& barrel = *root.Find("Turret/Barrel");
  // Placed on the turret's pivot but parented to the root. With no body of its own, the collider
  // belongs to the hull's body and not to the turret's.
  SceneNode& colliders = root.Add("GunColliders").At(turret.position);
  // Short of the muzzle, so a shell leaves clear of it.
  SceneNode& tube = colliders.Add("BarrelCollider");
  // Reaches from 0.1 to 3.7 m along the barrel, 0.35 m short of BarrelOut.
  scenekit::AddBoxCollider(tube, {0, 0, 1.9f}, {0.2f, 0.2f, 3.6f});
  colliders.Component("Tormund_TankGunColliders") = {
      {"mainGun", ObjectRef(turret)}, {"barrel", ObjectRef(barrel)}, {"barrelCollider", ObjectRef(tube)}};
  // Several fields name the same node because it plays several parts: the root has the hull's body
  // and the tank controller, and the turret is both the gun that turns and its body.
  root.Component("Tormund_TankGunController") = {{"hullRigid", ObjectRef(root)},
                                                 {"mainGunRigid", ObjectRef(turret)},
                                                 {"tankController", ObjectRef(root)},
                                                 {"tankCamera", ObjectRef(camera)},
                                                 {"mainGun", ObjectRef(turret)},
                                                 {"barrel", ObjectRef(barrel)},
                                                 {"barrelOut", ObjectRef(*root.Find("Turret/Barrel/BarrelOut"))},
                                                 {"fireSoundClip", scenekit::AssetRef("tank_fire")}};
  root.Disable("Tormund_TankGunController");
}

// The sign of x picks the side and the node's name. The lightType field tells the two kinds apart:
// 0 for a headlight, 1 for a brake light.
void Lights(SceneNode& root, json& lights) {
  for (const float x : {-1.1f, 1.1f}) {
    SceneNode& head = root.Add(x < 0 ? "HeadLightLeft" : "HeadLightRight").At({x, 1.45f, 3.12f});
    Block(head, "Lens", {0, 0, 0}, {0.25f, 0.18f, 0.05f}, kLens);
    scenekit::AddLight(head, scenekit::LightKind::Spot, {1, 0.95f, 0.85f, 1}, 0, 50);
    head.Component("Tormund_Light") = {{"lightType", 0}};
    SceneNode& brake = root.Add(x < 0 ? "BrakeLightLeft" : "BrakeLightRight").At({x, 1.45f, -3.12f});
    Block(brake, "Lens", {0, 0, 0}, {0.2f, 0.12f, 0.05f}, kLens);
    scenekit::AddLight(brake, scenekit::LightKind::Point, {1, 0.1f, 0.05f, 1}, 0, 4);
    brake.Component("Tormund_Light") = {{"lightType", 1}};
    lights.push_back(ObjectRef(head));
  }
}


// A canvas drawn over the screen, with the higher order on top. Sizes are in units of a 1280 by
// 720 screen: at 1920 by 1080 the scale is 1.5, and a button 150 units wide covers 225 pixels.
SceneNode& Canvas(SceneNode& root, const std::string& name, int order) {
  SceneNode& canvas = root.Add(name).OnLayer(kUiLayer);
  canvas.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", order}};
  canvas.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1280, 720)},
                                      {"matchWidthOrHeight", 0.5f}};
  canvas.Component("RectTransform");
  return canvas;
}

// The button grid in TankHud counts on this fixed size of 150 by 60.
SceneNode& Button(SceneNode& parent, const std::string& name, const std::string& text, json anchor, json position) {
  SceneNode& button = Element(parent, name, std::move(anchor), Vec2(150, 60), std::move(position));
  Fill(button, {0.1f, 0.12f, 0.16f, 0.7f}, true);
  Label(button, text, 22);
  return button;
}

// An on-screen stick: a ring with its knob, which the controller moves.
SceneNode& Stick(SceneNode& parent, const std::string& name, json anchor, json position, int type) {
  SceneNode& ring = Element(parent, name, std::move(anchor), Vec2(220, 220), std::move(position));
  Fill(ring, {0.05f, 0.06f, 0.08f, 0.45f});
  SceneNode& knob = Element(ring, "Knob", Vec2(0.5f, 0.5f), Vec2(100, 100), Vec2(0, 0));
  Fill(knob, {0.8f, 0.82f, 0.85f, 0.7f}, true);
  knob.Component("Tormund_UIJoystickController") = {{"MovementRange", 80}, {"axesToUse", 2}, {"joystickType", type}};
  // Returns the knob, not the ring, because the joystick script sits on the knob and that is what
  // the mobile buttons refer to.
  return knob;
}

// Nodes of the HUD that the later parts refer to. The pointers are borrowed from the root's tree
// and own nothing.
struct Hud {
  SceneNode* canvas;
  SceneNode* exit;
  SceneNode* drag;
};

// The tank's screen, shown while driving it: the get-out button, the gun, engine, light,
// camera and ammunition buttons, the drag area that turns the view, and the two sticks
// for on-screen control.
Hud TankHud(SceneNode& root) {
  SceneNode& canvas = Canvas(root, "TankHud", 6).Inactive();
  SceneNode& panel = Stretched(canvas, "Panel");
  // Added before the buttons and sticks so that it lies behind them. Later siblings are on top and
  // get the touch first; placed last, this full-screen area would cover them all.
  SceneNode& drag = Stretched(panel, "DragArea");
  Fill(drag, {0, 0, 0, 0}, true);
  drag.Component("Tormund_UIDragController");
  SceneNode& exit = Button(panel, "TankExitButton", "GET OUT", Vec2(1, 1), Vec2(-110, -130));
  exit.Component("EnterChoperButton") = {{"Enter", false}, {"WhatVhicle", "tank"}, {"EnterTank", ObjectRef(root)}};
  // Two columns in the lower right corner, under the minimap.
  struct Place {
    const char* name;
    const char* text;
    float x, y;
  };
  // The place in this list is the button's type number: FIRE is 0, ENGINE 1, LIGHTS 2, CAMERA 3
  // and AMMO 4. Reordering the entries changes what the buttons do; to move one on the screen,
  // change its offsets. Columns 160 apart and rows 70 apart leave gaps of 10 between buttons.
  const Place buttons[] = {{"FireButton", "FIRE", -110, 230},     {"StartButton", "ENGINE", -270, 230},
                           {"HeadlightsButton", "LIGHTS", -270, 160}, {"CameraButton", "CAMERA", -110, 90},
                           {"AmmunitionButton", "AMMO", -110, 160}};
  for (int type = 0; type < 5; ++type) {
    const Place& p = buttons[type];
    SceneNode& b = Button(panel, p.name, p.text, Vec2(1, 0), Vec2(p.x, p.y));
    b.Component("Tormund_UIDashboardButton") = {{"_buttonType", type}};
  }
  // The gun's readouts: the shell's name over the ammunition count, the turret's turn against
  // the hull, and the crosshair, which the dashboard moves to where the barrel points.
  SceneNode& readout = Element(panel, "GunReadout", Vec2(0, 1), Vec2(220, 120), Vec2(130, -80));
  Fill(readout, {0.05f, 0.06f, 0.08f, 0.45f});
  SceneNode& shellName = Element(readout, "ProjectileName", Vec2(0.5f, 1), Vec2(140, 36), Vec2(35, -24));
  SceneNode& ammo = Element(readout, "CurrentAmmo", Vec2(0.5f, 0), Vec2(140, 48), Vec2(35, 34));
  // Both texts start empty and centred; the dashboard gets references to them below. The count is
  // set larger, 30 against 20 for the shell's name.
  for (SceneNode* text : {&shellName, &ammo})
    text->Component("Text") = {{"text", ""}, {"fontSize", text == &ammo ? 30 : 20}, {"alignment", 4},
                               {"color", scenekit::ToJson(scenekit::Color{1, 1, 1, 0.9f})}};
  SceneNode& dial = Element(readout, "TurretDial", Vec2(0, 0.5f), Vec2(64, 64), Vec2(42, 0));
  Fill(dial, {0.33f, 0.37f, 0.24f, 0.8f});
  // The last argument puts the pivot at the middle of the needle's lower edge, so it swings about
  // the dial's centre. Its length of 30 stays inside the dial's radius of 32.
  SceneNode& turn = Element(dial, "TankRotation", Vec2(0.5f, 0.5f), Vec2(8, 30), Vec2(0, 0), Vec2(0.5f, 0));
  Fill(turn, {0.9f, 0.9f, 0.85f, 0.95f});
  // The two bars are children of the dot, so moving this one node moves the whole cross.
  SceneNode& crosshair = Element(panel, "Crosshair", Vec2(0.5f, 0.5f), Vec2(6, 6), Vec2(0, 0));
  Fill(crosshair, {1, 0.3f, 0.2f, 0.95f});
  Fill(Element(crosshair, "Across", Vec2(0.5f, 0.5f), Vec2(40, 3), Vec2(0, 0)), {1, 0.3f, 0.2f, 0.8f});
  Fill(Element(crosshair, "Up", Vec2(0.5f, 0.5f), Vec2(3, 40), Vec2(0, 0)), {1, 0.3f, 0.2f, 0.8f});
  SceneNode& sticks = Stretched(panel, "MobileControllers");
  SceneNode& control = Stick(sticks, "ControlStick", Vec2(0, 0), Vec2(180, 180), 0);
  // Far enough in to clear the buttons: the ring reaches to 370 from the right edge, and the left
  // column of buttons begins at 345.
  SceneNode& aim = Stick(sticks, "AimStick", Vec2(1, 0), Vec2(-480, 180), 1);
  // The mainCamera field is still absent here, as the camera rig is built later and needs this
  // HUD's drag area first. BuildTank adds it afterwards.
  canvas.Component("Tormund_UIDashboard") = {{"UIRoot", ObjectRef(panel)},       {"mobileControllers", ObjectRef(sticks)},
                                             {"projectileName", ObjectRef(shellName)}, {"currentAmmo", ObjectRef(ammo)},
                                             {"crosshair", ObjectRef(crosshair)},     {"tankRotation", ObjectRef(turn)}};
  canvas.Component("Tormund_UIMobileButtons") = {{"mobileControllers", ObjectRef(sticks)},
                                                 {"controllingJoystick", ObjectRef(control)},
                                                 {"aimingJoystick", ObjectRef(aim)},
                                                 {"aimingDrag", ObjectRef(drag)}};
  return {&canvas, &exit, &drag};
}

// The orbit camera and its wall-clip guard; it looks through the gun sight in its sight mode.
SceneNode& CameraRig(SceneNode& root, const SceneNode& drag) {
  // Switching off the rig keeps both its camera and its audio listener quiet until it is
  // activated, so they don't compete with the player's own.
  SceneNode& rig = root.Add("TankCamera").Inactive();
  SceneNode& pivot = rig.Add("Pivot");
  SceneNode& camera = rig.Add("Camera");
  camera.Component("Camera") = {{"fieldOfView", 50}, {"nearClipPlane", 0.1f}, {"farClipPlane", 900}};
  camera.Component("AudioListener");
  rig.Component("Tormund_MainCamera") = {{"Dragg", ObjectRef(drag)}, {"pivot", ObjectRef(pivot)}, {"orbitDistance", 12},
                                         {"orbitHeight", 3}, {"orbitY", 20}};
  rig.Component("Tormund_ProtectCameraFromWallClip");
  return rig;
}

// The boarding zone with its trigger and the enter button's canvas.
void Zone(SceneNode& root, const Hud& hud, const SceneNode& camera, const json& seat) {
  // Reaches 3 m to each side and 4.5 m to front and back, over a metre beyond the hull's collider,
  // so a player on foot can stand in it beside the tank.
  scenekit::AddBoxCollider(root.Add("BoardingZone"), {0, 1.2f, 0}, {6, 3, 9}, true);
  SceneNode& enterCanvas = Canvas(root, "TankEnterCanvas", 7);
  SceneNode& enter = EnterPrompt(enterCanvas, "TankEnterButton", "TANK");
  enter.Component("EnterChoperButton") = {{"Enter", true}, {"WhatVhicle", "tank"}, {"EnterTank", ObjectRef(root)}};
  // GetOutPos lies 2.6 m to the left, 0.8 m outside the fender's edge at 1.8 m but still within
  // the trigger's 3 m.
  json zone = {{"Tank_Ui", ObjectRef(*hud.canvas)},
               {"Tank_Camera", ObjectRef(camera)},
               {"TankEnterButton", ObjectRef(enter)},
               {"TankExitButton", ObjectRef(*hud.exit)},
               {"GetOutPos", ObjectRef(root.Add("GetOutPos").At({-2.6f, 0.1f, 0}))}};
  // Merges the seat's points into the same component. It must be a JSON object, and a key found in
  // both would take the seat's value.
  zone.update(seat);
  root.Component("EnterExitTank") = std::move(zone);
}

}  // namespace

// Keep the order when adding parts: Turret before Gun, TankHud before CameraRig, and both of those
// before Zone. The root's body comes first, and the turret's hinge connects to it.
void BuildTank(SceneNode& root) {
  scenekit::AddRigidbody(root, kHullMass, 0.05f, 0.5f);
  // The hull rides above kerbs: its underside clears the ground by most of a wheel.
  scenekit::AddBoxCollider(root.Add("HullCollider"), {0, 1.2f, 0}, {3.3f, 1.1f, 6.4f});
  // Drawn 2.5 m wide against the collider's 3.3 m, because the tracks and fenders fill the space
  // at the sides.
  Block(root, "Hull", {0, 1.2f, 0}, {2.5f, 1.1f, 6.4f}, kArmour);
  Block(root, "Glacis", {0, 1.5f, 3.1f}, {2.5f, 0.5f, 0.4f}, kArmour).Rotated({-30, 0, 0});
  Block(root, "EngineDeck", {0, 1.8f, -2.3f}, {2.3f, 0.12f, 1.6f}, kGunMetal);
  SceneNode& com = root.Add("COM").At({0, 0.8f, 0});
  SceneNode& colliders = root.Add("Wheel Colliders");
  SceneNode& models = root.Add("Wheel Models");
  json gearsLeft = json::array(), gearsRight = json::array(), lights = json::array();
  Side(root, colliders, models, true, gearsLeft);
  Side(root, colliders, models, false, gearsRight);
  SceneNode& leftTrack = Track(root, true);
  SceneNode& rightTrack = Track(root, false);
  SceneNode& sight = Turret(root);
  Lights(root, lights);
  const Hud hud = TankHud(root);
  SceneNode& camera = CameraRig(root, *hud.drag);
  // The crew sits inside: the hidden body's hands and feet rest on the seat.
  SceneNode& seat = root.Add("Seat").At({0, 1.2f, 0.8f});
  const json points = {{"RH", ObjectRef(seat)}, {"LH", ObjectRef(seat)}, {"SPINE", ObjectRef(seat)},
                       {"RF", ObjectRef(seat)}, {"LF", ObjectRef(seat)}};
  Zone(root, hud, camera, points);
  sight.Component("Tormund_GunCamera");
  Gun(root, camera);
  // Completes the dashboard begun in TankHud. This relies on Component returning the entry already
  // there; assigning a whole new object instead of one key would drop the other references.
  hud.canvas->Component("Tormund_UIDashboard")["mainCamera"] = ObjectRef(*camera.Find("Camera"));
  // Both inner tangents equal the slope between the keys, -1/60, which makes the curve a straight
  // line: 1 at 0, 0.5 at 30 and 0 at 60. Moving a key means working out the tangents again.
  json curve = {{"keys", json::array({{{"time", 0}, {"value", 1}, {"inTangent", 0}, {"outTangent", -1.f / 60}},
                                      {{"time", 60}, {"value", 0}, {"inTangent", -1.f / 60}, {"outTangent", 0}}})}};
  root.Component("Tormund_TankController") = {{"COM", ObjectRef(com)},
                                              {"uselessGearTransform_L", gearsLeft},
                                              {"uselessGearTransform_R", gearsRight},
                                              {"leftTrackMesh", ObjectRef(leftTrack)},
                                              {"rightTrackMesh", ObjectRef(rightTrack)},
                                              {"engineTorqueCurve", curve},
                                              {"engineStartUpAudioClip", scenekit::AssetRef("tank_start")},
                                              {"engineIdleAudioClip", scenekit::AssetRef("tank_idle")},
                                              {"engineRunningAudioClip", scenekit::AssetRef("tank_running")},
                                              {"brakeClip", scenekit::AssetRef("brake")}};
  // Off to begin with, like the gun, so a tank nobody has boarded doesn't react to the controls.
  root.Disable("Tormund_TankController");
}

// Adds to the caller's set and replaces entries of the same name. Only the lens has a second
// colour other than black.
void AddTankMaterials(scenekit::MaterialSet& materials) {
  materials[kArmour] = scenekit::MaterialData{"Standard", {0.33f, 0.37f, 0.24f, 1}, {0, 0, 0, 1}, 0.25f, "", 1};
  materials[kTrack] = scenekit::MaterialData{"Standard", {0.16f, 0.15f, 0.14f, 1}, {0, 0, 0, 1}, 0.2f, "", 1};
  materials[kRubber] = scenekit::MaterialData{"Standard", {0.08f, 0.08f, 0.08f, 1}, {0, 0, 0, 1}, 0.1f, "", 1};
  materials[kGunMetal] = scenekit::MaterialData{"Standard", {0.22f, 0.24f, 0.2f, 1}, {0, 0, 0, 1}, 0.5f, "", 1};
  materials[kLens] = scenekit::MaterialData{"Standard", {1, 0.95f, 0.85f, 1}, {0.5f, 0.45f, 0.35f, 1}, 0.9f, "", 1};
}

}  // namespace chargen
