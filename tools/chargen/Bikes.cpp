#include "tools/chargen/Bikes.h"

#include <string>

#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::ObjectRef;
using scenekit::SceneNode;
using scenekit::Vec3;

constexpr const char* kMotorbikePaint = "Materials/Vehicles/MotorbikePaint";
constexpr const char* kBicyclePaint = "Materials/Vehicles/BicyclePaint";
constexpr const char* kTyre = "Materials/Vehicles/BikeTyre";
constexpr const char* kMetal = "Materials/Vehicles/BikeMetal";
constexpr const char* kSeat = "Materials/Vehicles/BikeSeat";
constexpr const char* kLamp = "Materials/Vehicles/BikeLamp";
constexpr const char* kHeadLightPool = "Materials/Cars/Look/HeadLightPool";

// The bike's origin, and so its rigid body's frame, sits this high above the ground: the
// controller's centre of mass, 0.6 m below the origin, is then at the tyres' contact.
constexpr float kOrigin = kBikeOrigin;

// The shape of one bike: where its wheels, seat, bars and pegs are, from the ground below
// the rear axle forwards (z) and up (y).
struct Frame {
  float wheelbase, radius, tyreWidth;
  float seatHeight, barHeight, pegHeight, pegForward;
  float mass;  // kg with its rider, whose own body rides along without weight
  const char* paint;
};

struct Parts {
  SceneNode* body;
  SceneNode* bars;
  SceneNode* seat;
  SceneNode* wheelFront;
  SceneNode* wheelBack;
  SceneNode* axleFront;
  SceneNode* axleBack;
  SceneNode* rh;
  SceneNode* lh;
  SceneNode* rf;
  SceneNode* lf;
};

SceneNode& Block(SceneNode& parent, const std::string& name, const Vec3& at, const Vec3& size, const char* material) {
  return scenekit::AddBlock(parent, name, at, size, material, false);
}

// A wheel: an axle that rides the suspension, a wheel under it that spins about x, and
// the tyre and hub as its models.
SceneNode& Wheel(SceneNode& body, const std::string& name, float z, const Frame& f, SceneNode*& axleOut) {
  SceneNode& axle = body.Add("Axle" + name).At({0, f.radius, z});
  SceneNode& wheel = axle.Add("Wheel" + name);
  scenekit::AddMesh(wheel.Add("Tyre").Rotated({0, 0, 90}).Scaled({2 * f.radius, f.tyreWidth * 0.5f, 2 * f.radius}),
                    "Cylinder", kTyre);
  scenekit::AddMesh(wheel.Add("Hub").Rotated({0, 0, 90}).Scaled({f.radius, f.tyreWidth * 0.6f, f.radius}), "Cylinder",
                    kMetal);
  Block(wheel, "Spoke", {0, 0, 0}, {f.tyreWidth * 0.4f, 2 * f.radius * 0.9f, 0.03f}, kMetal);
  axleOut = &axle;
  return wheel;
}

