#pragma once
// The look of one car: its optional parts, colours, licence plates, suspension and camber.
// Every car template carries it (garage copies, the player's car in a map, AI and traffic
// copies). UpdateAll applies every saved option of a car in one pass; the shops call the
// Change operations to preview and install an item; an AI copy gets a random look instead.
// It only reads saved values, never writes them.
//
// Part lists: the children of each parent object, in order, are the variants; variant 0 is
// the look without the option. Most operations show one variant and hide the others. An
// index outside its list or picture table (an edited save, a car with fewer variants) is
// logged and shows variant 0.
//
// Plates: each plate has a mesh renderer (the frame, "_DiffuseMap") and 8 glyph children,
// each a quad whose "_MainTex" is the glyph picture and "_Color" its colour; glyph 2 is the
// letter, the others digits. The rear-window sticker is such a quad too.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/Texture.h"
#include "vehicle/lights/HeadLightProjection.h"

namespace game {

class Customizeation_V3 final : public engine::Component {
  ENGINE_COMPONENT(Customizeation_V3)

 public:
  void Fields(engine::FieldVisitor& v) override;

  // ---- Set on the car template. ----
  bool isAI = false;  // an AI or traffic copy: a random look, no saved option read
  int carIndex = -1;  // the garage index of this car model; −1 when unknown
  engine::Ref<engine::GameObject> DriverModel;
  engine::Ref<engine::Projector> HeadLight1, HeadLight2;  // light pools; material "_IntenceVal"
  engine::Ref<engine::GameObject> Default_FL, Default_FR, Default_RL, Default_RR;  // stock wheels
  engine::Ref<engine::GameObject> FL_Tire, FR_Tire, RL_Tire, RR_Tire;  // custom tyres, rims under "Rings"
  std::vector<engine::Ref<engine::MeshRenderer>> BodyRendrers, WindowRendrers, DashboardRendrers;
  engine::Ref<engine::GameObject> Default_Exhust;
  engine::Ref<engine::GameObject> Egzozs, BokselBands, Hoods, Roofs, Spoilers, Covers, AvizAyneh, PolicyLightParent,
      CargoBars;
  engine::Ref<engine::GameObject> Emoji;  // a mesh renderer in its children shows the picture
  engine::Ref<engine::MeshRenderer> BehindWindowSprite;
  engine::Ref<engine::Projector> NeonLight;
  engine::Ref<engine::ParticleSystem> Doodza;
  engine::Ref<engine::GameObject> PelakFront, PelakRear;
  std::vector<engine::AssetRef<engine::Texture>> PelakNumbers, PelakAlphabets, PelakTextures, CarDecals,
      EmojiTextures, BehindWindowSprites, BodyCubeMap;
  engine::Ref<engine::GameObject> KapotSmoke, KapotFire;

  // ---- Run-time state. ----
  bool isHeadLightOn = false;  // written by the car controller with the projectors
  float GetSteerWheelAngle = 0;  // the car controller's steering-wheel multiplier, copied at start
  int appliedCar = -1;           // the car index last passed to UpdateAll

  static constexpr int kGlyphs = 8;
  static constexpr int kLetterGlyph = 2;

  // Applies every saved option of car `car` (an AI copy: a random look).
  void UpdateAll(int car);

