/*
 * Assembles a flyable propeller aircraft under the caller's node: physics, visible body, landing
 * gear, sound, flight screen, boarding prompt and follow camera. Small helpers build the repeated
 * pieces and return nodes or pointers into the tree, which BuildAircraft then stores as ObjectRefs
 * in the root's controller components. That is why those components come last. Everything is
 * placed relative to the aircraft's origin, with the ground at kGround below it. The tree holds
 * only material names, so a caller also has to run AddAircraftMaterials on the set it writes out.
 */
#include "tools/chargen/Aircraft.h"

#include <string>

#include "tools/chargen/FlightHud.h"
#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

constexpr const char* kPaint = "Materials/Vehicles/AircraftPaint";
constexpr const char* kTrim = "Materials/Vehicles/AircraftTrim";
constexpr const char* kGlass = "Materials/Vehicles/AircraftGlass";
// The two Bike names are shared ones; AddAircraftMaterials fills in only the four Aircraft names.
constexpr const char* kMetal = "Materials/Vehicles/BikeMetal";
constexpr const char* kTyre = "Materials/Vehicles/BikeTyre";
constexpr const char* kFlame = "Materials/Vehicles/AircraftFlame";

constexpr float kGround = -kAircraftOrigin;  // the ground in the aircraft's frame
constexpr float kWheelRadius = 0.32f;
constexpr float kTravel = 0.25f, kTarget = 0.5f;  // suspension, m and rest fraction
constexpr float kMass = 700;                     // kg

// For the visible parts only; BuildAircraft lays out the solid shapes separately under Colliders.
SceneNode& Block(SceneNode& parent, const std::string& name, const Vec3& at, const Vec3& size, const char* material) {
  return scenekit::AddBlock(parent, name, at, size, material, false);
}

// A control surface hinged at `hinge`: the pivot turns, the flap hangs behind it.
SceneNode& Surface(SceneNode& parent, const std::string& name, const Vec3& hinge, const Vec3& size) {
  // The flap's centre is half its depth behind the pivot, so its front edge lies on the hinge
  // line: a depth of 0.45 runs from 0 to -0.45. Turning the returned pivot therefore swings the
  // flap about that edge.
  SceneNode& pivot = parent.Add(name).At(hinge);
  Block(pivot, "Flap", {0, 0, -size.z * 0.5f}, size, kTrim);
  return pivot;
}

// Gathers the legs as they are built. The pointers are to nodes owned by the tree, and the list
// ends up in AircraftParts.
struct Gear {
  SceneNode* colliders;
  SceneNode* models;
  json wheels = json::array();
};

// One leg of the gear: the strut from the body down to the axle, the wheel collider at the
// top of its travel and the wheel model it turns.
void Leg(SceneNode& root, Gear& gear, const std::string& name, float x, float z, float strutTop) {
  // One radius above the ground, so the tyre just touches it. The strut's length is strutTop minus
  // this, so strutTop must be the higher of the two.
  const float axle = kGround + kWheelRadius;
  Block(root, name + "Strut", {x, (strutTop + axle) * 0.5f, z}, {0.08f, strutTop - axle, 0.08f}, kMetal);
  // The collider is 0.5 * 0.25 = 0.125 m above the axle, so with the suspension at its rest
  // fraction the wheel is level with the model below.
  SceneNode& wheel = gear.colliders->Add(name).At({x, axle + kTarget * kTravel, z});
  wheel.Component("WheelCollider") = {{"radius", kWheelRadius},
                                      {"mass", 20},
                                      {"wheelDampingRate", 0.02f},
                                      {"suspensionDistance", kTravel},
                                      {"suspensionSpring", {{"spring", 60000}, {"damper", 6000}, {"targetPosition", kTarget}}},
                                      {"forwardFriction", {{"stiffness", 1}}},
                                      {"sidewaysFriction", {{"stiffness", 1.4f}}}};
  // This node stays unrotated and is the one referred to as the model; the sideways turn of the
  // cylinders is on its children.
  SceneNode& model = gear.models->Add(name).At({x, axle, z});
  scenekit::AddMesh(model.Add("Tyre").Rotated({0, 0, 90}).Scaled({2 * kWheelRadius, 0.1f, 2 * kWheelRadius}), "Cylinder",
                    kTyre);
  // Half the tyre's diameter but slightly wider, 0.12 against 0.1, so it shows on both sides of
  // the tyre.
  scenekit::AddMesh(model.Add("Hub").Rotated({0, 0, 90}).Scaled({kWheelRadius, 0.12f, kWheelRadius}), "Cylinder", kMetal);
  // Collider and model are stored as a pair, in the order of the Leg calls: nose, left, right.
  gear.wheels.push_back({{"collider", ObjectRef(wheel)}, {"model", ObjectRef(model)}});
}

