/*
 * Models the player's clothes, headgear and accessories as skinned meshes around the skeleton's
 * rest pose, then hangs them on a character as nodes that can be switched on and off. Meshes and
 * nodes meet only through asset names: PlayerOutfitMeshes makes a mesh under each name that
 * AddPlayerOutfit refers to, and the variant tables and name helpers keep the two in step.
 * Materials and tattoo pictures are tied together by name in the same way. AddPlayerOutfit needs a
 * character that already has its Outfit pieces, since it gives some of them new meshes.
 */
#include "tools/chargen/PlayerOutfit.h"

#include <array>
#include <cstdint>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "tools/chargen/Body.h"
#include "tools/chargen/Skeleton.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::SceneNode;

constexpr const char* kJacket1 = "Materials/Characters/PlayerJacket1";
constexpr const char* kJacket2 = "Materials/Characters/PlayerJacket2";
constexpr const char* kHair = "Materials/Characters/PlayerHair";
constexpr const char* kBeard = "Materials/Characters/PlayerBeard";
constexpr const char* kSkin = "Materials/Characters/PlayerSkin";
constexpr const char* kTop = "Materials/Characters/PlayerTop";
constexpr const char* kPantsMaterial = "Materials/Characters/PlayerPants";
constexpr const char* kShoesMaterial = "Materials/Characters/PlayerShoes";
// Worn by the accessories, hats and masks. It is not made by AddPlayerOutfitMaterials, and neither
// dressing component is given it to tint.
constexpr const char* kPlain = "Materials/Characters/Body";

// Side directions for the tubes: kX for parts that run up the body or forward, kUp for those that
// run out along the arms, so that the side does not lie along the tube.
constexpr glm::vec3 kX{1, 0, 0}, kUp{0, 1, 0};

// Garments are placed from rest positions, so they follow the skeleton's proportions if those
// change.
glm::vec3 At(const std::string& bone) { return RestPosition(BoneIndex(bone)); }
int B(const std::string& bone) { return BoneIndex(bone); }

// A segment of `bone` from `from` to `to`, blended into its parent near the joint.
void Segment(MeshBuilder& m, const std::string& bone, glm::vec3 from, glm::vec3 to, glm::vec2 ra, glm::vec2 rb,
             glm::vec3 side, glm::vec4 color) {
  const int b = B(bone);
  const int parent = Skeleton()[static_cast<size_t>(b)].parent;
  // A negative parent marks a root bone, which has nothing above it to blend into and so is bound
  // rigidly.
  m.Tube(from, to, ra, rb, side, 8,
         color, parent >= 0 ? MeshBuilder::Blend(parent, b, from, to, 0.25f) : MeshBuilder::Rigid(b));
}

// BuildPlayer makes the character from this same first look, so the girth and skin used here match
// the body under the clothes.
const Look& Player() { return Looks().front(); }

