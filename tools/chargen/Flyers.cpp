/*
 * Builds two flyable crafts as trees of scene nodes and registers the materials their parts name.
 * Each builder lays down the collision shapes and blocks first, then the points for the rider's
 * limbs, the sound, controls, follow rig and screens, and last the root components that tie these
 * together through ObjectRef, so a node has to exist before a component can refer to it. The
 * flight parts start disabled or inactive, while the boarding component on the root stays on. Node
 * references are held across later Add calls, so nodes must not move in memory.
 */
#include "tools/chargen/Flyers.h"

#include <string>

#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

// These paths serve twice, as the material a part asks for and as the key AddFlyerMaterials fills,
// so a new one needs an entry there as well.
constexpr const char* kHeliPaint = "Materials/Vehicles/HelicopterPaint";
constexpr const char* kHeliTrim = "Materials/Vehicles/HelicopterTrim";
constexpr const char* kCanopy = "Materials/Vehicles/HelicopterCanopy";
constexpr const char* kRotor = "Materials/Vehicles/RotorBlade";
constexpr const char* kJetpackTank = "Materials/Vehicles/JetpackTank";
constexpr const char* kJetpackFrame = "Materials/Vehicles/JetpackFrame";
constexpr const char* kFlame = "Materials/Vehicles/JetpackFlame";
constexpr float kFloor = kHelicopterFloor;

SceneNode& Block(SceneNode& parent, const std::string& name, const Vec3& at, const Vec3& size, const char* material) {
  return scenekit::AddBlock(parent, name, at, size, material, false);
}

// A cylinder `diameter` across and `length` long along the node's y.
SceneNode& Tube(SceneNode& parent, const std::string& name, const Vec3& at, float diameter, float length,
                const char* material) {
  // The engine's cylinder is 2 units tall and 1 across at scale 1, so y takes half the length: the
  // mast, 0.5 long and 0.18 across, is scaled to 0.18, 0.25, 0.18.
  SceneNode& n = parent.Add(name).At(at).Scaled({diameter, length * 0.5f, diameter});
  scenekit::AddMesh(n, "Cylinder", material);
  return n;
}

SceneNode& Sound(SceneNode& root, const std::string& name, const std::string& clip) {
  SceneNode& s = root.Add(name);
  // The loop is set to play on awake, but the source is disabled below, so it stays quiet until it
  // is enabled, and even then is silent until its volume is raised.
  s.Component("AudioSource") = {{"clip", scenekit::AssetRef(clip)}, {"loop", true}, {"playOnAwake", true},
                                {"spatialBlend", 1}, {"minDistance", 6}, {"volume", 0}};
  s.Disable("AudioSource");
  return s;
}

// The follow rig the zone shows while flying, orbited by the screen's drag area; it leaves
// the craft for the world when shown.
SceneNode& FollowRig(SceneNode& root, float height) {
  // Starts 8 m behind the craft. Its camera and listener must stay inactive while the craft is
  // parked, or they would compete with the ones the player is using.
  SceneNode& rig = root.Add("FlightCamera").At({0, height, -8}).Inactive();
  rig.Component("ChopperCamera") = {
      {"useOrbitInTPSCameraMode", true}, {"useFixedCameraMode", true}, {"useCinematicCameraMode", true}};
  SceneNode& lens = rig.Add("Camera");
  lens.Component("Camera") = {{"fieldOfView", 60}, {"nearClipPlane", 0.2f}, {"farClipPlane", 1500}};
  lens.Component("AudioListener");
  return rig;
}

SceneNode& KeyPad(SceneNode& canvas, const std::string& name, const std::string& text, json anchor, json position,
                  const char* key) {
  SceneNode& b = Element(canvas, name, std::move(anchor), Vec2(96, 80), std::move(position));
  Fill(b, {0.1f, 0.12f, 0.16f, 0.7f}, true);
  Label(b, text, 22);
  b.Component("KeyButton") = {{"key", key}};
  return b;
}

// The two nodes a builder still has to wire up after the screen is made. The node tree owns them,
// so the pointers must not outlive it.
struct Hud {
  SceneNode* canvas;
  SceneNode* exit;
};