// The common frame; the body model hangs from a pivot on the rear contact so that a
// wheelie lifts the front and a lean tips about the tyres' line.
Parts BuildFrame(SceneNode& root, const Frame& f) {
  const float rear = -f.wheelbase * 0.5f, front = f.wheelbase * 0.5f;
  scenekit::AddRigidbody(root, f.mass, 0.02f, 1.f);
  // Its own node: the root's box is the zone's trigger, and a node holds one box.
  scenekit::AddBoxCollider(root.Add("BodyCollider"), {0, f.seatHeight * 0.6f - kOrigin, 0},
                           {0.3f, f.seatHeight * 0.6f, f.wheelbase * 0.8f});
  SceneNode& pivot = root.Add("Body").At({0, -kOrigin, rear});
  SceneNode& body = pivot.Add("Frame").At({0, 0, -rear});
  Parts p{};
  p.body = &pivot;
  p.wheelBack = &Wheel(body, "Back", rear, f, p.axleBack);
  p.wheelFront = &Wheel(body, "Front", front, f, p.axleFront);
  // The handlebar turns with the front wheel's steer; the fork hangs from it.
  SceneNode& bars = body.Add("HandleBar").At({0, f.barHeight, front - 0.15f});
  Block(bars, "Bar", {0, 0, 0}, {0.62f, 0.035f, 0.035f}, kMetal);
  Block(bars, "ForkLeft", {-0.07f, (f.radius - f.barHeight) * 0.5f, 0.08f}, {0.04f, f.barHeight - f.radius, 0.04f}, kMetal);
  Block(bars, "ForkRight", {0.07f, (f.radius - f.barHeight) * 0.5f, 0.08f}, {0.04f, f.barHeight - f.radius, 0.04f}, kMetal);
  Block(bars, "GripLeft", {-0.28f, 0, 0}, {0.1f, 0.045f, 0.045f}, kSeat);
  Block(bars, "GripRight", {0.28f, 0, 0}, {0.1f, 0.045f, 0.045f}, kSeat);
  p.bars = &bars;
  p.lh = &bars.Add("LH").At({-0.28f, 0.02f, 0}).Rotated({0, 0, 90});
  p.rh = &bars.Add("RH").At({0.28f, 0.02f, 0}).Rotated({0, 0, -90});
  Block(body, "Seat", {0, f.seatHeight, rear * 0.35f}, {0.26f, 0.08f, 0.5f}, kSeat);
  p.seat = &body.Add("PlayerSitPos").At({0, f.seatHeight - 0.05f, rear * 0.45f});
  p.lf = &body.Add("LF").At({-0.2f, f.pegHeight, f.pegForward});
  p.rf = &body.Add("RF").At({0.2f, f.pegHeight, f.pegForward});
  Block(body, "PegLeft", {-0.16f, f.pegHeight, f.pegForward}, {0.1f, 0.03f, 0.04f}, kMetal);
  Block(body, "PegRight", {0.16f, f.pegHeight, f.pegForward}, {0.1f, 0.03f, 0.04f}, kMetal);
  return p;
}

SceneNode& Sound(SceneNode& root, const std::string& name, const std::string& clip) {
  SceneNode& s = root.Add(name);
  s.Component("AudioSource") = {{"clip", scenekit::AssetRef(clip)}, {"loop", true}, {"playOnAwake", true},
                                {"spatialBlend", 1}, {"minDistance", 3}, {"volume", 0}};
  s.Disable("AudioSource");
  return s;
}

SceneNode& Canvas(SceneNode& root, const std::string& name, int order) {
  SceneNode& canvas = root.Add(name).OnLayer(kUiLayer);
  canvas.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", order}};
  canvas.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1280, 720)},
                                      {"matchWidthOrHeight", 0.5f}};
  canvas.Component("RectTransform");
  return canvas;
}

SceneNode& Readout(SceneNode& parent, const std::string& name, json position, int size, json box) {
  SceneNode& text = Element(parent, name, Vec2(0.5f, 0.5f), std::move(box), std::move(position));
  text.Component("Text") = {{"text", ""}, {"fontSize", size}, {"alignment", 4},
                            {"color", scenekit::ToJson({1, 1, 1, 1})}, {"raycastTarget", false}};
  return text;
}

// A held touch button: pressing sends `message` with `pressed` to `target`, letting go `released`.
// Float messages carry a value, bool ones (hand brake, boost) carry true while held.
SceneNode& HoldButton(SceneNode& parent, const std::string& name, const std::string& text, json anchor, json size,
                      json position, const SceneNode& target, const std::string& message, float pressed) {
  SceneNode& b = Element(parent, name, std::move(anchor), std::move(size), std::move(position));
  Fill(b, {0.1f, 0.12f, 0.16f, 0.6f}, true);
  Label(b, text, 24);
  const bool flag = message == "BikeHandBrake" || message == "BikeShift";
  const auto call = [&](float value) {
    json c = {{"target", scenekit::ObjectRef(target)}, {"method", message}};
    if (flag) {
      c["argument"] = 4;  // bool
      c["boolArgument"] = value != 0;
    } else {
      c["argument"] = 2;  // float
      c["floatArgument"] = value;
    }
    return json{{"persistentCalls", json::array({c})}};
  };
  b.Component("BikeHoldButton") = {{"onPress", call(pressed)}, {"onRelease", call(0)}};
  return b;
}