// The trunk of a top, `drop` below the waist, and its sleeves down to `sleeve` of the arm
// (0 none, 1 the upper arm, 2 to the wrist).
SkinnedMesh Top(glm::vec4 c, float drop, int sleeve, float bulk) {
  SkinnedMesh out;
  MeshBuilder m(out);
  // Bulk widens the whole top on the look's girth: at 1.06 a chest radius of 0.157 becomes about
  // 0.166 before girth, enough to sit outside a thinner layer.
  const float g = Player().girth * bulk;
  // The hem follows the hips alone, so a long jacket stays stiff while the legs move. Its 0.165
  // radius is wider than the 0.160 of the seat in Legs, which keeps the top outside the trousers.
  if (drop > 0)
    m.Tube(At("Hips") + glm::vec3(0, -drop, 0), At("Spine"), glm::vec2(0.165f, 0.115f) * g,
           glm::vec2(0.154f, 0.11f) * g, kX, 8, c, MeshBuilder::Rigid(B("Hips")));
  // Starts 0.05 below the spine joint to overlap the hem. Each trunk segment ends with the radii
  // the next begins with, 0.157 and then 0.177, so no step shows between them; change them in
  // pairs.
  Segment(m, "Spine", At("Spine") + glm::vec3(0, -0.05f, 0), At("Chest"), glm::vec2(0.152f, 0.108f) * g,
          glm::vec2(0.157f, 0.110f) * g, kX, c);
  Segment(m, "Chest", At("Chest"), At("UpperChest"), glm::vec2(0.157f, 0.110f) * g, glm::vec2(0.177f, 0.117f) * g, kX,
          c);
  Segment(m, "UpperChest", At("UpperChest"), At("Neck"), glm::vec2(0.177f, 0.117f) * g, glm::vec2(0.120f, 0.085f) * g,
          kX, c);
  for (const std::string side : {"Left", "Right"}) {
    // Over the body's shoulder, from the top of the trunk out to the arm's joint.
    const glm::vec3 top = At("UpperChest") + glm::vec3(0, 0.085f, 0), joint = At(side + "UpperArm");
    // Halfway out to the arm's joint at the height of the trunk's top. The sign of joint.x puts it
    // on the correct side, so one formula serves both shoulders.
    const glm::vec3 inner(joint.x * 0.5f, top.y, 0);
    // The blend is 0.9 here against 0.25 in Segment, spreading the bend over the shoulder instead
    // of creasing it at the joint.
    m.Tube(inner, joint, glm::vec2(0.063f, 0.068f) * g, glm::vec2(0.058f, 0.06f) * g, kUp, 8, c,
           MeshBuilder::Blend(B("UpperChest"), B(side + "UpperArm"), inner, joint, 0.9f));
    // A ball with the radii of the shoulder tube's end closes the joint when the arm turns. It is
    // there even with no sleeve, where it finishes the armhole.
    m.Ellipsoid(joint, glm::vec3(0.058f, 0.06f, 0.06f) * g, 8, 5, c, MeshBuilder::Rigid(B(side + "UpperArm")));
    // Sleeve lengths add up: 2 passes both tests and gets both segments, 1 stops at the elbow, 0
    // gets neither.
    if (sleeve >= 1)
      Segment(m, side + "UpperArm", At(side + "UpperArm"), At(side + "LowerArm"), glm::vec2(0.064f, 0.068f) * g,
              glm::vec2(0.054f, 0.057f) * g, kUp, c);
    if (sleeve >= 2)
      Segment(m, side + "LowerArm", At(side + "LowerArm"), At(side + "Hand"), glm::vec2(0.054f, 0.057f) * g,
              glm::vec2(0.042f, 0.045f) * g, kUp, c);
  }
  return out;
}

// Legs down to `length` of the shin (0 at the knee, 1 the ankle), with the seat.
SkinnedMesh Legs(glm::vec4 c, float length) {
  SkinnedMesh out;
  MeshBuilder m(out);
  const float g = Player().girth;
  // The seat starts 0.10 below the hips and moves with them alone; the thighs reach up into it.
  m.Tube(At("Hips") + glm::vec3(0, -0.10f, 0), At("Spine"), glm::vec2(0.160f, 0.110f) * g,
         glm::vec2(0.150f, 0.105f) * g, kX, 8, c, MeshBuilder::Rigid(B("Hips")));
  for (const std::string side : {"Left", "Right"}) {
    const glm::vec3 knee = At(side + "LowerLeg"), ankle = At(side + "Foot");
    // Begins 0.03 above the hip joint so that the thigh stays tucked under the seat when the leg
    // swings.
    Segment(m, side + "UpperLeg", At(side + "UpperLeg") + glm::vec3(0, 0.03f, 0), knee, glm::vec2(0.095f, 0.1f) * g,
            glm::vec2(0.068f, 0.072f) * g, kX, c);
    // The cut is a point on the line from knee to ankle: 1 ends at the ankle, 0.5 would end
    // halfway down the shin, and 0 adds no shin at all, which makes the second pants shorts.
    if (length > 0)
      Segment(m, side + "LowerLeg", knee, knee + (ankle - knee) * length, glm::vec2(0.068f, 0.072f) * g,
              glm::vec2(0.055f, 0.058f), kX, c);
  }
  return out;
}