// The flight screen: a drag area over the whole screen that orbits the follow rig, the
// move pad on the left (the W A S D keys), the engine and turn pad on the right (Space, C,
// Q, E), and the exit button in the top-right corner.
Hud FlightHud(SceneNode& root, const std::string& name, const SceneNode& rig, const std::string& exitName,
              const std::string& exitText) {
  SceneNode& canvas = root.Add(name).OnLayer(kUiLayer).Inactive();
  canvas.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", 6}};
  canvas.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1280, 720)},
                                      {"matchWidthOrHeight", 0.5f}};
  canvas.Component("RectTransform");
  // The drag area goes in before the pads because later siblings lie on top and get the touch
  // first. Added last, it would cover the pads and swallow their presses.
  SceneNode& drag = Stretched(canvas, "DragArea");
  Fill(drag, {0, 0, 0, 0}, true);
  drag.Component("HelicopterDragUi") = {{"ChoperCam", ObjectRef(rig)}};
  const json left = Vec2(0, 0), right = Vec2(1, 0);
  // The pads form a cross with steps of 110 across and 90 up, which leaves gaps of 14 between
  // columns and 10 between rows of 96 by 80 pads. The pads on the right keep the same steps.
  KeyPad(canvas, "Forward", "FWD", left, Vec2(210, 250), "W");
  KeyPad(canvas, "Back", "BACK", left, Vec2(210, 70), "S");
  KeyPad(canvas, "Left", "LEFT", left, Vec2(100, 160), "A");
  KeyPad(canvas, "Right", "RIGHT", left, Vec2(320, 160), "D");
  // Left of the map's minimap in the lower right corner, which the map draws over this screen.
  KeyPad(canvas, "SpeedUp", "UP", right, Vec2(-290, 250), "Space");
  KeyPad(canvas, "SpeedDown", "DOWN", right, Vec2(-290, 70), "C");
  KeyPad(canvas, "TurnLeft", "TURN L", right, Vec2(-510, 160), "Q");
  KeyPad(canvas, "TurnRight", "TURN R", right, Vec2(-400, 160), "E");
  // Below the map's pause button in the corner.
  SceneNode& exit = Element(canvas, exitName, Vec2(1, 1), Vec2(160, 60), Vec2(-110, -130));
  Fill(exit, {0.1f, 0.12f, 0.16f, 0.7f}, true);
  Label(exit, exitText, 22);
  return {&canvas, &exit};
}

// The enter button the zone shows while the character stands in its trigger.
SceneNode& EnterButton(SceneNode& root, const std::string& name, const std::string& text) {
  // The canvas stays active and only the prompt inside it is hidden, so the node handed back is
  // the one to show and hide.
  SceneNode& canvas = root.Add(name + "Canvas").OnLayer(kUiLayer);
  canvas.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", 7}};
  canvas.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1280, 720)},
                                      {"matchWidthOrHeight", 0.5f}};
  canvas.Component("RectTransform");
  return EnterPrompt(canvas, name, text);
}

// The shared flight figures; the crafts differ in mass, steps and pitch, not in these.
json FlightController(const SceneNode& sound, const SceneNode& controls, const SceneNode& root) {
  return {{"HelicopterSound", ObjectRef(sound)}, {"ControlPanel", ObjectRef(controls)},
          {"HelicopterModel", ObjectRef(root)}};
}

SceneNode& Controls(SceneNode& root) {
  SceneNode& controls = root.Add("FlightControls");
  controls.Component("ControlPanel") = json::object();
  controls.Disable("ControlPanel");
  return controls;
}

SceneNode& Rotor(SceneNode& parent, const std::string& name, const Vec3& at, int axis) {
  SceneNode& rotor = parent.Add(name).At(at);
  rotor.Component("HeliRotorController") = {{"RotateAxis", axis}};
  rotor.Disable("HeliRotorController");
  return rotor;
}

}  // namespace