// The touch driving buttons, shown only when the game is played by touch: steering on the
// left, throttle and brake on the right, and on the motorbike the boost (wheelie) and the
// hand brake above them.
void TouchButtons(SceneNode& canvas, const SceneNode& root, bool motorbike, json& behaviour) {
  SceneNode& buttons = Stretched(canvas, "TouchButtons");
  HoldButton(buttons, "SteerLeft", "<", Vec2(0, 0), Vec2(120, 120), Vec2(90, 250), canvas, "BikeSteer", -1);
  HoldButton(buttons, "SteerRight", ">", Vec2(0, 0), Vec2(120, 120), Vec2(230, 250), canvas, "BikeSteer", 1);
  HoldButton(buttons, "Throttle", "GAS", Vec2(1, 0), Vec2(120, 150), Vec2(-80, 200), canvas, "BikeAccelForward", 1);
  HoldButton(buttons, "Brake", "BRAKE", Vec2(1, 0), Vec2(120, 120), Vec2(-215, 185), canvas, "BikeAccelBack", -1);
  if (motorbike) {
    behaviour["WheeleBTN"] = ObjectRef(HoldButton(buttons, "Wheelie", "BOOST", Vec2(1, 0), Vec2(120, 64),
                                                  Vec2(-80, 320), canvas, "BikeShift", 1));
    behaviour["HandBrakeBTN"] = ObjectRef(HoldButton(buttons, "HandBrake", "HAND", Vec2(1, 0), Vec2(120, 64),
                                                     Vec2(-215, 300), canvas, "BikeHandBrake", 1));
  }
  canvas.Component("BikeTouchControls") = {{"Bike", ObjectRef(root)}, {"Buttons", ObjectRef(buttons)}};
}

// The bike's screen, shown while riding: the dial with the tachometer needle, the speed
// and gear in its middle, the get-off button, the bike's own buttons and its touch buttons.
struct Hud {
  SceneNode* canvas;
  SceneNode* exit;
};

Hud BikeHud(SceneNode& root, bool motorbike) {
  SceneNode& canvas = Canvas(root, "BikeHud", 6).Inactive();
  // Low on the right of the middle, clear of the fuel gauge, the minimap, the corner buttons
  // and the touch brake.
  SceneNode& dial = Element(canvas, "Dial", Vec2(0.5f, 0), Vec2(230, 230), Vec2(230, 130));
  Fill(dial, {0.05f, 0.06f, 0.08f, 0.7f});
  SceneNode& needle = Element(dial, "Needle", Vec2(0.5f, 0.5f), Vec2(6, 100), Vec2(0, 0), Vec2(0.5f, 0));
  Fill(needle, {1, 0.3f, 0.1f, 0.95f});
  SceneNode& speed = Readout(dial, "Speed", Vec2(0, -22), 38, Vec2(170, 70));
  // Taller than its line of text, which a box cut to the glyphs' height would not draw.
  SceneNode& gear = Readout(dial, "Gear", Vec2(0, -76), 30, Vec2(80, 52));
  Label(Element(dial, "Unit", Vec2(0.5f, 0.5f), Vec2(100, 24), Vec2(0, 12)), "km/h", 16);
  canvas.Component("BikeCamera") = {{"target", ObjectRef(root)},
                                    {"BikeUI",
                                     {{"tachometerNeedle", ObjectRef(needle)},
                                      {"speedText", ObjectRef(speed)},
                                      {"GearText", ObjectRef(gear)}}}};
  // Below the map's pause button in the corner.
  SceneNode& exit = Element(canvas, "MotorbikeExitButton", Vec2(1, 1), Vec2(160, 60), Vec2(-110, -130));
  Fill(exit, {0.1f, 0.12f, 0.16f, 0.7f}, true);
  Label(exit, "GET OFF", 22);
  exit.Component("EnterMotobikeButton") = {{"Enter", false}, {"Controller", ObjectRef(root)}};
  json behaviour = json::object();
  SceneNode& rest = MessageButton(canvas, "RestButton", "UPRIGHT", Vec2(0, 0), Vec2(150, 56), Vec2(110, 60), canvas,
                                  "RestBike");
  Label(rest, "UPRIGHT", 20);
  if (motorbike) {
    SceneNode& light = MessageButton(canvas, "HeadlightButton", "LIGHT", Vec2(0, 0), Vec2(150, 56), Vec2(110, 130),
                                     canvas, "OnOrOffheadLight");
    Label(light, "LIGHT", 20);
    behaviour["HeadlightBTN"] = ObjectRef(light);
  }
  TouchButtons(canvas, root, motorbike, behaviour);
  canvas.Component("BikeBehaviorControl") = behaviour;
  return {&canvas, &exit};
}

