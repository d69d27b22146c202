/*
 * Builds low-poly skinned characters out of tubes, ellipsoids and boxes placed at the skeleton's
 * rest positions. BuildBody makes the whole figure for one Look, and BuildOutfit makes one garment
 * or feature as a separate mesh that wraps the same shapes slightly larger. Both create an empty
 * SkinnedMesh, let a MeshBuilder fill it through the helpers here, and return it. Body and outfit
 * are tied together only by matching numbers, so a radius or offset changed in one usually has to
 * change in the other. In this space x runs across the body, with left negative, y is up and the
 * face looks along +z.
 */
#include "tools/chargen/Body.h"

#include "tools/chargen/Skeleton.h"

namespace chargen {
namespace {

// Takes 0xRRGGBB and scales each byte to 0..1 with alpha 1, so 0xc68e6a becomes about (0.78, 0.56,
// 0.42, 1).
glm::vec4 Rgb(int hex) {
  return {static_cast<float>((hex >> 16) & 255) / 255.f, static_cast<float>((hex >> 8) & 255) / 255.f,
          static_cast<float>(hex & 255) / 255.f, 1.f};
}

glm::vec3 At(const char* bone) { return RestPosition(BoneIndex(bone)); }
int B(const char* bone) { return BoneIndex(bone); }

constexpr glm::vec3 kX{1, 0, 0}, kZ{0, 0, 1};

// A limb or trunk segment of `bone` from its joint to `to`, blended into its parent near
// the joint so the skin bends there instead of tearing.
void Segment(MeshBuilder& m, const char* bone, glm::vec3 from, glm::vec3 to, glm::vec2 ra, glm::vec2 rb,
             glm::vec3 side, glm::vec4 color, bool blend = true) {
  // The index goes straight into Skeleton() below, so `bone` has to be a name the skeleton has.
  const int b = B(bone);
  const int parent = Skeleton()[static_cast<size_t>(b)].parent;
  // A bone without a parent has nothing to blend with and is bound rigidly, whatever `blend` says.
  const auto weigh = blend && parent >= 0 ? MeshBuilder::Blend(parent, b, from, to, 0.25f) : MeshBuilder::Rigid(b);
  m.Tube(from, to, ra, rb, side, 8, color, weigh);
}

// Every piece is bound to the Head bone alone, so the face never deforms. Offsets are taken from
// the skull's centre `c`, which BuildOutfit repeats as headCentre; move one and hair, hat, beard
// and mask no longer fit.
void Head(MeshBuilder& m, const Look& look) {
  const int head = B("Head");
  const auto rigid = MeshBuilder::Rigid(head);
  const glm::vec3 c = At("Head") + glm::vec3(0, 0.10f, 0.01f);
  m.Ellipsoid(c, {0.092f, 0.118f, 0.105f}, 10, 8, look.skin, rigid);
  // Jaw and chin, a little narrower than the skull.
  m.Box(c + glm::vec3(0, -0.075f, 0.035f), {0.06f, 0.035f, 0.055f}, look.skin, rigid);
  const glm::vec4 dark = Rgb(0x1c1410), white = Rgb(0xf2efe8), lips = look.skin * glm::vec4(0.78f, 0.55f, 0.52f, 1.f);
  for (float s : {-1.f, 1.f}) {
    m.Box(c + glm::vec3(s * 0.034f, 0.012f, 0.094f), {0.017f, 0.010f, 0.006f}, white, rigid);
    // The pupil's centre lies 0.005 further forward than the white's, which keeps it from being
    // buried in it.
    m.Box(c + glm::vec3(s * 0.034f, 0.012f, 0.099f), {0.008f, 0.008f, 0.004f}, dark, rigid);
    // Brows are hair darkened by a fifth; the weights 0.8 and 0.2 add up to 1, so alpha stays 1
    // too.
    m.Box(c + glm::vec3(s * 0.036f, 0.036f, 0.097f), {0.022f, 0.005f, 0.006f}, look.hair * 0.8f + dark * 0.2f,
          rigid);
    m.Box(c + glm::vec3(s * 0.093f, 0.0f, 0.0f), {0.010f, 0.025f, 0.016f}, look.skin * 0.93f, rigid);
  }
  m.Box(c + glm::vec3(0, -0.012f, 0.107f), {0.012f, 0.022f, 0.016f}, look.skin * 0.95f, rigid);
  m.Box(c + glm::vec3(0, -0.055f, 0.097f), {0.026f, 0.006f, 0.006f}, lips, rigid);
}

// Any `side` other than "Left" counts as right. The arms are stretched out sideways in the rest
// pose, so palm and fingers step outwards from the wrist along x, mirrored by `s`, while the thumb
// points forward. Girth plays no part in the size.
void Hand(MeshBuilder& m, const char* side, const glm::vec4& color) {
  const float s = std::string(side) == "Left" ? -1.f : 1.f;
  const int hand = B((std::string(side) + "Hand").c_str());
  const auto rigid = MeshBuilder::Rigid(hand);
  const glm::vec3 w = At((std::string(side) + "Hand").c_str());
  m.Box(w + glm::vec3(s * 0.05f, 0, 0), {0.05f, 0.018f, 0.042f}, color, rigid);        // palm
  m.Box(w + glm::vec3(s * 0.125f, -0.004f, 0), {0.028f, 0.014f, 0.038f}, color, rigid);  // fingers
  m.Box(w + glm::vec3(s * 0.04f, -0.01f, 0.05f), {0.022f, 0.012f, 0.013f}, color, rigid);  // thumb
}

// `grow` is added to all three box dimensions: the body passes 0, and the Shoes outfit 0.012 so
// that it encloses the foot already there.
void Foot(MeshBuilder& m, const char* side, const glm::vec4& color, float grow) {
  const int foot = B((std::string(side) + "Foot").c_str());
  const glm::vec3 a = At((std::string(side) + "Foot").c_str());
  m.Box(a + glm::vec3(0, -0.045f, 0.06f), glm::vec3(0.05f, 0.038f, 0.125f) + glm::vec3(grow), color,
        MeshBuilder::Rigid(foot));
}

}  // namespace

// Each name here has a branch of the same spelling in BuildOutfit; a new slot needs both.
const std::vector<std::string>& OutfitSlots() {
  static const std::vector<std::string> slots = {"Jacket", "Pants", "Shoes", "Hair", "Beard",
                                                 "Hat",    "Mask",  "Glove", "Tattoo"};
  return slots;
}

// Entries are filled by position in the order of Look's members. Neighbouring floats and colours
// share a type, so reordering those members would swap values without a compile error. The closing
// list holds slot names spelt as in OutfitSlots.
const std::vector<Look>& Looks() {
  static const std::vector<Look> looks = {
      {"Humanoid0", 1.00f, 1.00f, Rgb(0xc68e6a), Rgb(0x2f5fa8), Rgb(0x2b2f3a), Rgb(0x3a2a1e), Rgb(0x2a1c12), false,
       {"Hair"}},
      {"Humanoid1", 0.92f, 0.97f, Rgb(0xe8c0a0), Rgb(0xb03a2e), Rgb(0x4b5a6a), Rgb(0xe0e0e0), Rgb(0xc49a50), true,
       {"Hair"}},
      {"Humanoid2", 1.18f, 1.03f, Rgb(0x8d5a3c), Rgb(0x3d7a3a), Rgb(0x5a4632), Rgb(0x222222), Rgb(0x111111), false,
       {"Beard", "Hat"}},
      {"Humanoid3", 1.05f, 1.05f, Rgb(0xd9a884), Rgb(0xd8d2c4), Rgb(0x1f2a44), Rgb(0x101010), Rgb(0x5a3a22), true,
       {"Hair", "Jacket"}},
      {"Humanoid4", 0.96f, 0.95f, Rgb(0x6e4630), Rgb(0xe0a030), Rgb(0x303030), Rgb(0x8a2a2a), Rgb(0x141010), false,
       {"Hair", "Tattoo"}},
      {"Humanoid5", 1.10f, 1.01f, Rgb(0xf0cfb4), Rgb(0x222c38), Rgb(0x222c38), Rgb(0x0c0c0c), Rgb(0x7a7a7a), true,
       {"Hat", "Glove"}},
  };
  return looks;
}

// Girth scales thickness only; joints stay at their rest positions, so every look fits the same
// skeleton.
SkinnedMesh BuildBody(const Look& look) {
  SkinnedMesh out;
  MeshBuilder m(out);
  const float g = look.girth;
  const glm::vec4 sleeve = look.longSleeves ? look.shirt : look.skin;

  // Trunk: pelvis, belly, chest and shoulders, wider at the top.
  Segment(m, "Hips", At("Hips") + glm::vec3(0, -0.09f, 0), At("Spine"), {0.150f * g, 0.100f * g},
          {0.140f * g, 0.095f * g}, kX, look.trousers, false);
  // Each trunk piece starts with the radii the one below ended with (0.140, then 0.145, then
  // 0.165), which keeps the outline free of steps.
  Segment(m, "Spine", At("Spine"), At("Chest"), {0.140f * g, 0.095f * g}, {0.145f * g, 0.098f * g}, kX, look.shirt);
  Segment(m, "Chest", At("Chest"), At("UpperChest"), {0.145f * g, 0.098f * g}, {0.165f * g, 0.105f * g}, kX, look.shirt);
  Segment(m, "UpperChest", At("UpperChest"), At("Neck") + glm::vec3(0, -0.015f, 0), {0.165f * g, 0.105f * g},
          {0.115f * g, 0.075f * g}, kX, look.shirt);
  // Starts 0.005 below the chest's end and finishes inside the skull, whose underside is 0.018
  // below the Head joint, so no gap shows at either end. The neck ignores girth, as the head does.
  Segment(m, "Neck", At("Neck") + glm::vec3(0, -0.02f, 0), At("Head") + glm::vec3(0, 0.03f, 0), {0.045f, 0.048f},
          {0.042f, 0.045f}, kX, look.skin);
  Head(m, look);

  for (const char* side : {"Left", "Right"}) {
    const std::string l(side);
    const auto at = [&](const char* part) { return At((l + part).c_str()); };
    // The shoulder: from the top of the trunk out to the arm's joint, rounded there.
    const glm::vec3 top = At("UpperChest") + glm::vec3(0, 0.085f, 0);
    // Calls Tube directly because the weights run from UpperChest to UpperArm, a pair named here
    // instead of taken from the bone's parent. The side vector is y, since x would lie nearly
    // along the arm; the trunk and legs run vertically and use kX.
    m.Tube(glm::vec3(at("Shoulder").x * 0.5f, top.y, 0), at("UpperArm"), glm::vec2(0.055f, 0.06f) * g,
           glm::vec2(0.05f, 0.052f) * g, glm::vec3(0, 1, 0), 8, look.shirt,
           MeshBuilder::Blend(B("UpperChest"), B((l + "UpperArm").c_str()), glm::vec3(at("Shoulder").x * 0.5f, top.y, 0),
                              at("UpperArm"), 0.9f));
    m.Ellipsoid(at("UpperArm"), glm::vec3(0.05f, 0.052f, 0.052f) * g, 8, 5, look.shirt,
                MeshBuilder::Rigid(B((l + "UpperArm").c_str())));
    Segment(m, (l + "UpperArm").c_str(), at("UpperArm"), at("LowerArm"), glm::vec2(0.052f, 0.056f) * g,
            glm::vec2(0.042f, 0.045f) * g, glm::vec3(0, 1, 0), look.shirt);
    // The wrist radii leave out girth because the hand has a fixed size: at girth 1.2 the elbow
    // grows from 0.042 to 0.050 but the wrist stays 0.030. The ankle below does the same.
    Segment(m, (l + "LowerArm").c_str(), at("LowerArm"), at("Hand"), glm::vec2(0.042f, 0.045f) * g,
            glm::vec2(0.030f, 0.034f), glm::vec3(0, 1, 0), sleeve);
    Hand(m, side, look.skin);
    Segment(m, (l + "UpperLeg").c_str(), at("UpperLeg") + glm::vec3(0, 0.03f, 0), at("LowerLeg"),
            glm::vec2(0.085f, 0.090f) * g, glm::vec2(0.058f, 0.062f) * g, kX, look.trousers);
    Segment(m, (l + "LowerLeg").c_str(), at("LowerLeg"), at("Foot"), glm::vec2(0.058f, 0.062f) * g,
            glm::vec2(0.040f, 0.042f), kX, look.trousers);
    Foot(m, side, look.shoes, 0.f);
  }
  return out;
}

// A slot name that matches no branch yields an empty mesh.
SkinnedMesh BuildOutfit(const std::string& slot, const Look& look) {
  SkinnedMesh out;
  MeshBuilder m(out);
  const float g = look.girth;
  const glm::vec3 headCentre = At("Head") + glm::vec3(0, 0.10f, 0.01f);
  const auto head = MeshBuilder::Rigid(B("Head"));
  if (slot == "Jacket") {
    // The added alpha of 0.55 completes the 0.45 left from the shirt, giving 1. The trousers,
    // shoes and hat tints balance in the same way.
    const glm::vec4 c = look.shirt * 0.45f + glm::vec4(0.12f, 0.12f, 0.14f, 0.55f);
    // Radii are the body's plus about 0.012, also scaled by girth, so the cloth stays outside the
    // shirt on thin and stout looks alike.
    Segment(m, "Spine", At("Spine") + glm::vec3(0, -0.05f, 0), At("Chest"), {0.152f * g, 0.108f * g},
            {0.157f * g, 0.110f * g}, kX, c);
    Segment(m, "Chest", At("Chest"), At("UpperChest"), {0.157f * g, 0.110f * g}, {0.177f * g, 0.117f * g}, kX, c);
    Segment(m, "UpperChest", At("UpperChest"), At("Neck"), {0.177f * g, 0.117f * g}, {0.120f * g, 0.085f * g}, kX, c);
    for (const char* side : {"Left", "Right"}) {
      const std::string l(side);
      Segment(m, (l + "UpperArm").c_str(), At((l + "UpperArm").c_str()), At((l + "LowerArm").c_str()),
              glm::vec2(0.064f, 0.068f) * g, glm::vec2(0.054f, 0.057f) * g, glm::vec3(0, 1, 0), c);
      Segment(m, (l + "LowerArm").c_str(), At((l + "LowerArm").c_str()), At((l + "Hand").c_str()) - glm::vec3(0.f),
              glm::vec2(0.054f, 0.057f) * g, glm::vec2(0.042f, 0.045f) * g, glm::vec3(0, 1, 0), c);
    }
  } else if (slot == "Pants") {
    const glm::vec4 c = look.trousers * 0.7f + glm::vec4(0.1f, 0.1f, 0.05f, 0.3f);
    Segment(m, "Hips", At("Hips") + glm::vec3(0, -0.10f, 0), At("Spine"), {0.160f * g, 0.110f * g},
            {0.150f * g, 0.105f * g}, kX, c, false);
    for (const char* side : {"Left", "Right"}) {
      const std::string l(side);
      Segment(m, (l + "UpperLeg").c_str(), At((l + "UpperLeg").c_str()) + glm::vec3(0, 0.03f, 0),
              At((l + "LowerLeg").c_str()), glm::vec2(0.095f, 0.1f) * g, glm::vec2(0.068f, 0.072f) * g, kX, c);
      Segment(m, (l + "LowerLeg").c_str(), At((l + "LowerLeg").c_str()), At((l + "Foot").c_str()),
              glm::vec2(0.068f, 0.072f) * g, glm::vec2(0.055f, 0.058f), kX, c);
    }
  } else if (slot == "Shoes") {
    for (const char* side : {"Left", "Right"}) Foot(m, side, look.shoes * 0.6f + glm::vec4(0.3f, 0.3f, 0.3f, 0.4f), 0.012f);
  } else if (slot == "Hair") {
    // Wider than the skull but moved back by 0.008, so at the front it reaches 0.104 against the
    // skull's 0.105 and leaves the face showing.
    m.Ellipsoid(headCentre + glm::vec3(0, 0.012f, -0.008f), {0.100f, 0.122f, 0.112f}, 10, 4, look.hair, head, 5, 90);
    m.Box(headCentre + glm::vec3(0, -0.005f, -0.06f), {0.088f, 0.06f, 0.05f}, look.hair, head);
  } else if (slot == "Beard") {
    m.Box(headCentre + glm::vec3(0, -0.085f, 0.055f), {0.066f, 0.04f, 0.05f}, look.hair, head);
    m.Box(headCentre + glm::vec3(0, -0.035f, 0.103f), {0.035f, 0.008f, 0.01f}, look.hair, head);
  } else if (slot == "Hat") {
    const glm::vec4 c = look.shirt * 0.6f + glm::vec4(0.05f, 0.05f, 0.05f, 0.4f);
    // The crown is at least as wide as the hair at its base and ends at 0.15, above the hair's top
    // at 0.134.
    m.Tube(headCentre + glm::vec3(0, 0.05f, 0), headCentre + glm::vec3(0, 0.15f, 0), {0.102f, 0.112f},
           {0.092f, 0.1f}, kX, 10, c, head);
    m.Box(headCentre + glm::vec3(0, 0.055f, 0.12f), {0.085f, 0.006f, 0.05f}, c, head);
  } else if (slot == "Mask") {
    m.Box(headCentre + glm::vec3(0, -0.045f, 0.075f), {0.09f, 0.045f, 0.045f}, glm::vec4(0.1f, 0.1f, 0.1f, 1), head);
  } else if (slot == "Glove") {
    for (const char* side : {"Left", "Right"}) {
      const std::string l(side);
      const float s = l == "Left" ? -1.f : 1.f;
      const glm::vec3 w = At((l + "Hand").c_str());
      const auto rigid = MeshBuilder::Rigid(B((l + "Hand").c_str()));
      const glm::vec4 c(0.12f, 0.1f, 0.09f, 1);
      // The same three offsets as in Hand, with sizes 0.005 to 0.006 larger; change them together
      // or skin pokes through.
      m.Box(w + glm::vec3(s * 0.05f, 0, 0), {0.056f, 0.024f, 0.048f}, c, rigid);
      m.Box(w + glm::vec3(s * 0.125f, -0.004f, 0), {0.033f, 0.019f, 0.043f}, c, rigid);
      m.Box(w + glm::vec3(s * 0.04f, -0.01f, 0.05f), {0.027f, 0.017f, 0.018f}, c, rigid);
    }
  } else if (slot == "Tattoo") {
    // A dark band round the right forearm, just proud of the skin.
    const glm::vec3 a = At("RightLowerArm"), b = At("RightHand");
    // Blending is off because the band starts 35% down the forearm, not at the elbow, where the
    // parent's pull belongs. At girth 1 the skin there is about 0.038 in radius and the band
    // 0.040.
    Segment(m, "RightLowerArm", a + (b - a) * 0.35f, a + (b - a) * 0.6f, glm::vec2(0.040f, 0.043f) * g,
            glm::vec2(0.037f, 0.040f) * g, glm::vec3(0, 1, 0), glm::vec4(0.12f, 0.16f, 0.3f, 1), false);
  }
  return out;
}

}  // namespace chargen
