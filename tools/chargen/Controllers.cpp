/*
 * Builds the animator state graphs of the game's people as JSON bodies. The small helpers nest:
 * conditions go into transitions, transitions into states, states into machines, machines into
 * layers, and layers with a parameter list into one controller. Everything is tied together by
 * name, so a clip, parameter or destination must be spelled the same wherever it appears, and no
 * helper checks this. Controllers() pairs each finished body with its asset name; the helpers
 * share no mutable state, so the order of building is free.
 */
#include "tools/chargen/Controllers.h"

#include "tools/chargen/Clips.h"

namespace chargen {
namespace {

using json = nlohmann::json;

// Written to the file as plain numbers, so renumbering changes the meaning of every controller.
// The same holds for Mode.
enum Type { kFloat = 0, kInt = 1, kBool = 2, kTrigger = 3 };
enum Mode { kIf = 0, kIfNot = 1, kGreater = 2, kLess = 3, kEquals = 4 };

// Only floats and ints get a default field. For a bool or trigger the value is not written.
json Param(const std::string& name, Type type, float value = 0) {
  json p = {{"name", name}, {"type", type}};
  if (type == kFloat) p["defaultFloat"] = value;
  if (type == kInt) p["defaultInt"] = static_cast<int>(value);
  return p;
}
// The threshold is written even for kIf and kIfNot, which test a bool or trigger and leave it at
// 0.
json Cond(Mode mode, const std::string& parameter, float threshold = 0) {
  return {{"mode", mode}, {"parameter", parameter}, {"threshold", threshold}};
}
// All conditions in the array must hold together. An "or" therefore takes two transitions to the
// same destination, as the two turn directions in Locomotion() do.
json To(const std::string& destination, json conditions, float duration = 0.2f) {
  return {{"destination", destination}, {"conditions", std::move(conditions)}, {"duration", duration}};
}
// A transition that waits for a point in the clip. With an empty condition array it is taken on
// time alone; with conditions it needs both.
json AtExit(const std::string& destination, float exitTime, json conditions = json::array(), float duration = 0.2f) {
  json t = To(destination, std::move(conditions), duration);
  t["hasExitTime"] = true;
  t["exitTime"] = exitTime;
  return t;
}
// A transition open from whichever state is playing. Barring self-transitions matters where the
// condition stays true: with vehicleType held at 2, the Bicycle state would otherwise keep
// restarting.
json Any(const std::string& destination, json conditions, float duration = 0.15f) {
  json t = To(destination, std::move(conditions), duration);
  t["canTransitionToSelf"] = false;
  return t;
}
json ClipState(const std::string& name, const std::string& clip, json transitions = json::array()) {
  return {{"name", name}, {"clip", ClipAsset(clip)}, {"transitions", std::move(transitions)}};
}
// Blends neighbouring clips along one parameter. With Walk at 0.5 and Run at 1.0, a velocity of
// 0.75 plays half of each. Keep the children in rising order of threshold, as the callers do.
json Tree1D(const std::string& parameter, const std::vector<std::pair<std::string, float>>& children) {
  json c = json::array();
  for (const auto& [clip, threshold] : children) c.push_back({{"clip", ClipAsset(clip)}, {"threshold", threshold}});
  return {{"type", 0}, {"parameter", parameter}, {"children", c}};
}
// Each clip sits at a point (px, py), where px is measured on parameter x and py on parameter y.
json Tree2D(const std::string& x, const std::string& y, const std::vector<std::tuple<std::string, float, float>>& children) {
  json c = json::array();
  for (const auto& [clip, px, py] : children) c.push_back({{"clip", ClipAsset(clip)}, {"position", {px, py}}});
  return {{"type", 1}, {"parameter", x}, {"parameterY", y}, {"children", c}};
}
// The tree goes into an array of one element, because "blendTree" is a list in the file.
json TreeState(const std::string& name, json tree, json transitions = json::array()) {
  return {{"name", name}, {"blendTree", json::array({std::move(tree)})}, {"transitions", std::move(transitions)}};
}
// The default state may also name a nested machine: the player's base machine starts in
// "Locomotion", which in turn starts in "Move". Destinations work alike: "Locomotion" enters at
// the default, "Locomotion.Crouch" at one state.
json Machine(const std::string& name, json states, const std::string& defaultState, json machines = json::array()) {
  return {{"name", name}, {"states", std::move(states)}, {"stateMachines", std::move(machines)}, {"defaultState", defaultState}};
}
// Any-state transitions belong to the layer, beside its machine, so they also reach states inside
// nested machines.
json Layer(const std::string& name, json machine, json anyState = json::array(), bool ik = false) {
  return {{"name", name}, {"stateMachine", std::move(machine)}, {"anyStateTransitions", std::move(anyState)}, {"ikPass", ik}};
}
json Controller(json parameters, json layers) {
  return {{"type", "AnimatorController"}, {"fields", {{"parameters", std::move(parameters)}, {"layers", std::move(layers)}}}};
}

json Player() {
  // No condition or blend tree here reads the two foot heights; they share their names with the
  // foot curves of the walk clips. The weapon class starts at 1, the rifle's threshold.
  const json params = {Param("die", kTrigger),       Param("roll", kTrigger),      Param("punch", kTrigger),
                       Param("pullbolt", kTrigger),  Param("reload", kTrigger),    Param("shoot", kTrigger),
                       Param("crouched", kBool),     Param("My_isfalling", kBool), Param("isgrounded", kBool),
                       Param("jumping", kBool),      Param("running", kBool),      Param("armed", kBool),
                       Param("driving", kBool),      Param("bodyrotation", kFloat), Param("velocity", kFloat),
                       Param("vertical", kFloat),    Param("horizontal", kFloat),  Param("LeftFootHeight", kFloat),
                       Param("RightFootHeight", kFloat), Param("weaponClass", kInt, 1)};
  // The exits shared by the three locomotion states, kept in one list so that jumping, falling and
  // punching work the same from each.
  const json airborne = {To("Jump", {Cond(kIf, "jumping")}, 0.1f), To("Fall", {Cond(kIf, "My_isfalling")}, 0.25f),
                         To("Punch", {Cond(kIf, "punch")}, 0.1f)};
  // Takes its list by value, so the shared exits are appended to a copy. They come after the
  // state's own exits, which keeps crouching and arming ahead of them in the list.
  auto withAirborne = [&](json own) {
    for (const json& t : airborne) own.push_back(t);
    return own;
  };
  // Move and Crouch blend on the single velocity, while Armed blends on two axes so the character
  // can back off and strafe. Armed is left only when "armed" clears or through a shared or
  // any-state exit; it does not test "crouched".
  const json locomotion = Machine(
      "Locomotion",
      {TreeState("Move", Tree1D("velocity", {{"Idle", 0}, {"Walk", 0.5f}, {"Run", 1.0f}, {"Sprint", 1.5f}}),
                 withAirborne({To("Locomotion.Crouch", {Cond(kIf, "crouched")}, 0.25f),
                               To("Locomotion.Armed", {Cond(kIf, "armed")}, 0.25f)})),
       TreeState("Crouch", Tree1D("velocity", {{"CrouchIdle", 0}, {"CrouchWalk", 0.5f}}),
                 withAirborne({To("Locomotion.Move", {Cond(kIfNot, "crouched")}, 0.25f)})),
       TreeState("Armed",
                 Tree2D("horizontal", "vertical",
                        {{"Idle", 0, 0}, {"Walk", 0, 1.5f}, {"Run", 0, 3}, {"WalkBack", 0, -1.5f},
                         {"StrafeLeft", -1.5f, 0}, {"StrafeRight", 1.5f, 0}}),
                 withAirborne({To("Locomotion.Move", {Cond(kIfNot, "armed")}, 0.25f)}))},
      "Move");
  // A combo: another punch once 0.45 is reached moves on to the next blow, with a short 0.08
  // blend. Without one, the clip runs to 0.95 and returns to Locomotion. The uppercut ends the
  // chain.
  const json punches = Machine(
      "Punch",
      {ClipState("Jab", "PunchJab", {AtExit("Punch.Cross", 0.45f, {Cond(kIf, "punch")}, 0.08f), AtExit("Locomotion", 0.95f)}),
       ClipState("Cross", "PunchCross",
                 {AtExit("Punch.Uppercut", 0.45f, {Cond(kIf, "punch")}, 0.08f), AtExit("Locomotion", 0.95f)}),
       ClipState("Uppercut", "PunchUppercut", {AtExit("Locomotion", 0.95f)})},
      "Jab");
  // At take-off the character may still count as grounded, so Jump reaches Land only after 0.5 and
  // once "jumping" is cleared. A longer drop passes to Fall at 0.98. Die has no exits of its own,
  // so only an any-state transition can leave it.
  const json base = Machine(
      "Base Layer",
      {ClipState("Jump", "Jump", {AtExit("Land", 0.5f, {Cond(kIf, "isgrounded"), Cond(kIfNot, "jumping")}, 0.1f),
                                  AtExit("Fall", 0.98f, json::array(), 0.2f)}),
       ClipState("Fall", "Fall", {To("Land", {Cond(kIf, "isgrounded")}, 0.1f)}),
       ClipState("Land", "Land", {AtExit("Locomotion", 0.7f, json::array(), 0.2f)}),
       ClipState("Roll", "Roll", {AtExit("Locomotion", 0.9f, json::array(), 0.15f)}),
       ClipState("Die", "Die"),
       ClipState("Get Up From Belly", "GetUpFromBelly", {AtExit("Locomotion", 0.95f)}),
       ClipState("Get Up From Back", "GetUpFromBack", {AtExit("Locomotion", 0.95f)}),
       ClipState("Driving", "Driving", {To("Locomotion", {Cond(kIfNot, "driving")}, 0.2f)})},
      "Locomotion", {locomotion, punches});
  // A roll also needs ground under the feet. Driving is held by a bool, and its state leaves by
  // itself when that bool clears.
  const json baseAny = {Any("Die", {Cond(kIf, "die")}, 0.1f), Any("Roll", {Cond(kIf, "roll"), Cond(kIf, "isgrounded")}, 0.1f),
                        Any("Driving", {Cond(kIf, "driving")}, 0.2f)};
  // Both trees use the same thresholds, so the aim and the shot stay on the same weapon: class 2
  // gives AimHeavy and then ShootHeavy.
  const json aim = Tree1D("weaponClass", {{"AimPistol", 0}, {"AimRifle", 1}, {"AimHeavy", 2}});
  const json shoot = Tree1D("weaponClass", {{"ShootPistol", 0}, {"ShootRifle", 1}, {"ShootHeavy", 2}});
  const json armed = Machine(
      "Armed",
      {TreeState("Aim", aim, {To("Shoot", {Cond(kIf, "shoot")}, 0.03f)}),
       TreeState("Shoot", shoot, {AtExit("Aim", 0.9f, json::array(), 0.1f)}),
       ClipState("Reload", "Reload", {AtExit("Aim", 0.95f)}), ClipState("PullBolt", "PullBolt", {AtExit("Aim", 0.95f)})},
      "Aim");
  json armedLayer = Layer("Armed", armed, {Any("Reload", {Cond(kIf, "reload")}), Any("PullBolt", {Cond(kIf, "pullbolt")})});
  // At weight 0 the layer does not show until its weight is raised at run time. The mask limits it
  // to the upper body, so the legs go on with the base layer.
  armedLayer["defaultWeight"] = 0;
  armedLayer["mask"] = {"Spine"};
  return Controller(params, {Layer("Base Layer", base, baseAny, true), armedLayer});
}

json Driver() {
  const json params = {Param("vehicleType", kInt), Param("lean", kFloat), Param("driving", kBool, 0)};
  const json states = {
      ClipState("Car", "Driving"),
      TreeState("Motorbike", Tree1D("lean", {{"MotorbikeLeanLeft", -1}, {"Motorbike", 0}, {"MotorbikeLeanRight", 1}})),
      TreeState("Bicycle", Tree1D("lean", {{"BicycleLeanLeft", -1}, {"Bicycle", 0}, {"BicycleLeanRight", 1}})),
      ClipState("Pilot", "Pilot"), ClipState("Jetpack", "JetpackHover"), ClipState("Parachute", "ParachuteHang")};
  json any = json::array();
  const char* names[] = {"Car", "Motorbike", "Bicycle", "Pilot", "Jetpack", "Parachute"};
  // The index is the vehicleType value, so the order of names is part of the contract: 0 is Car, 2
  // is Bicycle, 5 is Parachute. Each name must match a state above, and the loop bound must grow
  // with the list.
  for (int i = 0; i < 6; ++i) any.push_back(Any(names[i], {Cond(kEquals, "vehicleType", static_cast<float>(i))}, 0.25f));
  return Controller(params, {Layer("Base Layer", Machine("Base Layer", states, "Car"), any, true)});
}

// Degrees off the way ahead that make a walker plant a foot and turn a quarter round; the
// pedestrian's "Direction" tops out at 45, so only the sharp turns (street corners) do it.
constexpr float kSharpTurn = 44.f;

// Standing, walking and turning for pedestrian and policeman, who differ only in the idle clip
// passed in. Since destinations spell out "Locomotion.", the machine must keep that name.
json Locomotion(const std::string& idle) {
  // Both together mean turning slower than 0.5 either way. At 0.3 the turn ends; at exactly 0.5
  // neither this nor the way in applies, so the current state stays.
  const json turnBack = {Cond(kGreater, "AngularSpeed", -0.5f), Cond(kLess, "AngularSpeed", 0.5f)};
  return Machine(
      "Locomotion",
      {ClipState("Idle", idle,
                 {To("Locomotion.WalkRun", {Cond(kGreater, "Speed", 0.1f)}, 0.25f),
                  To("Locomotion.TurnOnSpot", {Cond(kGreater, "AngularSpeed", 0.5f)}, 0.2f),
                  To("Locomotion.TurnOnSpot", {Cond(kLess, "AngularSpeed", -0.5f)}, 0.2f)}),
       TreeState("WalkRun", Tree1D("Speed", {{"PedestrianWalk", 1.3f}, {"PedestrianRun", 3.4f}, {"PanicRun", 4.6f}}),
                 {To("Locomotion.Idle", {Cond(kLess, "Speed", 0.1f)}, 0.25f),
                  To("Locomotion.PlantNTurnLeft", {Cond(kLess, "Direction", -kSharpTurn), Cond(kGreater, "Speed", 0.5f)}, 0.15f),
                  To("Locomotion.PlantNTurnRight", {Cond(kGreater, "Direction", kSharpTurn), Cond(kGreater, "Speed", 0.5f)}, 0.15f)}),
       TreeState("TurnOnSpot", Tree1D("AngularSpeed", {{"TurnLeft", -1}, {"TurnRight", 1}}),
                 {To("Locomotion.Idle", turnBack, 0.2f), To("Locomotion.WalkRun", {Cond(kGreater, "Speed", 0.1f)}, 0.2f)}),
       ClipState("PlantNTurnLeft", "PlantNTurnLeft", {AtExit("Locomotion.WalkRun", 0.85f, json::array(), 0.15f)}),
       ClipState("PlantNTurnRight", "PlantNTurnRight", {AtExit("Locomotion.WalkRun", 0.85f, json::array(), 0.15f)})},
      "Idle");
}

// Returns a fresh array on each call, so Policeman() can append to its own.
json PedestrianParams() {
  return {Param("Speed", kFloat), Param("AngularSpeed", kFloat), Param("Direction", kFloat), Param("die", kTrigger)};
}

// Death is final here: Die has no exits, and the one any-state transition leads to Die itself,
// which may not re-enter.
json Pedestrian() {
  const json base = Machine("Base Layer", {ClipState("Die", "Die")}, "Locomotion", {Locomotion("PedestrianIdle")});
  return Controller(PedestrianParams(), {Layer("Base Layer", base, {Any("Die", {Cond(kIf, "die")}, 0.1f)})});
}

json Policeman() {
  json params = PedestrianParams();
  params.push_back(Param("Shoot", kBool));
  params.push_back(Param("Reload", kBool));
  const json base = Machine("Base Layer", {ClipState("Die", "Die")}, "Locomotion", {Locomotion("Idle")});
  // Relaxed is written by hand because it has no clip, leaving the arms to the base layer. Shoot
  // and Reload are bools, not triggers: shooting lasts while its bool is set, and a reload ends
  // only after 0.9 with its bool cleared.
  const json arms = Machine(
      "Arms",
      {{{"name", "Relaxed"}, {"transitions", {To("Shoot", {Cond(kIf, "Shoot")}, 0.15f)}}},
       ClipState("Shoot", "PoliceShoot", {To("Relaxed", {Cond(kIfNot, "Shoot")}, 0.25f)}),
       ClipState("Reload", "Reload", {AtExit("Relaxed", 0.9f, {Cond(kIfNot, "Reload")}, 0.2f)})},
      "Relaxed");
  json armsLayer = Layer("Arms", arms, {Any("Reload", {Cond(kIf, "Reload")}, 0.15f)});
  armsLayer["mask"] = {"Spine"};
  return Controller(params, {Layer("Base Layer", base, {Any("Die", {Cond(kIf, "die")}, 0.1f)}), armsLayer});
}

}  // namespace

// A rider on a two-wheeler: the bike's steer ("right", −1..1) leans the rider's pose.
json Rider(const char* upright, const char* left, const char* right) {
  // Only "right" steers the graph. At 0.5 the rider is halfway between upright and the right lean.
  const json params = {Param("speed", kFloat), Param("right", kFloat), Param("grounded", kBool, 1)};
  const json states = {TreeState("Ride", Tree1D("right", {{left, -1}, {upright, 0}, {right, 1}}))};
  return Controller(params, {Layer("Base Layer", Machine("Base Layer", states, "Ride"), json::array(), true)});
}

// The names are asset paths without an extension, and each call builds every controller anew.
std::vector<std::pair<std::string, nlohmann::json>> Controllers() {
  return {{"Characters/Controllers/Player", Player()},
          {"Characters/Controllers/Driver", Driver()},
          {"Characters/Controllers/MotorbikeRider", Rider("Motorbike", "MotorbikeLeanLeft", "MotorbikeLeanRight")},
          {"Characters/Controllers/BicycleRider", Rider("Bicycle", "BicycleLeanLeft", "BicycleLeanRight")},
          {"Characters/Controllers/Pedestrian", Pedestrian()},
          {"Characters/Controllers/Policeman", Policeman()}};
}

}  // namespace chargen