// The controller, its zone and their trigger, with the rider's points.
void Controller(SceneNode& root, const Parts& p, const json& sounds, const json& lights, const char* rider,
                const json& extra) {
  scenekit::AddBoxCollider(root, {0, 0.8f - kOrigin, 0}, {2.4f, 1.6f, 2.8f}, true);
  SceneNode& cameraView = root.Add("CameraView").At({0, 1.8f - kOrigin, -4.2f}).Rotated({12, 0, 0});
  // The rider's view: the follow rig, which leaves the bike for the world when it is shown.
  SceneNode& camera = root.Add("RideCamera").At({0, 1.8f - kOrigin, -4.2f}).Inactive();
  camera.Component("ChopperCamera") = json::object();
  SceneNode& lens = camera.Add("Camera");
  lens.Component("Camera") = {{"fieldOfView", 62}, {"nearClipPlane", 0.1f}, {"farClipPlane", 800}};
  lens.Component("AudioListener");
  const Hud hud = BikeHud(root, rider == std::string(kMotorbikeRider));
  SceneNode& enterCanvas = Canvas(root, "BikeEnterCanvas", 7);
  SceneNode& enter = EnterPrompt(enterCanvas, "MotorbikeEnterButton", "RIDE");
  enter.Component("EnterMotobikeButton") = {{"Enter", true}, {"Controller", ObjectRef(root)},
                                            {"Behavirr", ObjectRef(*hud.canvas)}};
  json c = {{"controlMode", 1},
            {"bikeWheels",
             {{"wheels",
               {{"wheelFront", ObjectRef(*p.wheelFront)},
                {"wheelBack", ObjectRef(*p.wheelBack)},
                {"AxleFront", ObjectRef(*p.axleFront)},
                {"AxleBack", ObjectRef(*p.axleBack)}}}}},
            {"bikeSounds", sounds},
            {"bikeLights", {{"brakeLights", lights}}},
            {"bikeSetting",
             {{"MainBody", ObjectRef(*p.body)},
              {"bikeSteer", ObjectRef(*p.bars)},
              {"bikerMan", ObjectRef(*p.seat)},
              {"cameraSwitchView", json::array({ObjectRef(cameraView)})},
              {"hitGround", json::array({{{"tag", "street"}, {"grounded", false}, {"brakeColor", scenekit::ToJson(scenekit::Color{0.6f, 0.6f, 0.6f, 0.6f})}},
                                         {{"tag", "Untagged"}, {"grounded", true}, {"brakeColor", scenekit::ToJson(scenekit::Color{0.55f, 0.45f, 0.3f, 0.6f})}}})}}}};
  c["MotoExitButton"] = ObjectRef(*hud.exit);
  c.update(extra, true);
  root.Component("BikeControl") = std::move(c);
  root.Component("EnterExitMotorbike") = {{"PlayerSitPos", ObjectRef(*p.seat)},
                                          {"RH", ObjectRef(*p.rh)},
                                          {"LH", ObjectRef(*p.lh)},
                                          {"RF", ObjectRef(*p.rf)},
                                          {"LF", ObjectRef(*p.lf)},
                                          {"GetOutPos", ObjectRef(root.Add("GetOutPos").At({-1.2f, 0.1f - kOrigin, 0}))},
                                          {"Motorbike_Ui", ObjectRef(*hud.canvas)},
                                          {"Choper_Camera", ObjectRef(camera)},
                                          {"MotorbikeEnterButton", ObjectRef(enter)},
                                          {"MotorbikeExitButton", ObjectRef(*hud.exit)},
                                          {"DrivingAnimator", scenekit::AssetRef(rider)},
                                          {"ThirdPersonAnimatorController", scenekit::AssetRef("Characters/Controllers/Player")}};
}

}  // namespace