// Sizes and offsets on these canvases are in units of a 1280 by 720 screen. At 1920 by 1080 both
// ratios are 1.5, so the 90 by 360 lever is drawn 135 by 540.
SceneNode& Canvas(SceneNode& root, const std::string& name, int order) {
  SceneNode& canvas = root.Add(name).OnLayer(kUiLayer);
  canvas.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", order}};
  canvas.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1280, 720)},
                                      {"matchWidthOrHeight", 0.5f}};
  // Naming a component is enough to create it, here with no fields set.
  canvas.Component("RectTransform");
  return canvas;
}

// Pointers into the aircraft's tree, which owns the nodes; they let BuildAircraft wire up parts
// made inside PilotHud.
struct Hud {
  SceneNode* canvas;
  SceneNode* lever;
  SceneNode* exit;
};

// The flight screen: the throttle lever up the right side, the stick at the lower left and
// the get-out button at the top right.
Hud PilotHud(SceneNode& root) {
  SceneNode& canvas = Canvas(root, "PilotHud", 6).Inactive();
  // Anchored to the bottom right corner, so a negative x offset moves it inward.
  SceneNode& track = Element(canvas, "Accselaration", Vec2(1, 0), Vec2(90, 360), Vec2(-110, 250));
  Fill(track, {0.05f, 0.06f, 0.08f, 0.6f}, true);
  SceneNode& area = Stretched(track, "Sliding Area");
  SceneNode& handle = Stretched(area, "Handle");
  Fill(handle, {0.95f, 0.55f, 0.15f, 0.9f});
  // Starts at 0, a closed throttle. The handle takes 0.15 of the track, about 54 of its 360 units.
  track.Component("Scrollbar") = {{"handleRect", ObjectRef(handle)}, {"direction", 2}, {"value", 0}, {"size", 0.15f}};
  SceneNode& caption = Element(track, "Caption", Vec2(0.5f, 0), Vec2(160, 30), Vec2(0, -24));
  Label(caption, "THROTTLE", 18);
  AddFlightStick(canvas);
  // Below the map's pause button in the corner.
  SceneNode& exit = Element(canvas, "PilotExitButton", Vec2(1, 1), Vec2(160, 60), Vec2(-110, -130));
  Fill(exit, {0.1f, 0.12f, 0.16f, 0.7f}, true);
  Label(exit, "GET OUT", 22);
  // The same component as on the FLY prompt; Enter false makes this one the way out.
  exit.Component("EnterPilotButton") = {{"Enter", false}, {"Controller", ObjectRef(root)}};
  return {&canvas, &track, &exit};
}

}  // namespace

