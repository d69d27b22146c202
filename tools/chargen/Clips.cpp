/*
 * Defines the character's animation clips as a few key poses each and bakes them into evenly
 * spaced tracks. Build makes the list once, from pose functions that start at Stand and change
 * some bones, and from GaitPose, which computes walking and running poses from a phase. ClipJson
 * then reads a clip through Sampler, which runs a spline through the keys one number at a time,
 * and writes bone rotations, hips positions, root motion, foot height curves and events. Angles
 * stay in degrees, as separate x, y and z values, until Euler turns each sampled triple into a
 * quaternion. Keys have to be in ascending time and there must be at least one. Each key's pose
 * also needs an entry for any bone named in another key of its clip, which starting from Stand
 * provides.
 */
#include "tools/chargen/Clips.h"

#include <cmath>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "tools/chargen/Skeleton.h"

namespace chargen {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRate = 30;  // keys a second

// The engine's Euler order: z, then x, then y.
glm::quat Euler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// Arms hanging, elbows a little bent: the pose every key starts from.
Pose Stand() {
  // Gives each skeleton bone an entry, even a zero one. Sampling looks bones up with at(), which
  // throws for a missing name, so a key pose built from an empty Pose would fail as soon as
  // another key used a bone it lacks.
  Pose p;
  for (const Bone& b : Skeleton()) p.angles[b.name] = glm::vec3(0.f);
  p.R("LeftUpperArm", 2, 0, 74).R("RightUpperArm", 2, 0, -74);
  p.R("LeftLowerArm", 0, 12, 0).R("RightLowerArm", 0, -12, 0);
  p.R("LeftHand", 0, 0, 4).R("RightHand", 0, 0, -4);
  return p;
}

// Mirrors a pose left to right.
Pose Mirror(const Pose& p) {
  // Reads from p and writes to m, so swapping a left and right pair never reads a value already
  // replaced. Pitch (x) is kept while y and z change sign: a left upper arm at (2, 0, 74) becomes
  // a right one at (2, 0, -74), just as in Stand. Bones on the centre line keep their name and
  // only have y and z turned round.
  Pose m = p;
  for (const auto& [bone, a] : p.angles) {
    std::string other = bone;
    if (bone.rfind("Left", 0) == 0) other = "Right" + bone.substr(4);
    if (bone.rfind("Right", 0) == 0) other = "Left" + bone.substr(5);
    m.angles[other] = {a.x, -a.y, -a.z};
  }
  m.hips.x = -p.hips.x;
  m.root.x = -p.root.x;
  m.rootYaw = -p.rootYaw;
  return m;
}

// Gives b at t = 0 and c at t = 1; a and d only shape the slope there. The curve can pass beyond
// its keys: 0, 1, 1, 0 gives 1.125 halfway, so a pose held by two equal keys may still drift a
// little between them.
float Ease(float a, float b, float c, float d, float t) {
  // Catmull-Rom through b and c.
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
}

// Holds a reference, so the clip has to outlive the sampler.
struct Sampler {
  const ClipSpec& clip;
  // The key pose values of one channel around time t.
  template <class Get>
  float At(float t, Get get) const {
    const auto& k = clip.keys;
    const size_t n = k.size();
    if (n == 1) return get(k[0].second);
    // Finds the last key at or before t, which relies on the keys being sorted by time.
    size_t i = 0;
    while (i + 1 < n && k[i + 1].first <= t) ++i;
    // Neighbours for the spline. A loop wraps round, with the remainder taken twice because it can
    // be negative in C++: for 8 keys, -1 gives (-1 + 8) % 8 = 7. A held clip repeats its end keys
    // instead.
    const auto key = [&](long j) -> const std::pair<float, Pose>& {
      if (clip.loop) return k[static_cast<size_t>((j % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
      return k[static_cast<size_t>(std::clamp<long>(j, 0, static_cast<long>(n) - 1))];
    };
    const long li = static_cast<long>(i);
    float t0 = k[i].first, t1;
    if (i + 1 < n) {
      t1 = k[i + 1].first;
    } else if (clip.loop) {
      // The stretch after a loop's last key runs on to the first key of the next round. Idle has
      // keys at 0 and 1.2 and a length of 2.4, so t = 1.8 lies halfway from the second key back to
      // the first.
      t1 = clip.length + k[0].first;
    } else {
      // Past its last key a held clip keeps that pose.
      return get(k[i].second);
    }
    if (t < t0) return get(k[0].second);  // before the first key of a held clip
    // Two keys at the same time would otherwise divide by zero. The spline takes its four keys as
    // evenly spaced, whatever their real times.
    const float f = t1 > t0 ? (t - t0) / (t1 - t0) : 0.f;
    return Ease(get(key(li - 1).second), get(key(li).second), get(key(li + 1).second), get(key(li + 2).second), f);
  }
};

// Collects the bones of all keys; the set's sorted order also fixes the order of the tracks.
std::set<std::string> BonesOf(const ClipSpec& clip) {
  std::set<std::string> out;
  for (const auto& [t, p] : clip.keys)
    for (const auto& [bone, a] : p.angles) out.insert(bone);
  return out;
}

nlohmann::json Quat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
nlohmann::json V3(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Pose of a bone chain at time t: each bone's model-space position.
glm::vec3 FootPosition(const ClipSpec& clip, const Sampler& s, float t, const std::string& side) {
  // Walks from the hips down to the foot. The list has to follow the parent links of the skeleton,
  // because each offset is expressed in its parent's frame.
  glm::quat rotation(1, 0, 0, 0);
  glm::vec3 position(0.f);
  const std::vector<std::string> chain = {"Hips", side + "UpperLeg", side + "LowerLeg", side + "Foot"};
  for (const std::string& name : chain) {
    const Bone& b = Skeleton()[static_cast<size_t>(BoneIndex(name))];
    glm::vec3 offset = b.offset;
    if (name == "Hips")
      offset += glm::vec3(s.At(t, [](const Pose& p) { return p.hips.x; }), s.At(t, [](const Pose& p) { return p.hips.y; }),
                          s.At(t, [](const Pose& p) { return p.hips.z; }));
    // Moves before turning: a bone's offset is rotated by its ancestors only, and its own angles
    // affect the bones after it. The foot's own rotation therefore does not change the result.
    position += rotation * offset;
    const glm::vec3 e(s.At(t, [&](const Pose& p) { return p.angles.at(name).x; }),
                      s.At(t, [&](const Pose& p) { return p.angles.at(name).y; }),
                      s.At(t, [&](const Pose& p) { return p.angles.at(name).z; }));
    rotation = rotation * Euler(e);
  }
  (void)clip;
  return position;
}

// ---- the poses ---------------------------------------------------------------------

struct Gait {
  // Angles are in degrees; bob and crouch are hips offsets. Build fills these structs by position,
  // so moving or inserting a field silently changes the gaits there.
  float thigh, knee, kneeStance, arm, elbow, bob, lean, crouch = 0, side = 0;
  float kneeBase = 0, thighBase = 0, spineTwist = 6;
};

// One gait pose at `phase` (0..1): the left foot strikes at 0, the right at 0.5.
Pose GaitPose(const Gait& g, float phase, int direction /* 1 forward, -1 back */) {
  Pose p = Stand();
  // Cosine is even, so direction -1 leaves the thigh, arm and twist curves as they were. Only the
  // sine in swing changes sign, which moves the knee bend into the half where the thigh travels
  // back, and the walk reads as going backwards.
  const float a = 2 * kPi * phase * static_cast<float>(direction);
  for (int leg = 0; leg < 2; ++leg) {
    const std::string s = leg == 0 ? "Left" : "Right";
    // The right leg runs the same curves half a cycle later.
    const float ph = a + (leg == 0 ? 0.f : kPi);
    // Works out as -sin(ph): a quarter into the cycle it is -1 (foot planted), at three quarters
    // +1 (foot in the air). Adding 4 pi keeps the fmod argument positive when the direction is -1.
    const float swing = std::sin(std::fmod(ph + 4 * kPi, 2 * kPi) - kPi);  // > 0 in the swing half
    const float thigh = g.thighBase - g.thigh * std::cos(ph);
    // Squaring keeps the bend in one direction and brings it back to kneeBase where stance and
    // swing meet. For the walk the knee reaches 58 degrees in mid swing and 8 in mid stance.
    const float knee = g.kneeBase + (swing > 0 ? g.knee * swing * swing : g.kneeStance * swing * swing);
    const float foot = -(thigh + knee) * 0.55f + (swing > 0 ? 0.f : -8.f * std::cos(ph));
    if (g.side != 0) {
      // Sideways steps roll the thighs about z instead of pitching them. The half-cycle offset
      // gives the legs opposite signs, so they open and close: with side 14, phase 0 puts the left
      // at 14 and the right at -14.
      p.R(s + "UpperLeg", g.thighBase, 0, g.side * std::cos(ph) * (leg == 0 ? 1.f : 1.f));
      p.R(s + "LowerLeg", knee, 0, 0);
      p.R(s + "Foot", -knee * 0.5f, 0, 0);
    } else {
      p.R(s + "UpperLeg", thigh, 0, 0);
      p.R(s + "LowerLeg", knee, 0, 0);
      p.R(s + "Foot", foot, 0, 0);
    }
    const float arm = g.arm * std::cos(ph);  // back while the same-side leg is forward
    const float sign = leg == 0 ? 1.f : -1.f;
    // Stand's hanging angle of 74, less a little for a bent elbow, which holds the arm further
    // from the body: the run's 80 gives 67.6.
    p.R(s + "UpperArm", arm, 0, sign * (74 - g.elbow * 0.08f));
    p.R(s + "LowerArm", 0, sign * g.elbow, 0);
  }
  // Spine and chest share the lean, and the head takes back 60 percent of it. The chest twists
  // against the spine and by more, so the shoulders turn against the stride; the arms follow
  // because they hang from the trunk.
  p.R("Spine", g.lean * 0.5f, g.spineTwist * std::cos(a), 0);
  p.R("Chest", g.lean * 0.5f, -g.spineTwist * 1.5f * std::cos(a), 0);
  p.R("Head", -g.lean * 0.6f, 0, 0);
  p.R("Hips", 0, -g.spineTwist * 0.6f * std::cos(a), 0);
  // Twice the phase gives two dips per cycle, one at each foot strike: the walk's hips are 0.022
  // down at phase 0 and 0.022 up at phase 0.25.
  p.Hips(0, -g.crouch - g.bob * std::cos(2 * a), 0);
  return p;
}

ClipSpec GaitClip(const std::string& name, const Gait& g, float length, glm::vec3 velocity, int direction = 1) {
  ClipSpec c{name, length, true, {}, velocity, 0, {}, true};
  // Eight keys at k/8 of the length, with none at the end: the sampler joins the last key to the
  // first, and a key repeated there would add a stop.
  for (int k = 0; k < 8; ++k) c.keys.emplace_back(length * static_cast<float>(k) / 8.f, GaitPose(g, static_cast<float>(k) / 8.f, direction));
  return c;
}

// Thigh, knee and foot pitches add up to zero (-72 + 112 - 40), which keeps the soles level. Guard
// and the landing pose balance theirs the same way, so a change to one of the three needs a
// matching change in another.
Pose Crouch() {
  Pose p = Stand();
  p.Hips(0, -0.38f, 0.04f);
  for (const char* s : {"Left", "Right"}) {
    const std::string l(s);
    p.R(l + "UpperLeg", -72, 0, l == "Left" ? 6.f : -6.f).R(l + "LowerLeg", 112, 0, 0).R(l + "Foot", -40, 0, 0);
  }
  p.R("Spine", 18).R("Chest", 10).R("Head", -22);
  p.R("LeftUpperArm", -25, 0, 70).R("RightUpperArm", -25, 0, -70);
  p.R("LeftLowerArm", 0, 40, 0).R("RightLowerArm", 0, -40, 0);
  return p;
}

// The amount scales the rise of the chest. The shift moves the hips sideways and also sets small
// roll angles from the same number: 0.008 tilts the hips by 0.48 degrees and the spine back by
// 0.4.
Pose Breath(float amount, float shift) {
  Pose p = Stand();
  p.R("Chest", -1.5f * amount).R("UpperChest", -1.f * amount).R("Head", 1.f * amount);
  p.R("LeftUpperArm", 2 + amount, 0, 74 - amount).R("RightUpperArm", 2 + amount, 0, -74 + amount);
  p.Hips(shift, -0.004f * amount, 0);
  p.R("Hips", 0, 0, shift * 60).R("Spine", 0, 0, -shift * 50);
  p.R("LeftUpperLeg", 0, 0, -shift * 40).R("RightUpperLeg", 0, 0, -shift * 40);
  p.R("LeftFoot", 0, 0, shift * 40).R("RightFoot", 0, 0, shift * 40);
  return p;
}

// Both fists up by the face.
Pose Guard() {
  Pose p = Stand();
  p.R("LeftUpperArm", -45, 0, 62).R("RightUpperArm", -40, 0, -64);
  p.R("LeftLowerArm", 0, 125, 0).R("RightLowerArm", 0, -130, 0);
  p.R("LeftUpperLeg", -12, 0, 4).R("LeftLowerLeg", 14).R("LeftFoot", -2);
  p.R("RightUpperLeg", 10, 0, -4).R("RightLowerLeg", 16).R("RightFoot", -26);
  p.R("Spine", 8, -10).R("Chest", 4, -10).R("Head", -8, 15);
  p.Hips(0, -0.04f, 0);
  return p;
}

// An arm reaching straight forward at shoulder height (towards the middle by `inward`).
void Reach(Pose& p, const std::string& side, float inward, float height = 0) {
  // Euler applies z before x, so the 74 first lets the arm hang and the pitch then swings it up to
  // the front; a larger height lifts it further. The sign mirrors the y and z angles for the right
  // arm.
  const float s = side == "Left" ? 1.f : -1.f;
  p.R(side + "UpperArm", -82 - height, s * inward, s * 74).R(side + "LowerArm", 0, s * 4, 0).R(side + "Hand", 0, 0, 0);
}

Pose AimPistol() {
  Pose p = Stand();
  Reach(p, "Left", 22);
  Reach(p, "Right", 16);
  p.R("Spine", 0, 6).R("Chest", 0, 4).R("Head", 4, -8);
  p.R("LeftUpperLeg", -8, 0, 4).R("LeftLowerLeg", 10).R("RightUpperLeg", 6, 0, -4).R("RightLowerLeg", 8).R("RightFoot", -12);
  return p;
}

Pose AimRifle() {
  Pose p = Stand();
  p.R("RightUpperArm", -30, 0, -62).R("RightLowerArm", 0, -110, 0);
  p.R("LeftUpperArm", -70, 30, 66).R("LeftLowerArm", 0, 40, 0);
  // The head turns back most of what spine and chest twist, so the face stays close to forward: 18
  // + 10 - 24 leaves 4 degrees. AimHeavy and AimPistol follow the same rule.
  p.R("Spine", 4, 18).R("Chest", 2, 10).R("Head", 6, -24);
  p.R("LeftUpperLeg", -10, 0, 5).R("LeftLowerLeg", 12).R("RightUpperLeg", 8, 0, -5).R("RightLowerLeg", 10).R("RightFoot", -14);
  return p;
}

Pose AimHeavy() {
  Pose p = Stand();
  p.R("RightUpperArm", -20, 0, -30).R("RightLowerArm", 0, -135, 0);
  p.R("LeftUpperArm", -60, 30, 60).R("LeftLowerArm", 0, 60, 0);
  p.R("Spine", 6, 22).R("Chest", 2, 10).R("Head", 4, -28);
  p.R("LeftUpperLeg", -14, 0, 6).R("LeftLowerLeg", 16).R("RightUpperLeg", 10, 0, -6).R("RightLowerLeg", 12).R("RightFoot", -16);
  p.Hips(0, -0.03f, 0);
  return p;
}

// Works on its own copy and adds to the pose's angles, so it fits any aim. A negative kick lifts
// the arms: -10 pitches both upper arms by -10, the chest by +4 and the head by +3.
Pose Recoil(Pose p, float kick) {
  for (const char* s : {"LeftUpperArm", "RightUpperArm"}) p.angles[s].x += kick;
  p.angles["Chest"].x -= kick * 0.4f;
  p.angles["Head"].x -= kick * 0.3f;
  return p;
}

Pose Seated() {
  Pose p = Stand();
  p.Hips(0, -0.45f, 0);
  for (const char* s : {"Left", "Right"}) {
    const std::string l(s);
    p.R(l + "UpperLeg", -88, 0, l == "Left" ? 6.f : -6.f).R(l + "LowerLeg", 82).R(l + "Foot", 4);
  }
  p.R("Spine", -6).R("Chest", -2).R("Head", 4);
  return p;
}

Pose DriveArms(Pose p, float steer) {
  // The steer is added with the same sign on both sides, so one hand goes down as the other goes
  // up: 6 gives 68 on the left and -56 on the right.
  p.R("LeftUpperArm", -52, 18, 62 + steer).R("RightUpperArm", -52, -18, -62 + steer);
  p.R("LeftLowerArm", 0, 48, 0).R("RightLowerArm", 0, -48, 0);
  p.R("Head", 4, steer * 0.6f, 0);
  return p;
}

// Positive lean is to the left. It is spread over hips (0.6), spine (1) and chest (0.5), while the
// head counters half of it to stay more upright.
Pose RideBike(float lean, bool motorbike) {
  Pose p = Seated();
  p.Hips(0, motorbike ? -0.36f : -0.22f, 0);
  for (const char* s : {"Left", "Right"}) {
    const std::string l(s);
    p.R(l + "UpperLeg", motorbike ? -62.f : -55.f, 0, l == "Left" ? 10.f : -10.f).R(l + "LowerLeg", motorbike ? 96.f : 75.f);
    p.R(l + "Foot", motorbike ? -20.f : -10.f);
  }
  p.R("Spine", motorbike ? 26.f : 20.f, 0, lean).R("Chest", 12, 0, lean * 0.5f).R("Head", -30, 0, -lean * 0.5f);
  p.R("Hips", 0, 0, lean * 0.6f);
  p.R("LeftUpperArm", -62, 16, 55).R("RightUpperArm", -62, -16, -55);
  p.R("LeftLowerArm", 0, 30, 0).R("RightLowerArm", 0, -30, 0);
  return p;
}

Pose Pedal(float lean, float phase) {
  Pose p = RideBike(lean, false);
  const float a = 2 * kPi * phase;
  // Replaces the legs that RideBike set. The two legs have opposite signs on the wave, so they are
  // half a turn apart: at phase 0 the left thigh is at -80 and the right at -36, with both knees
  // at 78.
  p.R("LeftUpperLeg", -58 - 22 * std::cos(a), 0, 8).R("LeftLowerLeg", 78 + 30 * std::sin(a)).R("LeftFoot", -12);
  p.R("RightUpperLeg", -58 + 22 * std::cos(a), 0, -8).R("RightLowerLeg", 78 - 30 * std::sin(a)).R("RightFoot", -12);
  return p;
}

Pose LyingOnBack() {
  Pose p = Stand();
  p.Hips(0, -0.85f, -0.1f);
  // Pitching the hips by -90 lays the whole body down, since the other bones hang from them;
  // LyingOnBelly uses +90.
  p.R("Hips", -90).R("Spine", -2).R("Head", -6, 20);
  p.R("LeftUpperArm", 10, 0, 30).R("RightUpperArm", 10, 0, -40).R("LeftLowerArm", 0, 20).R("RightLowerArm", 0, -10);
  p.R("LeftUpperLeg", -4, 0, 8).R("RightUpperLeg", -10, 0, -12).R("RightLowerLeg", 14).R("LeftFoot", 30).R("RightFoot", 30);
  return p;
}

Pose LyingOnBelly() {
  Pose p = Stand();
  p.Hips(0, -0.85f, 0.1f);
  p.R("Hips", 90).R("Head", -40, 30);
  p.R("LeftUpperArm", -30, 0, 20).R("RightUpperArm", -40, 0, -30).R("LeftLowerArm", 0, 60).R("RightLowerArm", 0, -40);
  p.R("LeftUpperLeg", 4, 0, 8).R("RightUpperLeg", 6, 0, -10).R("LeftFoot", 50).R("RightFoot", 50);
  return p;
}

ClipSpec Once(const std::string& name, float length, std::vector<std::pair<float, Pose>> keys,
              std::vector<ClipEvent> events = {}) {
  return ClipSpec{name, length, false, std::move(keys), {}, 0, std::move(events), false};
}
// The keys should not repeat the first pose at the end, as the sampler closes the loop itself.
ClipSpec Loop(const std::string& name, float length, std::vector<std::pair<float, Pose>> keys) {
  return ClipSpec{name, length, true, std::move(keys), {}, 0, {}, false};
}

std::vector<ClipSpec> Build() {
  std::vector<ClipSpec> c;
  const Gait walk{24, 58, 8, 16, 14, 0.022f, 3};
  const Gait run{40, 100, 14, 34, 80, 0.05f, 12, 0.05f};
  const Gait sprint{52, 118, 16, 52, 92, 0.06f, 20, 0.07f};
  const Gait crouchWalk{18, 30, 6, 10, 40, 0.015f, 22, 0.36f, 0, 110, -72, 4};
  const Gait strafe{0, 30, 6, 6, 14, 0.02f, 3, 0, 14};
  const Gait pedestrian{20, 52, 6, 12, 10, 0.018f, 2};
  const Gait pedestrianRun{34, 92, 12, 28, 70, 0.045f, 10, 0.04f};
  const Gait stepInPlace{6, 40, 4, 4, 14, 0.01f, 2};

  c.push_back(Loop("Idle", 2.4f, {{0, Breath(0, -0.008f)}, {1.2f, Breath(1, 0.008f)}}));
  c.push_back(GaitClip("Walk", walk, 1.1f, {0, 0, 1.45f}));
  c.push_back(GaitClip("Run", run, 0.7f, {0, 0, 3.8f}));
  c.push_back(GaitClip("Sprint", sprint, 0.56f, {0, 0, 6.2f}));
  c.push_back(GaitClip("WalkBack", walk, 1.2f, {0, 0, -1.1f}, -1));
  c.push_back(GaitClip("StrafeLeft", strafe, 1.0f, {-1.2f, 0, 0}));
  // Left is negative x. The right strafe uses the same gait with the phase reversed.
  c.push_back(GaitClip("StrafeRight", strafe, 1.0f, {1.2f, 0, 0}, -1));
  {
    Pose a = Crouch(), b = Crouch();
    b.angles["Chest"].x += 2;
    b.hips.y -= 0.01f;
    c.push_back(Loop("CrouchIdle", 2.0f, {{0, a}, {1.0f, b}}));
  }
  {
    ClipSpec cw = GaitClip("CrouchWalk", crouchWalk, 1.3f, {0, 0, 0.9f});
    // The gait only supplies the legs, hips and trunk here; head and arms are held in the Crouch
    // pose. The fixed foot pitch cancels the crouch's base angles: -72 + 110 - 38 = 0.
    for (auto& [t, p] : cw.keys) {
      const Pose crouch = Crouch();
      for (const char* s : {"Head", "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm"}) p.angles[s] = crouch.angles.at(s);
      for (const char* s : {"LeftFoot", "RightFoot"}) p.angles[s].x = -38;
    }
    c.push_back(cw);
  }
  {
    Pose prep = Crouch();
    prep.Hips(0, -0.16f, 0);
    for (const char* s : {"LeftUpperLeg", "RightUpperLeg"}) prep.angles[s].x = -34;
    for (const char* s : {"LeftLowerLeg", "RightLowerLeg"}) prep.angles[s].x = 60;
    for (const char* s : {"LeftFoot", "RightFoot"}) prep.angles[s].x = -26;
    prep.R("LeftUpperArm", 40, 0, 70).R("RightUpperArm", 40, 0, -70);
    Pose push = Stand();
    push.R("LeftUpperArm", -120, 0, 60).R("RightUpperArm", -120, 0, -60).R("LeftFoot", 30).R("RightFoot", 30);
    push.Hips(0, 0.04f, 0);
    Pose tuck = Stand();
    tuck.R("LeftUpperLeg", -55).R("LeftLowerLeg", 85).R("RightUpperLeg", -35).R("RightLowerLeg", 70);
    tuck.R("LeftUpperArm", -70, 0, 40).R("RightUpperArm", -70, 0, -40).R("LeftLowerArm", 0, 40).R("RightLowerArm", 0, -40);
    tuck.R("Spine", 8);
    // Ends in the tuck and not in Stand, so the last frame is still airborne.
    c.push_back(Once("Jump", 0.6f, {{0, Stand()}, {0.12f, prep}, {0.24f, push}, {0.45f, tuck}, {0.6f, tuck}}));
  }
  {
    Pose a = Stand(), b;
    a.R("LeftUpperArm", -30, 0, 30).R("RightUpperArm", -20, 0, -36).R("LeftLowerArm", 0, 30).R("RightLowerArm", 0, -30);
    a.R("LeftUpperLeg", -30).R("LeftLowerLeg", 40).R("RightUpperLeg", -10).R("RightLowerLeg", 30).R("Spine", 6).R("Head", -10);
    // The mirrored pose sits at exactly half the length, so the two halves of the loop are mirror
    // images.
    b = Mirror(a);
    c.push_back(Loop("Fall", 0.9f, {{0, a}, {0.45f, b}}));
  }
  {
    Pose hit = Crouch();
    hit.Hips(0, -0.26f, 0.02f);
    for (const char* s : {"LeftUpperLeg", "RightUpperLeg"}) hit.angles[s].x = -50;
    for (const char* s : {"LeftLowerLeg", "RightLowerLeg"}) hit.angles[s].x = 88;
    for (const char* s : {"LeftFoot", "RightFoot"}) hit.angles[s].x = -38;
    hit.R("Spine", 24).R("LeftUpperArm", -40, 0, 55).R("RightUpperArm", -40, 0, -55);
    // Starts already bent, at full impact, with no lead-in of its own; the repeated key holds the
    // pose until 0.18.
    c.push_back(Once("Land", 0.5f, {{0, hit}, {0.18f, hit}, {0.5f, Stand()}}));
  }
  {
    Pose dive = Crouch();
    dive.R("LeftUpperArm", -100, 0, 50).R("RightUpperArm", -100, 0, -50).R("Spine", 40).R("Head", 30);
    Pose ball = Crouch();
    ball.Hips(0, -0.62f, 0);
    for (const char* s : {"LeftUpperLeg", "RightUpperLeg"}) ball.angles[s].x = -120;
    for (const char* s : {"LeftLowerLeg", "RightLowerLeg"}) ball.angles[s].x = 140;
    ball.R("Spine", 40).R("Chest", 20).R("Head", 40).R("LeftUpperArm", -90, 0, 40).R("RightUpperArm", -90, 0, -40);
    ball.R("LeftLowerArm", 0, 100).R("RightLowerArm", 0, -100);
    // The hips pitch counts on through 120 and 240 to 360. Angles are interpolated as plain
    // numbers, so this makes one full forward turn.
    Pose b1 = ball, b2 = ball, b3 = ball;
    b1.R("Hips", 120).Root(0, 0, 0.9f);
    b2.R("Hips", 240).Root(0, 0, 1.5f);
    b3.R("Hips", 360).Root(0, 0, 2.0f);
    dive.Root(0, 0, 0.3f);
    Pose up = Crouch();
    // The hips stay at 360 to the end. Going back to 0 would look the same when still, but the
    // sampler would unwind the whole turn on the way.
    up.R("Hips", 360).Root(0, 0, 2.4f);
    Pose end = Stand();
    end.R("Hips", 360).Root(0, 0, 2.6f);
    c.push_back(Once("Roll", 1.0f, {{0, Stand()}, {0.12f, dive}, {0.32f, b1}, {0.5f, b2}, {0.66f, b3}, {0.8f, up}, {1.0f, end}},
                     {{0.02f, "roll"}, {0.85f, "rollout"}}));
  }
  {
    Pose jab = Guard();
    jab.R("LeftUpperArm", -86, 14, 70).R("LeftLowerArm", 0, 6).R("Spine", 8, 14).R("Chest", 4, 12).R("Head", -8, -6);
    Pose cross = Guard();
    cross.R("RightUpperArm", -88, -16, -72).R("RightLowerArm", 0, -6).R("Spine", 8, -24).R("Chest", 4, -18).R("Head", -8, 20);
    cross.R("RightFoot", -40).R("RightUpperLeg", 14, 0, -4);
    Pose low = Guard();
    low.Hips(0, -0.1f, 0);
    low.R("LeftUpperArm", -10, 0, 60).R("LeftLowerArm", 0, 100).R("Spine", 16, 10);
    for (const char* s : {"LeftUpperLeg", "RightUpperLeg"}) low.angles[s].x -= 18;
    for (const char* s : {"LeftLowerLeg", "RightLowerLeg"}) low.angles[s].x += 30;
    Pose upper = Guard();
    upper.Hips(0, 0.01f, 0);
    upper.R("LeftUpperArm", -100, 0, 55).R("LeftLowerArm", 0, 80).R("Spine", -6, 16).R("Chest", -6, 10).R("Head", -12);
    // The event time matches the key where the arm is fully out, so changing one means changing
    // the other.
    c.push_back(Once("PunchJab", 0.55f, {{0, Guard()}, {0.14f, jab}, {0.26f, jab}, {0.55f, Guard()}}, {{0.14f, "Lpunch"}}));
    c.push_back(Once("PunchCross", 0.6f, {{0, Guard()}, {0.16f, cross}, {0.3f, cross}, {0.6f, Guard()}}, {{0.16f, "Rpunch"}}));
    c.push_back(Once("PunchUppercut", 0.7f, {{0, Guard()}, {0.15f, low}, {0.3f, upper}, {0.42f, upper}, {0.7f, Guard()}},
                     {{0.28f, "uppunch"}}));
  }
  {
    Pose hit = Stand();
    hit.R("Spine", -14, 8).R("Chest", -8).R("Head", -26, 10).R("LeftUpperArm", -30, 0, 50).R("RightUpperArm", -20, 0, -60);
    hit.R("LeftLowerArm", 0, 60).R("RightLowerArm", 0, -40).Root(0, 0, -0.15f);
    Pose end = Stand();
    // The root stays moved back at the end, so the hit pushes the character by 0.2 through root
    // motion.
    end.Root(0, 0, -0.2f);
    c.push_back(Once("Hit", 0.5f, {{0, Stand()}, {0.1f, hit}, {0.5f, end}}));
  }
  {
    Pose buckle = Stand();
    buckle.Hips(0, -0.3f, -0.05f);
    buckle.R("Hips", -20).R("Spine", -10).R("Head", -20).R("LeftUpperLeg", -40).R("LeftLowerLeg", 70).R("RightUpperLeg", -30);
    buckle.R("RightLowerLeg", 80).R("LeftUpperArm", -40, 0, 30).R("RightUpperArm", -50, 0, -30);
    Pose sit = LyingOnBack();
    sit.Hips(0, -0.7f, -0.2f);
    sit.R("Hips", -60).R("LeftUpperLeg", -40).R("LeftLowerLeg", 40).R("RightUpperLeg", -30).R("RightLowerLeg", 30);
    Pose down = LyingOnBack();
    down.Hips(0, -0.85f, -0.45f);
    c.push_back(Once("Die", 1.4f, {{0, Stand()}, {0.3f, buckle}, {0.7f, sit}, {1.0f, down}, {1.4f, down}}));
  }
  {
    Pose lie = LyingOnBack();
    Pose sit = lie;
    sit.Hips(0, -0.78f, 0);
    sit.R("Hips", -70).R("Spine", 50).R("Chest", 20).R("Head", 10);
    sit.R("LeftUpperLeg", -60).R("LeftLowerLeg", 120).R("LeftFoot", 0).R("RightUpperLeg", -30).R("RightLowerLeg", 60);
    sit.R("LeftUpperArm", 30, 0, 70).R("RightUpperArm", 30, 0, -70);
    Pose knee = Crouch();
    knee.Hips(0, -0.5f, 0);
    knee.R("Spine", 30).R("RightUpperLeg", -20).R("RightLowerLeg", 120).R("RightFoot", 30);
    c.push_back(Once("GetUpFromBack", 2.2f, {{0, lie}, {0.5f, sit}, {1.1f, knee}, {1.6f, Crouch()}, {2.2f, Stand()}}));
    Pose belly = LyingOnBelly();
    Pose push = belly;
    push.Hips(0, -0.7f, 0);
    push.R("Hips", 70).R("LeftUpperArm", -80, 0, 70).R("RightUpperArm", -80, 0, -70).R("LeftLowerArm", 0, 10).R("RightLowerArm", 0, -10);
    push.R("Head", -50);
    Pose kneel = Crouch();
    kneel.Hips(0, -0.55f, 0.1f);
    kneel.R("Hips", 40).R("Spine", 20).R("LeftUpperLeg", -90).R("LeftLowerLeg", 130).R("RightUpperLeg", -40).R("RightLowerLeg", 120);
    kneel.R("LeftUpperArm", -70, 0, 70).R("RightUpperArm", -70, 0, -70);
    c.push_back(Once("GetUpFromBelly", 2.2f, {{0, belly}, {0.5f, push}, {1.1f, kneel}, {1.6f, Crouch()}, {2.2f, Stand()}}));
  }
  {
    Pose a = Breath(0, 0), b = Breath(1, 0);
    // The same weapon arm goes into both keys, so it stays at one angle to the body while the
    // breathing moves the rest.
    for (Pose* p : {&a, &b}) p->R("RightUpperArm", -18, 0, -70).R("RightLowerArm", 0, -45, 0);
    c.push_back(Loop("ArmedIdle", 2.4f, {{0, a}, {1.2f, b}}));
  }
  // The aim function and the kick in degrees from which a weapon's Aim loop and Shoot clip are
  // made.
  struct Weapon {
    const char* name;
    Pose (*aim)();
    float kick;
  };
  for (const Weapon& w : {Weapon{"Pistol", &AimPistol, 10}, Weapon{"Rifle", &AimRifle, 6}, Weapon{"Heavy", &AimHeavy, 14}}) {
    const Pose aim = w.aim();
    Pose sway = aim;
    sway.angles["Chest"].x += 0.8f;
    c.push_back(Loop(std::string("Aim") + w.name, 2.0f, {{0, aim}, {1.0f, sway}}));
    // Begins and ends on the exact aim pose that the Aim loop starts from, so the two join without
    // a jump. The kick is negated because negative pitch raises the arms.
    c.push_back(Once(std::string("Shoot") + w.name, 0.3f, {{0, aim}, {0.05f, Recoil(aim, -w.kick)}, {0.3f, aim}}));
  }
  {
    const Pose aim = AimRifle();
    Pose magazine = aim;
    magazine.R("LeftUpperArm", 10, 0, 70).R("LeftLowerArm", 0, 60).R("Head", 20, -10);
    Pose insert = aim;
    insert.R("LeftUpperArm", -40, 20, 70).R("LeftLowerArm", 0, 90).R("Head", 16, -16);
    c.push_back(Once("Reload", 1.6f, {{0, aim}, {0.35f, magazine}, {0.7f, magazine}, {1.1f, insert}, {1.3f, insert}, {1.6f, aim}},
                     {{1.3f, "reload"}}));
    Pose pull = aim;
    pull.R("RightUpperArm", -10, 0, -62).R("RightLowerArm", 0, -80).R("Head", 10, -20);
    c.push_back(Once("PullBolt", 0.9f, {{0, aim}, {0.3f, pull}, {0.5f, pull}, {0.9f, aim}}, {{0.4f, "bulletcasing"}}));
  }
  {
    const Pose seat = Seated();
    c.push_back(Loop("Driving", 3.0f, {{0, DriveArms(seat, 0)}, {1.0f, DriveArms(seat, 6)}, {2.0f, DriveArms(seat, -5)}}));
    c.push_back(Loop("Motorbike", 2.0f, {{0, RideBike(0, true)}, {1.0f, RideBike(2, true)}}));
    c.push_back(Loop("MotorbikeLeanLeft", 2.0f, {{0, RideBike(18, true)}, {1.0f, RideBike(20, true)}}));
    c.push_back(Loop("MotorbikeLeanRight", 2.0f, {{0, RideBike(-18, true)}, {1.0f, RideBike(-20, true)}}));
    for (const auto& [name, lean] : {std::pair<const char*, float>{"Bicycle", 0.f}, {"BicycleLeanLeft", 14.f},
                                     {"BicycleLeanRight", -14.f}}) {
      // The loop starts without keys and gets them just below; sampling it before that would read
      // from an empty list. Its length is 1, so the key time and the pedal phase are the same
      // number.
      ClipSpec bike = Loop(name, 1.0f, {});
      for (int k = 0; k < 8; ++k) bike.keys.emplace_back(static_cast<float>(k) / 8.f, Pedal(lean, static_cast<float>(k) / 8.f));
      c.push_back(bike);
    }
    Pose pilot = seat;
    pilot.R("RightUpperArm", -40, 0, -70).R("RightLowerArm", 0, -70).R("LeftUpperArm", -30, 0, 72).R("LeftLowerArm", 0, 60);
    pilot.R("Head", 2);
    Pose pilot2 = pilot;
    pilot2.R("Head", 0, 8);
    c.push_back(Loop("Pilot", 3.0f, {{0, pilot}, {1.5f, pilot2}}));
    Pose hover = Stand();
    hover.R("LeftUpperLeg", -14).R("LeftLowerLeg", 26).R("RightUpperLeg", -6).R("RightLowerLeg", 20).R("LeftFoot", 24).R("RightFoot", 24);
    hover.R("LeftUpperArm", -40, 10, 66).R("RightUpperArm", -40, -10, -66).R("LeftLowerArm", 0, 70).R("RightLowerArm", 0, -70);
    Pose hover2 = hover;
    hover2.Hips(0, 0.025f, 0);
    hover2.R("LeftUpperLeg", -8).R("RightUpperLeg", -12);
    c.push_back(Loop("JetpackHover", 1.6f, {{0, hover}, {0.8f, hover2}}));
    Pose hang = Stand();
    // A negative roll on the left arm, against 74 when hanging, puts the hands above the
    // shoulders.
    hang.R("LeftUpperArm", 0, 0, -62).R("RightUpperArm", 0, 0, 62).R("LeftLowerArm", 0, 0, -20).R("RightLowerArm", 0, 0, 20);
    hang.R("LeftUpperLeg", -20).R("LeftLowerLeg", 24).R("RightUpperLeg", -12).R("RightLowerLeg", 20).R("LeftFoot", 30).R("RightFoot", 30);
    hang.R("Head", -6);
    Pose hang2 = hang;
    hang2.R("LeftUpperLeg", -12).R("RightUpperLeg", -20).R("Spine", 0, 0, 3);
    c.push_back(Loop("ParachuteHang", 2.4f, {{0, hang}, {1.2f, hang2}}));
  }
  {
    Pose a = Breath(0, -0.01f), b = Breath(1, 0.01f), d = Breath(0.5f, 0.f);
    a.R("Head", 0, -25);
    b.R("Head", 4, 10);
    d.R("Head", -2, 30);
    for (Pose* p : {&a, &b, &d}) p->R("LeftLowerArm", 0, 30).R("RightLowerArm", 0, -30);
    c.push_back(Loop("PedestrianIdle", 5.0f, {{0, a}, {1.8f, b}, {3.4f, d}}));
    c.push_back(GaitClip("PedestrianWalk", pedestrian, 1.15f, {0, 0, 1.3f}));
    c.push_back(GaitClip("PedestrianRun", pedestrianRun, 0.72f, {0, 0, 3.4f}));
    ClipSpec left = GaitClip("TurnLeft", stepInPlace, 1.0f, {0, 0, 0});
    // Degrees a second, negative to the left. With no velocity the steps are on the spot, and one
    // loop turns the character by 100 degrees.
    left.yawRate = -100;
    ClipSpec right = GaitClip("TurnRight", stepInPlace, 1.0f, {0, 0, 0});
    right.yawRate = 100;
    c.push_back(left);
    c.push_back(right);
    Pose plant = GaitPose(pedestrian, 0, 1);
    plant.R("Spine", 4, 0, 8).R("Head", 0, -30);
    Pose turned = GaitPose(pedestrian, 0.5f, 1);
    turned.Root(0, 0, 0.35f, -90);
    Pose plantEnd = GaitPose(pedestrian, 0.75f, 1);
    // After the turn of -90 degrees forward points along negative x, so the last step goes that
    // way. The keyed yaw runs 0, -45, -90 over the clip.
    plantEnd.Root(-0.4f, 0, 0.45f, -90);
    Pose mid = plant;
    mid.Root(0, 0, 0.25f, -45);
    c.push_back(Once("PlantNTurnLeft", 0.9f, {{0, GaitPose(pedestrian, 0.875f, 1)}, {0.25f, plant}, {0.45f, mid}, {0.7f, turned}, {0.9f, plantEnd}}));
    // Has to follow directly after PlantNTurnLeft is added, as it copies the last clip. Mirror
    // also flips the root's x and yaw, which makes the turn +90.
    ClipSpec mirrored = c.back();
    mirrored.name = "PlantNTurnRight";
    for (auto& [t, p] : mirrored.keys) p = Mirror(p);
    c.push_back(mirrored);
    ClipSpec panic = GaitClip("PanicRun", pedestrianRun, 0.62f, {0, 0, 4.6f});
    for (auto& [t, p] : panic.keys) {
      // One full wave per loop; the 0.62 has to equal the clip length above, or the arms jump at
      // the seam.
      const float wave = std::sin(t / 0.62f * 2 * kPi);
      p.R("LeftUpperArm", -30 + wave * 30, 0, -10).R("RightUpperArm", -30 - wave * 30, 0, 10);
      p.R("LeftLowerArm", 0, 60).R("RightLowerArm", 0, -60).R("Head", 10 + 6 * wave, 0);
      p.angles["Spine"].x += 6;
    }
    c.push_back(panic);
    Pose stance = AimPistol();
    stance.R("LeftUpperLeg", -10, 0, 10).R("RightUpperLeg", 8, 0, -10).R("Spine", 4, 10).Hips(0, -0.04f, 0);
    for (const char* s : {"LeftLowerLeg", "RightLowerLeg"}) stance.angles[s].x = 18;
    Pose sway = stance;
    sway.angles["Chest"].x += 1;
    c.push_back(Loop("PoliceAim", 2.0f, {{0, stance}, {1.0f, sway}}));
    // A loop, unlike the other shooting clips: the recoil repeats every half second, and the time
    // after 0.25 rests in the stance.
    c.push_back(Loop("PoliceShoot", 0.5f, {{0, stance}, {0.06f, Recoil(stance, -10)}, {0.25f, stance}}));
  }
  return c;
}

}  // namespace

const std::vector<ClipSpec>& Clips() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static const std::vector<ClipSpec> clips = Build();
  return clips;
}

std::string ClipAsset(const std::string& name) { return "Characters/Clips/" + name; }

nlohmann::json ClipJson(const ClipSpec& clip) {
  const Sampler s{clip};
  // At least one frame, so the divisions below never meet zero and there are always two times. The
  // walk's 1.1 seconds give 33 frames and, with both ends counted, 34 keys.
  const int frames = std::max(1, static_cast<int>(std::lround(clip.length * kRate)));
  std::vector<float> times;
  for (int f = 0; f <= frames; ++f) times.push_back(clip.length * static_cast<float>(f) / static_cast<float>(frames));

  nlohmann::json tracks = nlohmann::json::array();
  for (const std::string& bone : BonesOf(clip)) {
    const int index = BoneIndex(bone);
    // A name the skeleton does not know is dropped without a message, so a misspelt bone in a pose
    // simply does not move.
    if (index < 0) continue;
    nlohmann::json rotations = nlohmann::json::array(), positions = nlohmann::json::array();
    for (float t : times) {
      // A looping clip's last key is its first, so the loop closes without a seam.
      const float at = clip.loop && t >= clip.length ? 0.f : t;
      // The angles are interpolated first and turned into a quaternion afterwards; that is what
      // lets the roll pass 180 degrees.
      const glm::vec3 e(s.At(at, [&](const Pose& p) { return p.angles.at(bone).x; }),
                        s.At(at, [&](const Pose& p) { return p.angles.at(bone).y; }),
                        s.At(at, [&](const Pose& p) { return p.angles.at(bone).z; }));
      rotations.push_back(Quat(Euler(e)));
      // Only the hips move within the skeleton. The pose's offset is added to the bone's rest
      // offset, because the track holds the full local position.
      if (bone == "Hips") {
        const glm::vec3 offset(s.At(at, [](const Pose& p) { return p.hips.x; }), s.At(at, [](const Pose& p) { return p.hips.y; }),
                               s.At(at, [](const Pose& p) { return p.hips.z; }));
        positions.push_back(V3(Skeleton()[static_cast<size_t>(index)].offset + offset));
      }
    }
    nlohmann::json track = {{"path", BonePath(index)}, {"times", times}, {"rotations", rotations}};
    if (!positions.empty()) track["positions"] = positions;
    tracks.push_back(track);
  }

  // Root motion: the keyed moves plus a loop's steady speed.
  bool moves = glm::length(clip.velocity) > 0 || clip.yawRate != 0;
  // A clip that stays in place gets no root track at all.
  for (const auto& [t, p] : clip.keys) moves = moves || glm::length(p.root) > 0 || p.rootYaw != 0;
  if (moves) {
    nlohmann::json positions = nlohmann::json::array(), rotations = nlohmann::json::array();
    for (float t : times) {
      // Here t is not wrapped to 0 at the end of a loop as it is for the bones: the last key has
      // to hold the whole distance and turn of one round, 1.1 * 1.45 = 1.595 for the walk. Keyed
      // root moves count only for clips that do not loop.
      const float yaw = (clip.loop ? 0.f : s.At(t, [](const Pose& p) { return p.rootYaw; })) + clip.yawRate * t;
      glm::vec3 keyed(0.f);
      if (!clip.loop)
        keyed = {s.At(t, [](const Pose& p) { return p.root.x; }), s.At(t, [](const Pose& p) { return p.root.y; }),
                 s.At(t, [](const Pose& p) { return p.root.z; })};
      // A turning loop walks along its arc: integrate the speed along the heading.
      glm::vec3 travelled(0.f);
      const int steps = 16;
      for (int k = 0; k < steps; ++k) {
        // Takes the heading at the middle of each of the 16 steps. Without a yaw rate the sum is
        // simply the velocity times t.
        const float tk = t * (static_cast<float>(k) + 0.5f) / steps;
        travelled += Euler({0, clip.yawRate * tk, 0}) * clip.velocity * (t / steps);
      }
      positions.push_back(V3(keyed + travelled));
      rotations.push_back(Quat(Euler({0, yaw, 0})));
    }
    tracks.push_back({{"path", ""}, {"times", times}, {"positions", positions}, {"rotations", rotations}});
  }

  nlohmann::json curves = nlohmann::json::array();
  if (clip.footCurves) {
    for (const char* side : {"Left", "Right"}) {
      std::vector<float> heights;
      for (float t : times) heights.push_back(FootPosition(clip, s, clip.loop && t >= clip.length ? 0.f : t, side).y);
      // Heights are stored above the foot's lowest point in the clip, so each curve touches zero
      // whatever the rest height of the ankle.
      const float lowest = *std::min_element(heights.begin(), heights.end());
      nlohmann::json keys = nlohmann::json::array();
      for (size_t i = 0; i < times.size(); ++i) {
        // The slope comes from the keys on both sides, and at the two ends from the one neighbour
        // there is. Using it for both tangents keeps the curve smooth through each key.
        const size_t a = i == 0 ? 0 : i - 1, b = std::min(i + 1, times.size() - 1);
        const float slope = times[b] > times[a] ? (heights[b] - heights[a]) / (times[b] - times[a]) : 0.f;
        keys.push_back({{"time", times[i]}, {"value", heights[i] - lowest}, {"inTangent", slope}, {"outTangent", slope}});
      }
      curves.push_back({{"parameter", std::string(side) + "FootHeight"}, {"curve", {{"keys", keys}}}});
    }
  }
  nlohmann::json events = nlohmann::json::array();
  for (const ClipEvent& e : clip.events) events.push_back({{"time", e.time}, {"function", e.function}});
  return {{"type", "AnimationClip"},
          {"fields",
           {{"length", clip.length},
            {"wrapMode", clip.loop ? 1 : 0},
            {"tracks", tracks},
            {"curves", curves},
            {"events", events}}}};
}

}  // namespace chargen