// Shoes over the feet: `height` of the shaft above the sole, a toe cap of `toe`.
SkinnedMesh Footwear(glm::vec4 upper, glm::vec4 sole, float height) {
  SkinnedMesh out;
  MeshBuilder m(out);
  for (const std::string side : {"Left", "Right"}) {
    const auto rigid = MeshBuilder::Rigid(B(side + "Foot"));
    const glm::vec3 a = At(side + "Foot");
    // The sole is a little wider and longer than the upper, 0.064 against 0.062 and 0.14 against
    // 0.138, so its rim shows all round.
    m.Box(a + glm::vec3(0, -0.07f, 0.06f), {0.064f, 0.014f, 0.14f}, sole, rigid);
    m.Box(a + glm::vec3(0, -0.038f, 0.06f), {0.062f, 0.032f, 0.138f}, upper, rigid);
    // The shaft is bound to the shin, not the foot, so a boot's leg stays upright as the ankle
    // bends. Height is measured from the foot joint, and the tube starts 0.02 below it to overlap
    // the upper. A height of 0 gives a low shoe.
    if (height > 0)
      m.Tube(a + glm::vec3(0, -0.02f, 0), a + glm::vec3(0, height, 0), {0.058f, 0.06f}, {0.052f, 0.055f}, kX, 8,
             upper, MeshBuilder::Rigid(B(side + "LowerLeg")));
  }
  return out;
}

// The common origin of the glasses, eye piece, hats and masks; moving it shifts them all together.
glm::vec3 HeadCentre() { return At("Head") + glm::vec3(0, 0.10f, 0.01f); }

SkinnedMesh Necklace() {
  SkinnedMesh out;
  MeshBuilder m(out);
  const glm::vec4 gold(0.95f, 0.75f, 0.25f, 1);
  const glm::vec3 base = At("Neck") + glm::vec3(0, -0.03f, 0);
  // Bound to the upper chest so that the chain lies still when the neck turns.
  const auto rigid = MeshBuilder::Rigid(B("UpperChest"));
  for (int i = 0; i < 9; ++i) {
    // Nine beads run from t = -1 to 1 on a parabola. The middle one, i = 4, has t = 0 and hangs
    // lowest and furthest forward, at y -0.035 and z 0.085; the end ones, at x -0.07 and 0.07,
    // rise to y -0.005 and fall back to z 0.055.
    const float t = (static_cast<float>(i) - 4.f) / 4.f;
    m.Box(base + glm::vec3(t * 0.07f, -0.03f * (1 - t * t) - 0.005f, 0.085f - 0.03f * t * t), {0.009f, 0.009f, 0.006f},
          gold, rigid);
  }
  // The pendant hangs 0.02 below the middle bead and slightly in front of it.
  m.Box(base + glm::vec3(0, -0.055f, 0.09f), {0.018f, 0.022f, 0.006f}, gold, rigid);
  return out;
}

SkinnedMesh Watch() {
  SkinnedMesh out;
  MeshBuilder m(out);
  const glm::vec3 a = At("LeftLowerArm"), b = At("LeftHand");
  // The watch is centred 86% of the way from elbow to wrist and its strap covers 83% to 89%. It is
  // bound to the forearm, so bending the hand does not move it.
  const glm::vec3 w = a + (b - a) * 0.86f;
  const auto rigid = MeshBuilder::Rigid(B("LeftLowerArm"));
  m.Tube(w - (b - a) * 0.03f, w + (b - a) * 0.03f, {0.036f, 0.039f}, {0.036f, 0.039f}, kUp, 8,
         glm::vec4(0.12f, 0.12f, 0.14f, 1), rigid);
  m.Box(w + glm::vec3(0, 0.04f, 0), {0.02f, 0.007f, 0.02f}, glm::vec4(0.85f, 0.85f, 0.9f, 1), rigid);
  return out;
}