void BuildHelicopter(SceneNode& root) {
  scenekit::AddRigidbody(root, 1500, 1.f, 0.5f);
  // The cabin, the boom and the skids that stand on the ground, one collider to a node.
  SceneNode& colliders = root.Add("Colliders");
  // One box takes in cabin and nose: 3.6 long about z 0.3, it runs from -1.5 at the cabin's back
  // to 2.1 at the nose's tip, and from the floor at 0 up to 1.9.
  scenekit::AddBoxCollider(colliders.Add("Cabin"), {0, 0.95f, 0.3f}, {2.2f, 1.9f, 3.6f});
  scenekit::AddBoxCollider(colliders.Add("Boom"), {0, 1.3f, -3.9f}, {0.5f, 0.6f, 4.4f});
  // The skid's centre is at 0.05 - 0.6 = -0.55 and it is 0.1 high, so its sole is at -0.6, level
  // with the ground. The visible skids use the same sum and must move with these.
  scenekit::AddBoxCollider(colliders.Add("SkidLeft"), {-1.1f, 0.05f - kFloor, 0.2f}, {0.16f, 0.1f, 3.8f});
  scenekit::AddBoxCollider(colliders.Add("SkidRight"), {1.1f, 0.05f - kFloor, 0.2f}, {0.16f, 0.1f, 3.8f});
  // The boarding zone is a trigger and blocks nothing. It sits on the root beside EnterExitChoper
  // and reaches 4.5 m to each side, 5.5 m fore and aft, and down to y -1, below the soles, so it
  // takes in a character standing on the ground.
  scenekit::AddBoxCollider(root, {0, 1, 0}, {9, 4, 11}, true);

  SceneNode& body = root.Add("Body");
  Block(body, "Cabin", {0, 0.85f, 0}, {2.2f, 1.7f, 3.0f}, kHeliPaint);
  Block(body, "Nose", {0, 0.6f, 1.8f}, {2.0f, 1.2f, 0.6f}, kHeliPaint);
  Block(body, "Windscreen", {0, 1.35f, 1.72f}, {2.0f, 0.9f, 0.5f}, kCanopy).Rotated({-25, 0, 0});
  // The panes are centred at 1.11 and 0.04 thick, so they stand 0.03 proud of the cabin wall at
  // 1.1 and do not flicker against it.
  for (const float x : {-1.11f, 1.11f}) Block(body, "Window", {x, 1.3f, 0.6f}, {0.04f, 0.7f, 1.4f}, kCanopy);
  Block(body, "Roof", {0, 1.8f, -0.2f}, {1.6f, 0.3f, 2.2f}, kHeliTrim);
  Block(body, "Boom", {0, 1.3f, -3.9f}, {0.45f, 0.5f, 4.6f}, kHeliPaint);
  Block(body, "Fin", {0, 2.0f, -6.0f}, {0.1f, 1.3f, 0.8f}, kHeliPaint);
  Block(body, "Stabiliser", {0, 1.35f, -5.6f}, {1.6f, 0.06f, 0.45f}, kHeliTrim);
  for (const float x : {-1.1f, 1.1f}) {
    Block(body, "Skid", {x, 0.05f - kFloor, 0.2f}, {0.12f, 0.1f, 3.8f}, kHeliTrim);
    for (const float z : {-0.9f, 1.2f}) Block(body, "Strut", {x * 0.85f, -0.25f, z}, {0.08f, 0.65f, 0.08f}, kHeliTrim);
  }
  // The mast runs from 1.8, inside the roof, to 2.3, inside the hub that begins at 2.27, so no gap
  // shows at either end.
  Tube(body, "Mast", {0, 2.05f, 0.2f}, 0.18f, 0.5f, kHeliTrim);

  // The rotors spin about the mast's y and the tail's x.
  SceneNode& main = Rotor(root, "MainRotor", {0, 2.35f, 0.2f}, 1);
  Block(main, "BladeA", {0, 0, 0}, {10.5f, 0.05f, 0.32f}, kRotor);
  Block(main, "BladeB", {0, 0, 0}, {0.32f, 0.05f, 10.5f}, kRotor);
  Tube(main, "Hub", {0, 0, 0}, 0.4f, 0.16f, kHeliTrim);
  SceneNode& tail = Rotor(root, "TailRotor", {0.3f, 1.9f, -6.0f}, 0);
  Block(tail, "BladeA", {0, 0, 0}, {0.04f, 1.7f, 0.2f}, kRotor);
  Block(tail, "BladeB", {0, 0, 0}, {0.04f, 0.2f, 1.7f}, kRotor);

  // The pilot sits front left at the stick; the body rests on the spine point.
  SceneNode& spine = root.Add("SPINE").At({0, 0.55f, 0.7f});
  SceneNode& rh = root.Add("RH").At({0.25f, 0.75f, 1.15f});
  SceneNode& lh = root.Add("LH").At({-0.3f, 0.65f, 0.95f});
  SceneNode& rf = root.Add("RF").At({0.18f, 0.08f, 1.55f});
  SceneNode& lf = root.Add("LF").At({-0.18f, 0.08f, 1.55f});
  // The stick is 0.7 tall about y 0.4, so its top is at 0.75, exactly where the RH point stands.
  // Move the two together or the hand floats off the grip.
  Block(root, "Stick", {0.25f, 0.4f, 1.15f}, {0.05f, 0.7f, 0.05f}, kHeliTrim);

  SceneNode& sound = Sound(root, "RotorSound", "helicopter_rotor");
  SceneNode& controls = Controls(root);
  SceneNode& rig = FollowRig(root, 4);
  const Hud hud = FlightHud(root, "HelicopterHud", rig, "ChoperExitButton", "GET OUT");
  hud.exit->Component("EnterChoperButton") = {{"Enter", false}, {"Controller", ObjectRef(root)}};
  SceneNode& enter = EnterButton(root, "ChoperEnterButton", "FLY");
  enter.Component("EnterChoperButton") = {{"Enter", true}, {"Controller", ObjectRef(root)}};

  json heli = FlightController(sound, controls, root);
  heli["MainRotorController"] = ObjectRef(main);
  heli["SubRotorController"] = ObjectRef(tail);
  root.Component("HelicopterController") = std::move(heli);
  root.Disable("HelicopterController");
  // GetOutPos is made inside the list. At x -2 it is clear of the left skid, whose collider ends
  // at -1.18, and at y -0.55 it is 5 cm above the ground, so the pilot is not set down inside the
  // craft or the floor.
  root.Component("EnterExitChoper") = {{"Choper_Ui", ObjectRef(*hud.canvas)},
                                       {"Choper_Camera", ObjectRef(rig)},
                                       {"ChoperEnterButton", ObjectRef(enter)},
                                       {"ChoperExitButton", ObjectRef(*hud.exit)},
                                       {"GetOutPos", ObjectRef(root.Add("GetOutPos").At({-2.0f, 0.05f - kFloor, 0.8f}))},
                                       {"RH", ObjectRef(rh)},
                                       {"LH", ObjectRef(lh)},
                                       {"SPINE", ObjectRef(spine)},
                                       {"RF", ObjectRef(rf)},
                                       {"LF", ObjectRef(lf)},
                                       {"DistanceCamera", 12},
                                       {"HeightCamera", 3},
                                       {"ChopperInput", ObjectRef(controls)}};
}