void BuildMotorbike(SceneNode& root) {
  const Frame f{1.42f, 0.3f, 0.16f, 0.82f, 1.0f, 0.36f, -0.05f, 400, kMotorbikePaint};
  Parts p = BuildFrame(root, f);
  SceneNode& frame = *p.body->Find("Frame");
  Block(frame, "Tank", {0, 0.86f, 0.2f}, {0.34f, 0.22f, 0.5f}, f.paint);
  Block(frame, "Engine", {0, 0.45f, 0.05f}, {0.3f, 0.3f, 0.45f}, kMetal);
  Block(frame, "Spine", {0, 0.72f, 0}, {0.1f, 0.1f, 1.0f}, f.paint);
  Block(frame, "Tail", {0, 0.84f, -0.55f}, {0.24f, 0.1f, 0.35f}, f.paint);
  Block(frame, "FrontFender", {0, 0.66f, 0.72f}, {0.18f, 0.04f, 0.45f}, f.paint);
  Block(frame, "Exhaust", {0.2f, 0.35f, -0.35f}, {0.08f, 0.08f, 0.6f}, kMetal);
  Block(*p.bars, "Lamp", {0, -0.06f, 0.12f}, {0.16f, 0.14f, 0.06f}, kLamp);
  SceneNode& brake = frame.Add("BrakeLight").At({0, 0.86f, -0.74f}).Inactive();
  Block(brake, "Lens", {0, 0, 0}, {0.14f, 0.05f, 0.03f}, kLamp);
  scenekit::AddLight(brake, scenekit::LightKind::Point, {1, 0.1f, 0.05f, 1}, 0, 3);
  SceneNode& head = p.bars->Add("HeadLight").At({0, -0.06f, 0.16f}).Rotated({15, 0, 0}).Inactive();
  auto& projector = head.Component("Projector");
  projector["material"] = scenekit::AssetRef(kHeadLightPool);
  projector["farClipPlane"] = 20.f;
  projector["fieldOfView"] = 40.f;
  projector["aspectRatio"] = 2.f;
  SceneNode& idle = Sound(root, "IdleEngine", "bike_idle");
  SceneNode& low = Sound(root, "LowEngine", "bike_low");
  SceneNode& high = Sound(root, "HighEngine", "bike_high");
  const json sounds = {{"IdleEngine", ObjectRef(idle)}, {"LowEngine", ObjectRef(low)}, {"HighEngine", ObjectRef(high)}};
  Controller(root, p, sounds, json::array({ObjectRef(brake)}), kMotorbikeRider, {{"HeadLightMotor", ObjectRef(head)}});
  // The drive torque builds to about ten times one step's share while the throttle is held,
  // so the power is what the rear tyre grips under this bike's weight in first gear: more
  // spins the wheel from rest, and its revs then shift the gears at walking pace. Wheels of
  // a wheel's weight, not flywheels heavier than the bike, and no air drag beyond the
  // wheels' own losses, so that the bike still pulls into fourth.
  root.Component("BikeControl")["bikeSetting"].update({{"bikePower", 7}, {"shiftPower", 8.75f}}, true);
  root.Component("BikeControl")["bikeWheels"]["setting"] = {{"Radius", f.radius}, {"Weight", 20}, {"Distance", 0.2f}};
  root.Component("Rigidbody")["drag"] = 0;
}