SkinnedMesh Glasses() {
  SkinnedMesh out;
  MeshBuilder m(out);
  const glm::vec3 c = HeadCentre();
  const auto rigid = MeshBuilder::Rigid(B("Head"));
  const glm::vec4 lens(0.05f, 0.05f, 0.07f, 1), frame(0.2f, 0.2f, 0.22f, 1);
  // Mirrors a lens and a side arm across the face; the box after the loop bridges the two lenses.
  for (float s : {-1.f, 1.f}) {
    m.Box(c + glm::vec3(s * 0.036f, 0.014f, 0.108f), {0.026f, 0.016f, 0.004f}, lens, rigid);
    m.Box(c + glm::vec3(s * 0.094f, 0.016f, 0.06f), {0.004f, 0.005f, 0.05f}, frame, rigid);
  }
  m.Box(c + glm::vec3(0, 0.02f, 0.108f), {0.012f, 0.004f, 0.004f}, frame, rigid);
  return out;
}

SkinnedMesh Cyber() {
  SkinnedMesh out;
  MeshBuilder m(out);
  const glm::vec3 c = HeadCentre();
  const auto rigid = MeshBuilder::Rigid(B("Head"));
  // Both boxes lie at positive x, so the piece covers one eye and its temple only.
  m.Box(c + glm::vec3(0.04f, 0.014f, 0.108f), {0.03f, 0.02f, 0.006f}, glm::vec4(0.1f, 0.95f, 1, 1), rigid);
  m.Box(c + glm::vec3(0.085f, 0.014f, 0.07f), {0.012f, 0.022f, 0.05f}, glm::vec4(0.25f, 0.27f, 0.3f, 1), rigid);
  return out;
}

// Hat i (1..6): cap, beanie, top hat, wide brim, helmet, headband.
SkinnedMesh Hat(int i) {
  SkinnedMesh out;
  MeshBuilder m(out);
  const glm::vec3 c = HeadCentre();
  const auto head = MeshBuilder::Rigid(B("Head"));
  // Most hats rest here, 0.05 above the head's centre; the helmet and the headband measure from
  // the centre itself.
  const glm::vec3 crown = c + glm::vec3(0, 0.05f, 0);
  switch (i) {
    case 1:
      m.Tube(crown, crown + glm::vec3(0, 0.09f, 0), {0.104f, 0.114f}, {0.092f, 0.1f}, kX, 10, {0.8f, 0.15f, 0.15f, 1}, head);
      m.Box(c + glm::vec3(0, 0.055f, 0.125f), {0.085f, 0.006f, 0.05f}, {0.8f, 0.15f, 0.15f, 1}, head);
      break;
    case 2:
      // The last two arguments keep only the upper part of the ellipsoid, 0 to 90 degrees, so the
      // beanie is an open dome. The helmet starts at -20 and so comes further down the head.
      m.Ellipsoid(crown + glm::vec3(0, 0.01f, -0.005f), {0.106f, 0.1f, 0.116f}, 10, 5, {0.2f, 0.45f, 0.3f, 1}, head, 0, 90);
      m.Ellipsoid(crown + glm::vec3(0, 0.115f, 0), {0.03f, 0.03f, 0.03f}, 6, 4, {0.9f, 0.9f, 0.9f, 1}, head);
      break;
    case 3:
      m.Tube(crown, crown + glm::vec3(0, 0.2f, 0), {0.095f, 0.105f}, {0.095f, 0.105f}, kX, 12, {0.08f, 0.08f, 0.09f, 1}, head);
      // The brim is a second, wider and very flat tube at the foot of the crown; the wide-brimmed
      // hat is made the same way.
      m.Tube(crown, crown + glm::vec3(0, 0.012f, 0), {0.16f, 0.17f}, {0.16f, 0.17f}, kX, 12, {0.08f, 0.08f, 0.09f, 1}, head);
      break;
    case 4:
      m.Tube(crown, crown + glm::vec3(0, 0.1f, 0), {0.1f, 0.11f}, {0.08f, 0.09f}, kX, 12, {0.62f, 0.45f, 0.25f, 1}, head);
      m.Tube(crown, crown + glm::vec3(0, 0.012f, 0), {0.22f, 0.23f}, {0.22f, 0.23f}, kX, 12, {0.62f, 0.45f, 0.25f, 1}, head);
      break;
    case 5:
      m.Ellipsoid(c + glm::vec3(0, 0.02f, -0.005f), {0.125f, 0.145f, 0.135f}, 12, 6, {0.95f, 0.8f, 0.1f, 1}, head, -20, 90);
      break;
    // Hat 6 lands here, as would a number outside the range, so the result is never an empty mesh.
    default:
      m.Tube(c + glm::vec3(0, 0.045f, 0), c + glm::vec3(0, 0.075f, 0), {0.098f, 0.11f}, {0.098f, 0.11f}, kX, 12,
             {0.15f, 0.35f, 0.9f, 1}, head);
      break;
  }
  return out;
}