void BuildJetpack(SceneNode& root) {
  // The wearer's body is the jetpack's collision shape: the character's own capsule is off while it is worn.
  scenekit::AddRigidbody(root, 110, 1.2f, 40.f);
  scenekit::AddBoxCollider(root.Add("Wearer"), {0, 0.9f, -0.05f}, {0.6f, 1.8f, 0.6f});
  scenekit::AddBoxCollider(root, {0, 1, 0}, {2.6f, 2.4f, 2.6f}, true);

  SceneNode& pack = root.Add("Pack").At({0, 1.25f, -0.3f});
  Block(pack, "Frame", {0, 0, 0.08f}, {0.46f, 0.55f, 0.06f}, kJetpackFrame);
  // Kept until the end, because the boarding component needs both flames after the loop is over;
  // index 0 is the left one.
  SceneNode* flames[2] = {};
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.13f : 0.13f;
    Tube(pack, side == 0 ? "TankLeft" : "TankRight", {x, 0, -0.05f}, 0.2f, 0.62f, kJetpackTank);
    // Tank, nozzle and flame stack up without a visible gap: the tank ends at -0.31, where the
    // nozzle begins, and the flame starts at -0.46, just under the nozzle's mouth at -0.45.
    Tube(pack, side == 0 ? "NozzleLeft" : "NozzleRight", {x, -0.38f, -0.05f}, 0.12f, 0.14f, kJetpackFrame);
    // The flame blows down out of the nozzle.
    SceneNode& flame = pack.Add(side == 0 ? "RocketFireLeft" : "RocketFireRight").At({x, -0.46f, -0.05f}).Rotated({90, 0, 0});
    auto& p = flame.Component("ParticleSystem");
    p["materials"] = json::array({scenekit::AssetRef(kFlame)});
    p["playOnAwake"] = false;
    // Speed 5 over a life of 0.22 s makes the flame about 1.1 m long. At 120 particles a second
    // some 26 are alive at once, well below the cap of 80.
    p["startSpeed"] = 5.f;
    p["startSize"] = 0.22f;
    p["startLifetime"] = 0.22f;
    p["shapeAngle"] = 6.f;
    p["maxParticles"] = 80;
    p["startColor"] = scenekit::ToJson({1, 0.6f, 0.2f, 1});
    p["emission"] = {{"enabled", true}, {"rateOverTime", 120.f}};
    p["simulationSpace"] = 1;  // the flame trails behind a moving pack
    flames[side] = &flame;
  }
  // Arms from the frame forward to the grips at the wearer's hips.
  for (const float x : {-0.3f, 0.3f}) Block(root, "Arm", {x, 1.0f, -0.05f}, {0.05f, 0.05f, 0.45f}, kJetpackFrame);
  // The stand is kept out of Pack and handed over on its own, so it can be treated apart from what
  // the wearer carries.
  SceneNode& holder = root.Add("Holder");
  Block(holder, "Post", {0, 0.5f, -0.5f}, {0.06f, 1.0f, 0.06f}, kJetpackFrame);
  Block(holder, "Base", {0, 0.02f, -0.5f}, {0.5f, 0.04f, 0.5f}, kJetpackFrame);
  Block(holder, "Hook", {0, 1.0f, -0.42f}, {0.2f, 0.05f, 0.2f}, kJetpackFrame);

  SceneNode& spine = root.Add("SPINE").At({0, 1.0f, 0});
  // The arms end at z 0.175, so these hand points sit at their tips and have to follow if the arms
  // change.
  SceneNode& rh = root.Add("RH").At({0.3f, 1.0f, 0.18f});
  SceneNode& lh = root.Add("LH").At({-0.3f, 1.0f, 0.18f});
  SceneNode& rf = root.Add("RF").At({0.12f, 0.06f, 0});
  SceneNode& lf = root.Add("LF").At({-0.12f, 0.06f, 0});

  SceneNode& sound = Sound(root, "ThrustSound", "jetpack_thrust");
  SceneNode& controls = Controls(root);
  SceneNode& rig = FollowRig(root, 2.5f);
  const Hud hud = FlightHud(root, "JetpackHud", rig, "JetpackExitButton", "TAKE OFF");
  hud.exit->Component("EnterJetpackButton") = {{"Enter", false}, {"Controller", ObjectRef(root)}};
  // This button starts hidden even once its screen is shown, unlike the helicopter's. The
  // controller gets it too, below, so it can be shown at a time of its own.
  hud.exit->Inactive();
  SceneNode& enter = EnterButton(root, "JetpackEnterButton", "WEAR");
  enter.Component("EnterJetpackButton") = {{"Enter", true}, {"Controller", ObjectRef(root)}};

  json jetpack = FlightController(sound, controls, root);
  jetpack["JetpackExitButton"] = ObjectRef(*hud.exit);
  root.Component("JetpackController") = std::move(jetpack);
  root.Disable("JetpackController");
  root.Component("EnterExitJectpack") = {{"Jetpack_Ui", ObjectRef(*hud.canvas)},
                                         {"Choper_Camera", ObjectRef(rig)},
                                         {"JetpackEnterButton", ObjectRef(enter)},
                                         {"JetpackExitButton", ObjectRef(*hud.exit)},
                                         {"GetOutPos", ObjectRef(root.Add("GetOutPos").At({0, 0.05f, 0.9f}))},
                                         {"RH", ObjectRef(rh)},
                                         {"LH", ObjectRef(lh)},
                                         {"SPINE", ObjectRef(spine)},
                                         {"RF", ObjectRef(rf)},
                                         {"LF", ObjectRef(lf)},
                                         {"DistanceCamera", 6},
                                         {"HeightCamera", 2},
                                         {"ChopperInput", ObjectRef(controls)},
                                         {"RocketFireLeft", ObjectRef(*flames[0])},
                                         {"RocketFireRight", ObjectRef(*flames[1])},
                                         {"Holder", ObjectRef(holder)}};
}