void BuildAircraft(SceneNode& root) {
  scenekit::AddRigidbody(root, kMass, 0.05f, 2.f);
  // Air drag for a top speed near 230 km/h at half throttle and 320 km/h at full.
  root.Component("Rigidbody")["quadraticDrag"] = 2.5f;
  // Added to the component AddRigidbody has just made, so that call has to come first.
  root.Component("Rigidbody")["collisionDetectionMode"] = 1;
  // The body's colliders, one to an object: fuselage, wings and tail. The root's own box is
  // the boarding trigger.
  SceneNode& colliders = root.Add("Colliders");
  // The mass follows their volumes: its centre comes a little ahead of the main gear.
  scenekit::AddBoxCollider(colliders.Add("Fuselage"), {0, 0.5f, 0.9f}, {1.3f, 1.4f, 5.4f});
  // Taking mass by volume, the five boxes of 9.83, 2.75, 3.96, 0.39 and 0.19 cubic metres put the
  // centre near z -0.06. That is 0.64 m ahead of the main wheels at -0.7, leaving about a sixth of
  // the weight on the nose wheel. Enlarging the tail boxes moves it back, and behind -0.7 the
  // aircraft would tip onto its tail.
  scenekit::AddBoxCollider(colliders.Add("TailBoom"), {0, 0.7f, -3.4f}, {0.9f, 0.9f, 3.4f});
  scenekit::AddBoxCollider(colliders.Add("Wings"), {0, 0.15f, 0.6f}, {11, 0.2f, 1.8f});
  scenekit::AddBoxCollider(colliders.Add("Stabiliser"), {0, 0.8f, -5.05f}, {3.6f, 0.12f, 0.9f});
  scenekit::AddBoxCollider(colliders.Add("Fin"), {0, 1.65f, -5.05f}, {0.12f, 1.6f, 1});

  SceneNode& body = root.Add("Body");
  // Fuselage, tail boom, stabiliser and fin repeat the sizes of their colliders, so a change to
  // one belongs in both places.
  Block(body, "Fuselage", {0, 0.5f, 0.9f}, {1.3f, 1.4f, 5.4f}, kPaint);
  Block(body, "TailBoom", {0, 0.7f, -3.4f}, {0.9f, 0.9f, 3.4f}, kPaint);
  Block(body, "Cowling", {0, 0.45f, 3.95f}, {1.1f, 1.1f, 0.7f}, kTrim);
  // Wider than the fuselage by 0.01 m a side, so its faces stand proud of the paint and do not
  // flicker against it.
  Block(body, "Stripe", {0, 0.35f, 0.2f}, {1.32f, 0.16f, 8}, kTrim);
  Block(body, "Canopy", {0, 1.45f, 0.7f}, {1.05f, 0.6f, 1.8f}, kGlass);
  Block(body, "Seat", {0, 0.2f, 0.3f}, {0.6f, 0.4f, 0.6f}, kTrim);
  Block(body, "Wing", {0, 0.15f, 0.6f}, {11, 0.18f, 1.8f}, kPaint);
  Block(body, "WingTipLeft", {-5.4f, 0.16f, 0.6f}, {0.25f, 0.2f, 1.8f}, kTrim);
  Block(body, "WingTipRight", {5.4f, 0.16f, 0.6f}, {0.25f, 0.2f, 1.8f}, kTrim);
  Block(body, "Stabiliser", {0, 0.8f, -5.05f}, {3.6f, 0.12f, 0.9f}, kPaint);
  Block(body, "Fin", {0, 1.65f, -5.05f}, {0.12f, 1.6f, 1.0f}, kPaint);
  // Each hinge lies on the trailing edge of its fixed part: the wing ends at 0.6 - 0.9 = -0.3, the
  // stabiliser at -5.05 - 0.45 = -5.5 and the fin at -5.05 - 0.5 = -5.55. Moving or resizing a
  // fixed part means moving its hinge as well.
  SceneNode& aileronLeft = Surface(body, "AileronLeft", {-3.6f, 0.15f, -0.3f}, {2.8f, 0.1f, 0.45f});
  SceneNode& aileronRight = Surface(body, "AileronRight", {3.6f, 0.15f, -0.3f}, {2.8f, 0.1f, 0.45f});
  SceneNode& elevator = Surface(body, "Elevator", {0, 0.8f, -5.5f}, {3.4f, 0.08f, 0.45f});
  SceneNode& rudder = Surface(body, "Rudder", {0, 1.6f, -5.55f}, {0.1f, 1.5f, 0.45f});

  // The propeller turns about its forward axis by the throttle.
  SceneNode& propeller = root.Add("Propeller").At({0, 0.45f, 4.4f});
  scenekit::AddMesh(propeller.Add("Spinner").Rotated({90, 0, 0}).Scaled({0.4f, 0.2f, 0.4f}), "Cylinder", kMetal);
  // Each blade is 1.3 m long and centred 0.65 out, so it starts at the axis. The lower tip reaches
  // 0.45 - 1.3 = -0.85 in the aircraft's frame, and kAircraftOrigin must be larger than 0.85 for
  // it to clear the ground.
  Block(propeller, "BladeUp", {0, 0.65f, 0.05f}, {0.18f, 1.3f, 0.05f}, kTrim);
  Block(propeller, "BladeDown", {0, -0.65f, 0.05f}, {0.18f, 1.3f, 0.05f}, kTrim);
  // The exhaust stubs either side of the cowling glow while the engine runs.
  SceneNode* burners[2];
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.f : 1.f;
    SceneNode& burner = root.Add(i == 0 ? "BurnerLeft" : "BurnerRight").At({side * 0.58f, 0.1f, 3.3f}).Inactive();
    // The offset is mirrored along with the node. The flame spans 0.57 to 0.69 m from the centre
    // line, so 0.04 m of it shows outside the fuselage's side at 0.65.
    Block(burner, "Flame", {side * 0.05f, 0, -0.2f}, {0.12f, 0.12f, 0.45f}, kFlame);
    scenekit::AddLight(burner, scenekit::LightKind::Point, {1, 0.55f, 0.2f, 1}, 1.5f, 3);
    burners[i] = &burner;
  }

  // Braces evaluate left to right, so WheelColliders is added before Wheels. Both nodes must keep
  // their addresses while Leg adds more children to the root.
  Gear gear{&root.Add("WheelColliders"), &root.Add("Wheels")};
  // The strut starts 0.1 m above the fuselage's underside at -0.2, so no gap shows between them.
  Leg(root, gear, "Nose", 0, 3.3f, -0.1f);
  Leg(root, gear, "MainLeft", -1.5f, -0.7f, 0.05f);
  Leg(root, gear, "MainRight", 1.5f, -0.7f, 0.05f);

  root.Component("AudioSource") = {{"clip", scenekit::AssetRef("aircraft_engine")}, {"loop", true},
                                   {"playOnAwake", false}, {"spatialBlend", 1}, {"minDistance", 8}, {"volume", 0}};
  // Silent and switched off while the aircraft is parked, in line with the inactive burners.
  root.Disable("AudioSource");

  const Hud hud = PilotHud(root);
  // A canvas of its own, since a prompt inside the inactive PilotHud could not appear. Order 7
  // sorts it above the flight screen's 6.
  SceneNode& enterCanvas = Canvas(root, "PilotEnterCanvas", 7);
  SceneNode& enter = EnterPrompt(enterCanvas, "PilotEnterButton", "FLY");
  enter.Component("EnterPilotButton") = {{"Enter", true}, {"Controller", ObjectRef(root)}};
  // The follow rig, which leaves the aircraft for the world when it is shown.
  SceneNode& camera = root.Add("FlightCamera").At({0, 4, -14}).Inactive();
  camera.Component("ChopperCamera") = {{"useFixedCameraMode", true}, {"useCinematicCameraMode", true}};
  // Lens and listener are children of the rig, so they come on with it and do not compete with
  // another camera or listener while it is inactive.
  SceneNode& lens = camera.Add("Camera");
  lens.Component("Camera") = {{"fieldOfView", 60}, {"nearClipPlane", 0.2f}, {"farClipPlane", 1500}};
  lens.Component("AudioListener");
  // The boarding zone reaches 6.5 m to each side, 1 m past the wing tips at 5.5, so someone can
  // walk up to any side of the wing. The GetOutPos below falls within its width and length.
  scenekit::AddBoxCollider(root, {0, 0.5f, 0}, {13, 4, 11}, true);

  root.Component("PilotController") = {{"Accselaration", ObjectRef(*hud.lever)},
                                       {"HeightEffective", 80},
                                       {"Yaw_Force", 4000},
                                       {"Roll_Force", 5000},
                                       {"Pitch_Force", 5000},
                                       {"Rotor1", ObjectRef(propeller)},
                                       {"Borner1", ObjectRef(*burners[0])},
                                       {"Borner2", ObjectRef(*burners[1])},
                                       {"RotateFanDirection", 2}};
  // Disabled until someone boards, so a parked aircraft does not answer the controls;
  // EnterExitPilot on the same node stays enabled.
  root.Disable("PilotController");
  root.Component("AircraftParts") = {{"aileronLeft", ObjectRef(aileronLeft)},
                                     {"aileronRight", ObjectRef(aileronRight)},
                                     {"elevator", ObjectRef(elevator)},
                                     {"rudder", ObjectRef(rudder)},
                                     {"wheels", gear.wheels}};
  // The way out is on the left, 1.55 m clear of the fuselage and 0.3 m ahead of the wing's leading
  // edge at z 1.5. It is 0.1 m above the ground so that nobody starts out sunk into it.
  root.Component("EnterExitPilot") = {{"GetOutPos", ObjectRef(root.Add("GetOutPos").At({-2.2f, kGround + 0.1f, 1.8f}))},
                                      {"Pilot_Ui", ObjectRef(*hud.canvas)},
                                      {"Choper_Camera", ObjectRef(camera)},
                                      {"PilotEnterButton", ObjectRef(enter)},
                                      {"PilotExitButton", ObjectRef(*hud.exit)}};
}

// Assigns by name, so running it again on the same set just writes the same four entries.
void AddAircraftMaterials(scenekit::MaterialSet& materials) {
  materials[kPaint] = scenekit::MaterialData{"Standard", {0.92f, 0.93f, 0.95f, 1}, {0, 0, 0, 1}, 0.7f, "", 1};
  materials[kTrim] = scenekit::MaterialData{"Standard", {0.1f, 0.25f, 0.6f, 1}, {0, 0, 0, 1}, 0.6f, "", 1};
  materials[kGlass] = scenekit::MaterialData{"Standard", {0.2f, 0.3f, 0.4f, 1}, {0, 0, 0, 1}, 0.95f, "", 1};
  materials[kFlame] = scenekit::MaterialData{"Standard", {1, 0.5f, 0.1f, 1}, {1, 0.45f, 0.1f, 1}, 0.2f, "", 1};
}

}  // namespace chargen