// Mask i (1..7): face cloth, balaclava, face plate, surgical mask, bandana, gas mask, eye mask.
SkinnedMesh Mask(int i) {
  SkinnedMesh out;
  MeshBuilder m(out);
  const glm::vec3 c = HeadCentre();
  const auto head = MeshBuilder::Rigid(B("Head"));
  switch (i) {
    case 1:
      m.Box(c + glm::vec3(0, -0.045f, 0.075f), {0.09f, 0.045f, 0.045f}, {0.1f, 0.1f, 0.1f, 1}, head);
      break;
    case 2:
      m.Ellipsoid(c, {0.1f, 0.126f, 0.113f}, 10, 8, {0.12f, 0.12f, 0.13f, 1}, head);
      // The eye opening is a skin-coloured strip laid on the front, not a hole in the ellipsoid.
      m.Box(c + glm::vec3(0, 0.012f, 0.104f), {0.06f, 0.016f, 0.008f}, {0.85f, 0.7f, 0.6f, 1}, head);
      break;
    case 3:
      m.Box(c + glm::vec3(0, -0.005f, 0.105f), {0.08f, 0.1f, 0.012f}, {0.95f, 0.95f, 0.92f, 1}, head);
      // The eyes sit at z 0.118, ahead of the plate at 0.105, so that they are not buried in it.
      for (float s : {-1.f, 1.f})
        m.Box(c + glm::vec3(s * 0.034f, 0.012f, 0.118f), {0.018f, 0.012f, 0.003f}, {0.05f, 0.05f, 0.05f, 1}, head);
      break;
    case 4:
      m.Box(c + glm::vec3(0, -0.04f, 0.098f), {0.07f, 0.04f, 0.02f}, {0.55f, 0.8f, 0.9f, 1}, head);
      break;
    case 5:
      m.Box(c + glm::vec3(0, -0.05f, 0.09f), {0.095f, 0.05f, 0.03f}, {0.75f, 0.1f, 0.1f, 1}, head);
      m.Box(c + glm::vec3(0, -0.1f, 0.1f), {0.04f, 0.02f, 0.02f}, {0.75f, 0.1f, 0.1f, 1}, head);
      break;
    case 6:
      m.Box(c + glm::vec3(0, -0.01f, 0.1f), {0.085f, 0.07f, 0.025f}, {0.25f, 0.28f, 0.22f, 1}, head);
      m.Tube(c + glm::vec3(0, -0.06f, 0.12f), c + glm::vec3(0, -0.06f, 0.18f), {0.035f, 0.035f}, {0.03f, 0.03f}, kX, 10,
             {0.15f, 0.15f, 0.15f, 1}, head);
      break;
    // Mask 7, and a number outside the range as well.
    default:
      m.Box(c + glm::vec3(0, 0.014f, 0.1f), {0.085f, 0.02f, 0.012f}, {0.45f, 0.1f, 0.6f, 1}, head);
      break;
  }
  return out;
}