void AddFlyerMaterials(scenekit::MaterialSet& materials) {
  materials[kHeliPaint] = scenekit::MaterialData{"Standard", {0.12f, 0.32f, 0.62f, 1}, {0, 0, 0, 1}, 0.7f, "", 1};
  materials[kHeliTrim] = scenekit::MaterialData{"Standard", {0.18f, 0.18f, 0.2f, 1}, {0, 0, 0, 1}, 0.5f, "", 1};
  materials[kCanopy] = scenekit::MaterialData{"Standard", {0.55f, 0.75f, 0.85f, 1}, {0, 0, 0, 1}, 0.95f, "", 1};
  materials[kRotor] = scenekit::MaterialData{"Standard", {0.08f, 0.08f, 0.09f, 1}, {0, 0, 0, 1}, 0.3f, "", 1};
  materials[kJetpackTank] = scenekit::MaterialData{"Standard", {0.78f, 0.78f, 0.8f, 1}, {0, 0, 0, 1}, 0.9f, "", 1};
  materials[kJetpackFrame] = scenekit::MaterialData{"Standard", {0.15f, 0.15f, 0.17f, 1}, {0, 0, 0, 1}, 0.4f, "", 1};
  // Only the shader is set here. It adds the flame's colour to what lies behind, and the orange
  // itself comes from the particles' start colour.
  scenekit::MaterialData flame;
  flame.shader = "Particles/Additive";
  materials[kFlame] = flame;
}

}  // namespace chargen