  void ChangeRing(int i);
  void ChangeSpoiler(int i);
  void ChangeBokselBand(int i);
  void ChangeHood(int i);
  void ChangeRoof(int i);
  void ChangeCovers(int i);
  void ChangeAvizAyneh(int i);
  void ChangeEgzoz(int i);
  // 5: bars 1 to 3 together, bar 4 hidden, the others as they are.
  void ChangePolicyLight(int i);
  // 3 shows bar 2.
  void ActiveCargoBars(int i);
  void ChangeEmoji(int i);
  void ChangeDecal(int i);
  void ChangeBehindWindowSprite(int i);
  void ChangeBodyReflect(int cube, float strength);
  void ChangeBodyColor(const engine::Color& color);
  void ChangeWindowColor(const engine::Color& color);
  void ChangeDashboardColor(const engine::Color& color);
  void ChangeDecalsColor(const engine::Color& color);
  void ChangeSpoilerColor(const engine::Color& color);
  void ChangeRimColor(const engine::Color& color);
  void ChangeHeadLightColor(const engine::Color& color);
  void ChangeNeonLightColor(const engine::Color& color);
  void ChangeDoodzaParticleColor(const engine::Color& color);
  // The suspension setting of the pages, kNeutralSuspension for the car as built: the
  // suspension distance becomes the built one times value / kNeutralSuspension.
  static constexpr float kNeutralSuspension = 0.5f;
  void ChangeFrontSuspension(float value);
  void ChangeRearSuspension(float value);
  // The setting (as the two above take it) that gives the axle's current suspension distance.
  float FrontSuspensionSetting();
  float RearSuspensionSetting();
  void ChangeFrontCamber(float degrees);
  void ChangeRearCamber(float degrees);
  // The digits of glyphs 0, 1, 3, 4, 5, 6 and 7, the same on both plates.
  void ChangePelakNumbers(int d0, int d1, int d3, int d4, int d5, int d6, int d7);
  void ChangePelakAlphabets(int i);
  void ChangePelakNumbersColor(const engine::Color& color);
  // The plate frame; frames 0 and 1 take black glyphs, the others white.
  void ChangeGhabPelak(int i);
  // 0 shows both plates, anything else hides them.
  void ActiveAndDecativePelak(int i);
  void ActiveDriver(bool on);
  // The police light bar at position i, or null.
  engine::GameObject* PolicyChild(int i);
  void OnOrOffKapotSmoke(bool on);
  void OnOrOffKapotFire(bool on);
  // The car controller's head-light switch: both projectors shown or hidden, with its reach.
  void HeadLightProjector(const HeadLightProjection& projection);

  // The variants of a part (empty until the component has started or a Change ran).
  const std::vector<engine::Ref<engine::GameObject>>& RingList(int tyre);
  const std::vector<engine::Ref<engine::GameObject>>& SpoilerList() { return Lists().spoilers; }
  const std::vector<engine::Ref<engine::GameObject>>& EgzozList() { return Lists().egzozs; }
  const std::vector<engine::Ref<engine::GameObject>>& BokselBandList() { return Lists().bokselBands; }
  const std::vector<engine::Ref<engine::GameObject>>& HoodList() { return Lists().hoods; }
  const std::vector<engine::Ref<engine::GameObject>>& RoofList() { return Lists().roofs; }
  const std::vector<engine::Ref<engine::GameObject>>& CoverList() { return Lists().covers; }
  const std::vector<engine::Ref<engine::GameObject>>& AvizAynehList() { return Lists().avizAyneh; }
  const std::vector<engine::Ref<engine::GameObject>>& PolicyLightList() { return Lists().policyLights; }
  const std::vector<engine::Ref<engine::GameObject>>& CargoBarList() { return Lists().cargoBars; }
  // The 8 glyphs of the front or the rear plate, in slot order.
  const std::vector<engine::Ref<engine::GameObject>>& PlateGlyphs(bool rear) {
    return rear ? Lists().rearGlyphs : Lists().frontGlyphs;
  }
  bool FlasherEnabled() const { return flasherEnabled_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
  struct PartLists {
    std::array<engine::Ref<engine::GameObject>, 4> rings;  // the "Rings" object of each tyre
    std::array<ObjectList, 4> ringLists;
    ObjectList spoilers, egzozs, bokselBands, hoods, roofs, covers, avizAyneh, policyLights, cargoBars;
    ObjectList frontGlyphs, rearGlyphs;
  };
  // Built once from the template's objects, at start or at the first call before it (a
  // shop may call a copy that has not started yet).
  PartLists& Lists();
  void ApplyAILook();
  void ApplySavedColours(const std::string& prefix);
  void Flash();
  // Own copies of the projectors' materials, made once.
  engine::Material* ProjectorMaterial(const engine::Ref<engine::Projector>& projector);
  void SetHeadLightIntensity(float value);
  void SetGlyph(int glyph, const std::vector<engine::AssetRef<engine::Texture>>& table, int i, const char* what);
  engine::Color BodyColorByName() const;
  // Reads the wheels' suspension distances once, before any change.
  void BuiltSuspension();

  PartLists lists_;
  bool listsBuilt_ = false;
  std::vector<std::weak_ptr<engine::Material>> ownProjectorMaterials_;
  bool builtSuspensionRead_ = false;
  float builtFront_ = kNeutralSuspension, builtRear_ = kNeutralSuspension;  // m
  bool flasherEnabled_ = false;
  bool flasherAlternate_ = false;
  float flasherPeriod_ = 0.1f;  // s, at least 0.1
  float flasherTimer_ = 0;      // s
};

}  // namespace game