// Used both to make the meshes and to refer to them, so a name is changed in one place. Number 0
// has no mesh and must not be asked for.
std::string HatMesh(int i) { return "Characters/Outfit/PlayerHat" + std::to_string(i); }
std::string MaskMesh(int i) { return "Characters/Outfit/PlayerMask" + std::to_string(i); }

// A copy of the look with near-white hair, so that the material's tint shows almost unchanged; the
// look itself keeps its colour.
Look Whitened() {
  Look look = Player();
  look.hair = glm::vec4(0.92f, 0.92f, 0.92f, 1);
  return look;
}

// The band round the forearm that the tattoo inks colour, in the skin's own colour.
SkinnedMesh TattooBand() {
  SkinnedMesh out;
  MeshBuilder m(out);
  const glm::vec3 a = At("RightLowerArm"), b = At("RightHand");
  // Covers 30% to 62% of the forearm, scaled by girth like the arm so that it stays just outside
  // the skin.
  m.Tube(a + (b - a) * 0.3f, a + (b - a) * 0.62f, glm::vec2(0.0405f, 0.0435f) * Player().girth,
         glm::vec2(0.0375f, 0.0405f) * Player().girth, kUp, 8, Player().skin, MeshBuilder::Rigid(B("RightLowerArm")));
  return out;
}

// A piece and the material it wears; the position in its table is the variant's number.
struct Variant {
  const char* mesh;  // empty for the character's own clothes
  const char* material;
};
// PlayerOutfitMeshes picks these entries by index, so reordering them pairs names with different
// shapes. The third jacket wears the top material and is therefore tinted through
// Player_Customize, not with the other two.
constexpr std::array<Variant, 4> kJackets{{{"", ""},
                                           {"Characters/Outfit/PlayerJacket1", kJacket1},
                                           {"Characters/Outfit/PlayerJacket2", kJacket2},
                                           {"Characters/Outfit/PlayerJacket3", kTop}}};
// Both pants share one material, so a tint applies to either; the shoes work the same way.
constexpr std::array<Variant, 3> kPants{{{"", ""},
                                         {"Characters/Outfit/PlayerPants1", kPantsMaterial},
                                         {"Characters/Outfit/PlayerPants2", kPantsMaterial}}};
constexpr std::array<Variant, 3> kShoes{{{"", ""},
                                         {"Characters/Outfit/PlayerShoes1", kShoesMaterial},
                                         {"Characters/Outfit/PlayerShoes2", kShoesMaterial}}};
// Counts include number 0, the bare head, so there are 6 hat meshes and 7 mask meshes.
constexpr int kHats = 7, kMasks = 8;
// The inks: bare skin, then navy, red and green.
constexpr std::array<std::array<uint8_t, 3>, 4> kInks{{{255, 255, 255}, {70, 90, 200}, {200, 50, 50}, {50, 150, 70}}};

std::string TattooTexture(size_t i) { return "Characters/Tattoo" + std::to_string(i); }

}  // namespace