void BuildBicycle(SceneNode& root) {
  const Frame f{1.05f, 0.34f, 0.05f, 0.95f, 1.05f, 0.3f, 0.02f, 100, kBicyclePaint};
  Parts p = BuildFrame(root, f);
  SceneNode& frame = *p.body->Find("Frame");
  Block(frame, "TopTube", {0, 0.88f, 0.12f}, {0.04f, 0.04f, 0.62f}, f.paint);
  Block(frame, "DownTube", {0, 0.6f, 0.15f}, {0.045f, 0.045f, 0.7f}, f.paint).Rotated({-35, 0, 0});
  Block(frame, "SeatTube", {0, 0.62f, -0.14f}, {0.04f, 0.62f, 0.04f}, f.paint);
  Block(frame, "ChainStay", {0, 0.34f, -0.33f}, {0.1f, 0.03f, 0.4f}, f.paint);
  // The crank turns with the speed; the pedals hang from it so the feet ride with them.
  SceneNode& crank = frame.Add("PedalBar").At({0, 0.3f, 0.02f});
  Block(crank, "Arm", {0, 0, 0}, {0.3f, 0.03f, 0.2f}, kMetal);
  SceneNode& left = crank.Add("LeftPedal").At({-0.16f, 0, 0.09f});
  Block(left, "Plate", {0, 0, 0}, {0.1f, 0.02f, 0.06f}, kSeat);
  SceneNode& right = crank.Add("RightPedal").At({0.16f, 0, -0.09f});
  Block(right, "Plate", {0, 0, 0}, {0.1f, 0.02f, 0.06f}, kSeat);
  // The rider's feet follow the pedals round.
  p.lf = &left.Add("LF").At({-0.03f, 0.02f, 0});
  p.rf = &right.Add("RF").At({0.03f, 0.02f, 0});
  SceneNode& chain = Sound(root, "ChainSound", "bicycle_chain");
  const json sounds = {{"IdleEngine", ObjectRef(chain)}};
  // Legs, not an engine: a gentle pull and a low top speed.
  const json setting = {{"bikePower", 14}, {"shiftPower", 14}, {"LimitForwardSpeed", 70}, {"maxWheelie", 0},
                        {"brakePower", 600}, {"springs", 6000}, {"dampers", 600}};
  Controller(root, p, sounds, json::array(), kBicycleRider, json::object());
  root.Component("BikeControl")["bikeSetting"].update(setting, true);
  root.Component("BikeControl")["bikeWheels"]["setting"] = {{"Radius", f.radius}, {"Weight", 60}, {"Distance", 0.1f}};
  root.Component("BikePedal") = {{"PedalBar", ObjectRef(crank)}, {"LeftFoot", ObjectRef(left)}, {"RightFoot", ObjectRef(right)},
                                 {"_BikeScript", ObjectRef(root)}};
}

void AddBikeMaterials(scenekit::MaterialSet& materials) {
  materials[kMotorbikePaint] = scenekit::MaterialData{"Standard", {0.75f, 0.08f, 0.06f, 1}, {0, 0, 0, 1}, 0.7f, "", 1};
  materials[kBicyclePaint] = scenekit::MaterialData{"Standard", {0.1f, 0.55f, 0.3f, 1}, {0, 0, 0, 1}, 0.6f, "", 1};
  materials[kTyre] = scenekit::MaterialData{"Standard", {0.05f, 0.05f, 0.05f, 1}, {0, 0, 0, 1}, 0.1f, "", 1};
  materials[kMetal] = scenekit::MaterialData{"Standard", {0.7f, 0.7f, 0.72f, 1}, {0, 0, 0, 1}, 0.8f, "", 1};
  materials[kSeat] = scenekit::MaterialData{"Standard", {0.12f, 0.1f, 0.09f, 1}, {0, 0, 0, 1}, 0.2f, "", 1};
  materials[kLamp] = scenekit::MaterialData{"Standard", {1, 0.95f, 0.85f, 1}, {0.6f, 0.55f, 0.4f, 1}, 0.9f, "", 1};
}

}  // namespace chargen