std::vector<std::pair<std::string, SkinnedMesh>> PlayerOutfitMeshes() {
  std::vector<std::pair<std::string, SkinnedMesh>> meshes = {
      {kJackets[1].mesh, Top({0.86f, 0.86f, 0.88f, 1}, 0.02f, 2, 1.0f)},
      {kJackets[2].mesh, Top({0.78f, 0.72f, 0.62f, 1}, 0.32f, 2, 1.06f)},
      {kJackets[3].mesh, Top({0.9f, 0.9f, 0.9f, 1}, 0.04f, 0, 1.02f)},
      {kPants[1].mesh, Legs({0.22f, 0.33f, 0.58f, 1}, 1.f)},
      {kPants[2].mesh, Legs({0.72f, 0.64f, 0.45f, 1}, 0.f)},
      {kShoes[1].mesh, Footwear({0.36f, 0.22f, 0.12f, 1}, {0.15f, 0.1f, 0.06f, 1}, 0.12f)},
      {kShoes[2].mesh, Footwear({0.95f, 0.95f, 0.95f, 1}, {0.85f, 0.2f, 0.2f, 1}, 0.f)},
      {"Characters/Outfit/PlayerNecklace", Necklace()},
      {"Characters/Outfit/PlayerWatch", Watch()},
      {"Characters/Outfit/PlayerGlasses", Glasses()},
      {"Characters/Outfit/PlayerCyber", Cyber()},
      {"Characters/Outfit/PlayerHair", BuildOutfit("Hair", Whitened())},
      {"Characters/Outfit/PlayerBeard", BuildOutfit("Beard", Whitened())},
      {"Characters/Outfit/PlayerTattoo", TattooBand()},
  };
  // Starts at 1 because number 0 is the bare head.
  for (int i = 1; i < kHats; ++i) meshes.emplace_back(HatMesh(i), Hat(i));
  for (int i = 1; i < kMasks; ++i) meshes.emplace_back(MaskMesh(i), Mask(i));
  return meshes;
}

void AddPlayerOutfitMaterials(scenekit::MaterialSet& materials) {
  for (const char* name : {kJacket1, kJacket2, kHair, kBeard, kTop, kPantsMaterial, kShoesMaterial})
    materials[name] = scenekit::MaterialData{"Standard", {1, 1, 1, 1}, {0, 0, 0, 1}, 0.12f, "", 1};
  // Starts with ink 0, plain white, which leaves the skin's own colour showing.
  materials[kSkin] = scenekit::MaterialData{"Standard", {1, 1, 1, 1}, {0, 0, 0, 1}, 0.12f, TattooTexture(0), 1};
}

bool WriteTattooTextures(const std::filesystem::path& root, std::string& error) {
  // Each picture is one flat colour, so a 4 by 4 image is enough: 64 bytes, four to a pixel.
  constexpr int kSide = 4;
  for (size_t i = 0; i < kInks.size(); ++i) {
    std::array<uint8_t, kSide * kSide * 4> pixels{};
    for (size_t p = 0; p < pixels.size(); p += 4) {
      pixels[p] = kInks[i][0];
      pixels[p + 1] = kInks[i][1];
      pixels[p + 2] = kInks[i][2];
      pixels[p + 3] = 255;
    }
    const std::filesystem::path file = root / "textures" / (TattooTexture(i) + ".png");
    // The PNG writer does not create folders, so they must exist before it opens the file.
    std::filesystem::create_directories(file.parent_path());
    // The writer returns 0 on failure. The first failure ends the loop, and pictures already
    // written stay on disk.
    if (!stbi_write_png(file.string().c_str(), kSide, kSide, 4, pixels.data(), kSide * 4)) {
      error = "cannot write " + file.string();
      return false;
    }
  }
  return true;
}

void AddPlayerOutfit(SceneNode& character, const json& bones) {
  // Every added node takes the character's layer, so the clothes are treated by ray tests as the
  // body is.
  const int layer = character.layer;
  const auto skinned = [&](SceneNode& node, const std::string& mesh, const std::string& material) {
    json& r = node.Component("SkinnedMeshRenderer");
    r["sharedMesh"] = scenekit::AssetRef(mesh);
    r["materials"] = json::array({scenekit::AssetRef(material)});
    // All pieces share the character's bone list. The meshes store bone numbers from BoneIndex, so
    // the list must be in that same order.
    r["bones"] = bones;
  };
  SceneNode& wardrobe = character.Add("Wardrobe").OnLayer(layer);
  const auto variants = [&](const std::string& name, const auto& table) {
    SceneNode& parent = wardrobe.Add(name).OnLayer(layer);
    json refs = json::array();
    for (size_t i = 0; i < table.size(); ++i) {
      SceneNode& piece = parent.Add(name + std::to_string(i)).OnLayer(layer);
      // Variant 0 has no mesh name and stays an empty node, but it still gets a reference, so that
      // position i in the list is variant i. It is also the one left active.
      if (*table[i].mesh) skinned(piece, table[i].mesh, table[i].material);
      if (i != 0) piece.Inactive();
      refs.push_back(scenekit::ObjectRef(piece));
    }
    return refs;
  };
  json fields = {{"Jackets", variants("Jackets", kJackets)},
                 {"Pants", variants("Pants", kPants)},
                 {"Shoes", variants("Shoes", kShoes)}};
  const auto accessory = [&](const std::string& name, const std::string& mesh) {
    SceneNode& piece = wardrobe.Add(name).OnLayer(layer).Inactive();
    skinned(piece, mesh, kPlain);
    // The node's name is also the field's key in PlayerCustomizeV2, so it cannot be renamed
    // freely: the glasses go under "Glass".
    fields[name] = scenekit::ObjectRef(piece);
  };
  accessory("Necklace", "Characters/Outfit/PlayerNecklace");
  accessory("Watch", "Characters/Outfit/PlayerWatch");
  accessory("Glass", "Characters/Outfit/PlayerGlasses");
  accessory("Cyber", "Characters/Outfit/PlayerCyber");
  // The look's own hair, beard and tattoo pieces take the player's tintable meshes.
  skinned(*character.Find("Outfit/Hair"), "Characters/Outfit/PlayerHair", kHair);
  skinned(*character.Find("Outfit/Beard"), "Characters/Outfit/PlayerBeard", kBeard);
  SceneNode& tattoo = *character.Find("Outfit/Tattoo");
  skinned(tattoo, "Characters/Outfit/PlayerTattoo", kSkin);
  // The band is switched on whatever the look had set, since the white ink already stands for no
  // tattoo.
  tattoo.active = true;
  // The glove is the look's own piece, with its mesh and material left as they are.
  fields["Glove"] = scenekit::ObjectRef(*character.Find("Outfit/Glove"));
  json tattoos = json::array();
  for (size_t i = 0; i < kInks.size(); ++i) tattoos.push_back(scenekit::AssetRef(TattooTexture(i)));
  fields["Tattoo"] = tattoos;
  fields["SkinMaterial"] = scenekit::AssetRef(kSkin);
  fields["HairMaterial"] = scenekit::AssetRef(kHair);
  fields["BearedMaterial"] = scenekit::AssetRef(kBeard);
  fields["Jacket1Material"] = scenekit::AssetRef(kJacket1);
  fields["Jacket2Material"] = scenekit::AssetRef(kJacket2);
  // Must follow the last field and accessory call, because the move empties the object they fill.
  character.Component("PlayerCustomizeV2") = std::move(fields);

  // Unlike the variants, headwear is handed over as a parent node, so a piece's number is its
  // place among the children. Child 0 is empty and active, and the rest start hidden.
  const auto headwear = [&](const std::string& name, int count, std::string (*mesh)(int)) -> SceneNode& {
    SceneNode& parent = wardrobe.Add(name).OnLayer(layer);
    for (int i = 0; i < count; ++i) {
      SceneNode& piece = parent.Add(name + std::to_string(i)).OnLayer(layer);
      if (i > 0) skinned(piece.Inactive(), mesh(i), kPlain);
    }
    return parent;
  };
  SceneNode& hats = headwear("HATs", kHats, HatMesh);
  SceneNode& masks = headwear("MASKs", kMasks, MaskMesh);
  character.Component("Player_Customize") = {{"HATs", scenekit::ObjectRef(hats)},
                                             {"MASKs", scenekit::ObjectRef(masks)},
                                             {"TopMaterial", scenekit::AssetRef(kTop)},
                                             {"PantMaterial", scenekit::AssetRef(kPantsMaterial)},
                                             {"ShoeMaterial", scenekit::AssetRef(kShoesMaterial)}};
}

}  // namespace chargen
