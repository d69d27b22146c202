/*
 * Applies a car's whole look: parts, colours, plates, suspension and lights. Start picks a car
 * index and calls UpdateAll, which reads that car's saved options and passes each to its Change
 * method; an AI car gets a random look instead. Part methods switch children of a parent object,
 * using lists that Lists builds once and all of them share, while paint methods write textures and
 * colours into materials. Bounded checks variant numbers on the way. After that, Update only runs
 * the headlight flasher, while the lights are on.
 */
#include "garage/customization/Customizeation_V3.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/NumberText.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/car/Dravik_WheelCollider.h"
#include "vehicle/customization/Dravik_Customization.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;

constexpr std::string_view kGarage = "Garage";
constexpr std::string_view kCity = "City_v2";

// The glyph slots of the seven plate digits, in the order ChangePelakNumbers takes them.
constexpr int kDigitGlyphs[7] = {0, 1, 3, 4, 5, 6, 7};

const std::string& SceneName() { return engine::Runtime::Current().Scenes().ActiveSceneName(); }

// Tolerates a missing object, so the Change methods can run on cars that lack some of the parts.
void SetActive(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Children of `parent` in order; none for a missing parent.
std::vector<Ref<GameObject>> ChildrenOf(const GameObject* parent) {
  std::vector<Ref<GameObject>> out;
  if (!parent) return out;
  for (engine::Transform* child : parent->transform().Children()) out.emplace_back(&child->gameObject());
  return out;
}

// `i` when it names an entry of a list of `count`, else 0 (logged); −1 for an empty list.
int Bounded(int i, size_t count, const char* what) {
  // Tested first because an empty list has no variant 0 to fall back on. Nothing is logged, so a
  // car without this kind of part stays quiet. With 10 variants, both 12 and -1 give 0 and a
  // warning.
  if (count == 0) return -1;
  if (i >= 0 && static_cast<size_t>(i) < count) return i;
  engine::Log::Warning(engine::Str(what, " ", i, " is not among its ", count, " variants; showing variant 0"));
  return 0;
}

// Hides every variant but `i`, then shows `i`.
void ShowOne(const std::vector<Ref<GameObject>>& list, int i) {
  // Entry i is left out of this pass, so a part already showing is not switched off and on again.
  // An i of -1 hides the whole list.
  for (size_t k = 0; k < list.size(); ++k) {
    if (static_cast<int>(k) != i) SetActive(list[k], false);
  }
  if (i >= 0 && static_cast<size_t>(i) < list.size()) SetActive(list[static_cast<size_t>(i)], true);
}

void ForEachMaterial(const std::vector<Ref<engine::MeshRenderer>>& renderers,
                     const std::function<void(engine::Material&)>& change) {
  // Empty entries in the list are passed over, so a gap does not keep the other renderers from
  // being changed.
  for (const auto& renderer : renderers) {
    if (!renderer) continue;
    for (engine::Material* material : renderer->Materials()) change(*material);
  }
}

void SetRendererColor(engine::MeshRenderer* renderer, std::string_view property, const Color& color) {
  if (!renderer) return;
  if (engine::Material* material = renderer->material()) material->SetColor(property, color);
}

engine::MeshRenderer* RendererOf(const Ref<GameObject>& object) {
  return object ? object->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
}

// A colour of uniformly random hue, saturation and value, opaque.
Color RandomHsv() {
  const float h = engine::Random::Value() * 6.f, s = engine::Random::Value(), v = engine::Random::Value();
  // A random value of exactly 1 makes h 6, one past the last sector. Held at 5, f becomes 1 and q
  // equals p, which gives the same red as hue 0.
  const int sector = std::min(5, static_cast<int>(h));
  const float f = h - static_cast<float>(sector);
  // For example h 1.5 with s and v at 1 falls in sector 1 with f 0.5, so p is 0, q is 0.5 and the
  // colour is {0.5, 1, 0}.
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

}  // namespace

void Customizeation_V3::Fields(engine::FieldVisitor& v) {
  FIELD(v, isAI);
  FIELD(v, carIndex);
  FIELD(v, DriverModel);
  FIELD(v, HeadLight1);
  FIELD(v, HeadLight2);
  FIELD(v, Default_FL);
  FIELD(v, Default_FR);
  FIELD(v, Default_RL);
  FIELD(v, Default_RR);
  FIELD(v, FL_Tire);
  FIELD(v, FR_Tire);
  FIELD(v, RL_Tire);
  FIELD(v, RR_Tire);
  FIELD(v, BodyRendrers);
  FIELD(v, WindowRendrers);
  FIELD(v, DashboardRendrers);
  FIELD(v, Default_Exhust);
  FIELD(v, Egzozs);
  FIELD(v, BokselBands);
  FIELD(v, Hoods);
  FIELD(v, Roofs);
  FIELD(v, Spoilers);
  FIELD(v, Covers);
  FIELD(v, AvizAyneh);
  FIELD(v, PolicyLightParent);
  FIELD(v, CargoBars);
  FIELD(v, Emoji);
  FIELD(v, BehindWindowSprite);
  FIELD(v, NeonLight);
  FIELD(v, Doodza);
  FIELD(v, PelakFront);
  FIELD(v, PelakRear);
  FIELD(v, PelakNumbers);
  FIELD(v, PelakAlphabets);
  FIELD(v, PelakTextures);
  FIELD(v, CarDecals);
  FIELD(v, EmojiTextures);
  FIELD(v, BehindWindowSprites);
  FIELD(v, BodyCubeMap);
  FIELD(v, KapotSmoke);
  FIELD(v, KapotFire);
}

// Built on the first call, whichever method makes it, so the Change methods do not depend on Start
// having run. Children added to a parent or removed from it later are not picked up, since the
// lists are not built again.
Customizeation_V3::PartLists& Customizeation_V3::Lists() {
  if (listsBuilt_) return lists_;
  listsBuilt_ = true;
  // This order fixes the tyre numbers used by ringLists and RingList: 0 front left, 1 front right,
  // 2 rear left, 3 rear right.
  const Ref<GameObject>* tyres[4] = {&FL_Tire, &FR_Tire, &RL_Tire, &RR_Tire};
  for (int t = 0; t < 4; ++t) {
    // Each tyre's rims come from its own "Rings", so a tyre with fewer rims is never
    // indexed past them.
    engine::Transform* rings = *tyres[t] ? (*tyres[t])->transform().Find("Rings") : nullptr;
    lists_.rings[static_cast<size_t>(t)] = rings ? &rings->gameObject() : nullptr;
    lists_.ringLists[static_cast<size_t>(t)] = ChildrenOf(rings ? &rings->gameObject() : nullptr);
  }
  lists_.spoilers = ChildrenOf(Spoilers.Get());
  lists_.egzozs = ChildrenOf(Egzozs.Get());
  lists_.bokselBands = ChildrenOf(BokselBands.Get());
  lists_.hoods = ChildrenOf(Hoods.Get());
  lists_.roofs = ChildrenOf(Roofs.Get());
  lists_.covers = ChildrenOf(Covers.Get());
  lists_.avizAyneh = ChildrenOf(AvizAyneh.Get());
  lists_.cargoBars = ChildrenOf(CargoBars.Get());
  lists_.policyLights = ChildrenOf(PolicyLightParent.Get());
  lists_.frontGlyphs = ChildrenOf(PelakFront.Get());
  lists_.rearGlyphs = ChildrenOf(PelakRear.Get());
  return lists_;
}

const std::vector<Ref<GameObject>>& Customizeation_V3::RingList(int tyre) {
  // A tyre number out of range gives the nearest valid one: -1 reads the front left list and 7 the
  // rear right.
  return Lists().ringLists[static_cast<size_t>(std::clamp(tyre, 0, 3))];
}

void Customizeation_V3::Awake() {
  // The car controller sits below the garage and reaches the car's looks by message.
  OnMessageOf<bool>("OnOrOffKapotSmoke", [this](bool on) { OnOrOffKapotSmoke(on); });
  OnMessageOf<bool>("OnOrOffKapotFire", [this](bool on) { OnOrOffKapotFire(on); });
  OnMessageOf<HeadLightProjection>(HeadLightProjection::kMessage,
                                   [this](const HeadLightProjection& p) { HeadLightProjector(p); });
}

void Customizeation_V3::Start() {
  // Without a car controller on this object, GetSteerWheelAngle keeps the value it already has.
  if (auto* car = gameObject().GetComponent<Dravik_CarControllerV3>()) {
    GetSteerWheelAngle = car->steeringWheelAngleMultiplier;
  }
  Lists();
  // A garage copy shows its own car's options: the selected car may be another model, with
  // other saved parts and fewer variants.
  const bool ownCar = carIndex >= 0 && SceneName() == kGarage;
  // A garage copy with carIndex 4 reads the options of car 4; a negative carIndex, or any other
  // scene, falls back to the selected car.
  UpdateAll(ownCar ? carIndex : DATA::GetInt(SavedKeys::kCarSelected));
}

// Runs in one pass from saved data to the visible car. The index is recorded and the headlight
// strength set before the AI branch, so both apply to AI cars too; everything after that branch
// comes from the save.
void Customizeation_V3::UpdateAll(int car) {
  appliedCar = car;
  const std::string& scene = SceneName();
  const bool garage = scene == kGarage;
  // The strength is 20 only at night in the city scene and 1 in every other case.
  SetHeadLightIntensity(!garage && DATA::GetBool(SavedKeys::kIsNight) && scene == kCity ? 20.f : 1.f);
  if (isAI) {
    ApplyAILook();
    return;
  }
  // Saved options are keyed by DATA::CAR, the car's index and the option's suffix, so each car
  // keeps its own set. The three readers below hold a reference to this string and must not
  // outlive the call.
  const std::string prefix = std::string(DATA::CAR) + engine::NumberText::FromInt(car);
  auto Int = [&prefix](std::string_view suffix) { return DATA::GetInt(prefix + std::string(suffix)); };
  auto Bool = [&prefix](std::string_view suffix) { return DATA::GetBool(prefix + std::string(suffix)); };
  auto Float = [&prefix](std::string_view suffix) { return DATA::GetFloat(prefix + std::string(suffix)); };

  ActiveCargoBars(0);
  // Both projectors start dark; HeadLightProjector turns them on when the lights message arrives.
  SetActive(Ref<GameObject>(HeadLight1 ? &HeadLight1->gameObject() : nullptr), false);
  SetActive(Ref<GameObject>(HeadLight2 ? &HeadLight2->gameObject() : nullptr), false);

  if (!garage && Bool(std::string(DATA::Option_HeadLightTimer) + "0") &&
      Int(std::string(DATA::Option_HeadLightTimerActive) + "0") != 0) {
    flasherEnabled_ = true;
    flasherAlternate_ = Bool(std::string(DATA::Option_HeadLightFlasher) + "0");
    // The floor matters for a saved 0, with which Update would flash on every frame.
    flasherPeriod_ = std::max(0.1f, Float(DATA::Option_HeadLightTimerDuration));
  }

  const float reflect = Float(DATA::Option_BodyReflectValue);
  // A stored strength of 0 counts as not chosen and becomes 0.3.
  ChangeBodyReflect(Int(DATA::Option_BodyCubeValue), reflect == 0 ? 0.3f : reflect);
  ActiveDriver(false);
  if (!garage && NeonLight) {
    // Whatever state it was in, the neon is switched off and on again here and ends up active
    // outside the garage.
    NeonLight->gameObject().SetActive(false);
    NeonLight->gameObject().SetActive(true);
  }

  ChangePolicyLight(Int(DATA::Option_PolicyLight));
  ChangeRing(Int(DATA::Option_Ring));
  ChangeGhabPelak(Int(DATA::Option_GhabPelak));
  ChangeSpoiler(Int(DATA::Option_Spoiler));
  ChangeCovers(Int(DATA::Option_FarmoonCover));
  ChangeEmoji(Int(DATA::Option_EmojiDash));
  ChangeAvizAyneh(Int(DATA::Option_AvizAyneh));

  auto Digit = [&](const char* slot) { return Int(std::string(DATA::Option_Pelak) + slot); };
  // Saved slots count from 1 and glyphs from 0, so slot 4 is the third argument and lands on glyph
  // 3. Slot 3 is left out because it holds the letter, which has its own texture table.
  ChangePelakNumbers(Digit("1"), Digit("2"), Digit("4"), Digit("5"), Digit("6"), Digit("7"), Digit("8"));
  ChangePelakAlphabets(Digit("3"));
  ActiveAndDecativePelak(Int(DATA::Option_ActivePelak));

  ApplySavedColours(prefix);

  // The neutral value stands for the distance the car was built with, so an axle without a saved
  // change gets its own height back.
  ChangeFrontSuspension(Bool(DATA::Option_FrontSuspensionChanged) ? Float(DATA::Option_FrontSuspension)
                                                                  : kNeutralSuspension);
  ChangeRearSuspension(Bool(DATA::Option_RearSuspensionChanged) ? Float(DATA::Option_RearSuspension)
                                                                : kNeutralSuspension);
  ChangeFrontCamber(Bool(DATA::Option_FrontCamberChanged) ? Float(DATA::Option_FrontCamber) : 0.f);
  ChangeRearCamber(Bool(DATA::Option_RearCamberChanged) ? Float(DATA::Option_RearCamber) : 0.f);

  ChangeDecal(Int(DATA::Option_Decals));
  ChangeDecalsColor(Bool(DATA::Option_DecalsColored) ? DATA::GetColor(prefix + std::string(DATA::Option_DecalsColor))
                                                     : Color::White());
  ChangeEgzoz(Int(DATA::Option_Egzoz));
  ChangeBokselBand(Int(DATA::Option_BokselBand));
  ChangeHood(Int(DATA::Option_Hoods));
  ChangeRoof(Int(DATA::Option_Roofs));
  ChangeBehindWindowSprite(Int(DATA::Option_BehindWindowSprite));
}

void Customizeation_V3::ApplySavedColours(const std::string& prefix) {
  // The saved colour when its "...Colored" flag is set, else the default.
  auto Saved = [&prefix](std::string_view flag, std::string_view key, const Color& fallback) {
    // The flag decides, not the colour, so a deliberately saved black or white is not mistaken for
    // a missing choice.
    return DATA::GetBool(prefix + std::string(flag)) ? DATA::GetColor(prefix + std::string(key)) : fallback;
  };
  ChangeBodyColor(Saved(DATA::Option_BodyColored, DATA::Option_BodyColor, BodyColorByName()));
  ChangeRimColor(Saved(DATA::Option_RimColored, DATA::Option_RimColor, Color::White()));
  ChangeSpoilerColor(Saved(DATA::Option_SpoilerColored, DATA::Option_SpoilerColor, Color::White()));
  ChangeDashboardColor(Saved(DATA::Option_InteriorColored, DATA::Option_InteriorColor, {0.5f, 0.5f, 0.5f, 1}));
  ChangeHeadLightColor(Saved(DATA::Option_HeadLightColored, DATA::Option_HeadLightColor, Color::White()));
  ChangeDoodzaParticleColor(Saved(DATA::Option_DoodzaColored, DATA::Option_DoodzaColor, Color::White()));
  ChangeNeonLightColor(Saved(DATA::Option_NeonColored, DATA::Option_NeonColor, {0, 0, 0, 1}));
  ChangeWindowColor(Saved(DATA::Option_WindowColored, DATA::Option_WindowColor, {0, 0, 0, 0.5f}));
}

Color Customizeation_V3::BodyColorByName() const {
  // Car templates are named "Car" + index; the defaults go by the index's name.
  std::string_view name = gameObject().Name();
  // "Car8(Clone)" becomes "8(Clone)" and gives red; a name already without "Car" matches as well.
  // The comparison is exact, so a name lacking "(Clone)" ends at white.
  if (name.starts_with("Car")) name.remove_prefix(3);
  if (name == "13(Clone)") return {0, 0, 1, 1};
  if (name == "8(Clone)") return {1, 0, 0, 1};
  if (name == "10(Clone)") return {0.5f, 0.5f, 0.5f, 1};
  if (name == "11(Clone)") return {0, 0, 0, 1};
  if (name == "20(Clone)") return {0, 1, 1, 1};
  if (name == "21(Clone)" || name == "23(Clone)") return {1, 0.92156863f, 0.015686275f, 1};
  return Color::White();
}

// Reads nothing from the save. The upper limits are fixed and may exceed what this car has: a
// spoiler draw of 7 on a car with 5 spoilers goes through Bounded, which logs a warning and shows
// variant 0.
void Customizeation_V3::ApplyAILook() {
  using engine::Random;
  SetActive(Ref<GameObject>(HeadLight1 ? &HeadLight1->gameObject() : nullptr), false);
  SetActive(Ref<GameObject>(HeadLight2 ? &HeadLight2->gameObject() : nullptr), false);
  ChangeRing(Random::RangeInclusive(0, 31));
  ChangeEgzoz(Random::RangeInclusive(0, 9));
  ChangeSpoiler(Random::RangeInclusive(0, 9));
  ChangeBokselBand(Random::RangeInclusive(0, 7));
  ChangeHood(Random::RangeInclusive(0, 24));
  ChangeRoof(Random::RangeInclusive(0, 11));
  ChangePolicyLight(0);
  ActiveCargoBars(0);
  ChangeCovers(0);
  ChangeEmoji(0);
  ChangeAvizAyneh(0);
  ChangePelakNumbers(0, 0, 0, 0, 0, 0, 0);
  ChangePelakAlphabets(0);
  ChangeFrontSuspension(Random::Range(0.1f, 0.5f));
  ChangeRearSuspension(Random::Range(0.1f, 1.f));
  ActiveDriver(false);
  ChangeBodyColor(RandomHsv());
  ChangeBodyReflect(0, Random::Range(0.1f, 0.7f));
  ChangeWindowColor(RandomHsv());
  ChangeRimColor(RandomHsv());
  ChangeSpoilerColor(RandomHsv());
  ChangeDecal(Random::RangeInclusive(0, 22));
  ChangeBehindWindowSprite(Random::RangeInclusive(0, 18));
  ChangeDecalsColor(RandomHsv());
  // The characters' colour normally follows from ChangeGhabPelak, which is not called for AI cars,
  // so it is set directly.
  ChangePelakNumbersColor(Color::Black());
  if (NeonLight) NeonLight->gameObject().SetActive(false);
}

// Rim 0 means the car's default wheels, and from 1 on the four tyre objects replace them. The
// front left tyre's list decides which numbers are valid; if it is empty, the default wheels stay.
void Customizeation_V3::ChangeRing(int i) {
  PartLists& lists = Lists();
  i = Bounded(i, lists.ringLists[0].size(), "Rim");
  const bool custom = i >= 1;
  for (const auto* wheel : {&Default_FL, &Default_FR, &Default_RL, &Default_RR}) SetActive(*wheel, !custom);
  for (const auto* tyre : {&FL_Tire, &FR_Tire, &RL_Tire, &RR_Tire}) SetActive(*tyre, custom);
  // A tyre with fewer rims falls back to its first: rim 25 on a tyre with 20 shows rim 0. The size
  // is cast to int because i can be -1, which an unsigned comparison would turn into a huge
  // number.
  for (const auto& rims : lists.ringLists) ShowOne(rims, i < static_cast<int>(rims.size()) ? i : 0);
}

// The plain part lists all follow this pattern: Bounded settles on a valid number, ShowOne
// switches the children, and a car without the part is left as it is.
void Customizeation_V3::ChangeSpoiler(int i) { ShowOne(Lists().spoilers, Bounded(i, Lists().spoilers.size(), "Spoiler")); }
void Customizeation_V3::ChangeBokselBand(int i) {
  ShowOne(Lists().bokselBands, Bounded(i, Lists().bokselBands.size(), "Tow bar"));
}
void Customizeation_V3::ChangeHood(int i) { ShowOne(Lists().hoods, Bounded(i, Lists().hoods.size(), "Bonnet")); }
void Customizeation_V3::ChangeRoof(int i) { ShowOne(Lists().roofs, Bounded(i, Lists().roofs.size(), "Roof item")); }
void Customizeation_V3::ChangeCovers(int i) { ShowOne(Lists().covers, Bounded(i, Lists().covers.size(), "Cover")); }
void Customizeation_V3::ChangeAvizAyneh(int i) {
  ShowOne(Lists().avizAyneh, Bounded(i, Lists().avizAyneh.size(), "Mirror ornament"));
}

// Number 0, or a car with no exhaust variants, shows the default exhaust and hides the parent of
// the others. From 1 on the two swap, so the default and a variant are not both visible.
void Customizeation_V3::ChangeEgzoz(int i) {
  const auto& list = Lists().egzozs;
  i = Bounded(i, list.size(), "Exhaust");
  const bool custom = i >= 1;
  SetActive(Egzozs, custom);
  SetActive(Default_Exhust, !custom);
  ShowOne(list, i);
}

// Up to 4 exactly one bar shows. A higher number, which needs a list of at least six children to
// get past Bounded, lights bars 1 to 3 together and hides bar 4; the other children keep their
// state.
void Customizeation_V3::ChangePolicyLight(int i) {
  const auto& list = Lists().policyLights;
  i = Bounded(i, list.size(), "Police light bar");
  if (i <= 4) {
    ShowOne(list, i);
    return;
  }
  for (size_t bar = 1; bar <= 3 && bar < list.size(); ++bar) SetActive(list[bar], true);
  if (list.size() > 4) SetActive(list[4], false);
}

void Customizeation_V3::ActiveCargoBars(int i) {
  // Options 2 and 3 share one set of bars, so a child at index 3 is not shown by this method.
  if (i == 3) i = 2;
  ShowOne(Lists().cargoBars, Bounded(i, Lists().cargoBars.size(), "Cargo bar"));
}

void Customizeation_V3::ChangeEmoji(int i) {
  i = Bounded(i, EmojiTextures.size(), "Emoji");
  if (engine::MeshRenderer* renderer = RendererOf(Emoji); renderer && i >= 0) {
    if (engine::Material* material = renderer->material()) {
      material->SetTexture("_DiffuseMap", EmojiTextures[static_cast<size_t>(i)].Shared());
    }
  }
  // Emoji 0 stands for none: its texture is still assigned, but the object is hidden, as it is
  // when there are no textures.
  SetActive(Emoji, i > 0);
}

// The decal goes into the body materials' diffuse map, apart from the paint in _BaseColor, so
// either can change without touching the other. With no decals listed the current texture stays.
void Customizeation_V3::ChangeDecal(int i) {
  i = Bounded(i, CarDecals.size(), "Decal");
  if (i < 0) return;
  const auto texture = CarDecals[static_cast<size_t>(i)].Shared();
  ForEachMaterial(BodyRendrers, [&texture](engine::Material& m) { m.SetTexture("_DiffuseMap", texture); });
}

void Customizeation_V3::ChangeBehindWindowSprite(int i) {
  i = Bounded(i, BehindWindowSprites.size(), "Rear-window sticker");
  if (i < 0 || !BehindWindowSprite) return;
  if (engine::Material* material = BehindWindowSprite->material()) {
    material->SetMainTexture(BehindWindowSprites[static_cast<size_t>(i)].Shared());
  }
}

// Unlike the decal, a car with no reflection maps is still written to: its map is cleared to null
// and the strength is set all the same.
void Customizeation_V3::ChangeBodyReflect(int cube, float strength) {
  cube = Bounded(cube, BodyCubeMap.size(), "Reflection map");
  const auto map = cube >= 0 ? BodyCubeMap[static_cast<size_t>(cube)].Shared() : nullptr;
  ForEachMaterial(BodyRendrers, [&map, strength](engine::Material& m) {
    m.SetTexture("_ReflectionMap", map);
    m.SetFloat("_ReflectionStrength", strength);
  });
}

void Customizeation_V3::ChangeBodyColor(const Color& color) {
  ForEachMaterial(BodyRendrers, [&color](engine::Material& m) { m.SetColor("_BaseColor", color); });
}
void Customizeation_V3::ChangeWindowColor(const Color& color) {
  ForEachMaterial(WindowRendrers, [&color](engine::Material& m) { m.SetColor("_BaseColor", color); });
}
void Customizeation_V3::ChangeDashboardColor(const Color& color) {
  ForEachMaterial(DashboardRendrers, [&color](engine::Material& m) { m.SetColor("_BaseColor", color); });
}
// Tints the decal through _DiffuseColor on the same body materials that ChangeBodyColor paints
// through _BaseColor.
void Customizeation_V3::ChangeDecalsColor(const Color& color) {
  ForEachMaterial(BodyRendrers, [&color](engine::Material& m) { m.SetColor("_DiffuseColor", color); });
}

void Customizeation_V3::ChangeSpoilerColor(const Color& color) {
  const auto& spoilers = Lists().spoilers;
  // Starts at 1, so variant 0 is not painted. The hidden spoilers are painted along with the
  // visible one, so switching to another later needs no repainting. Only a renderer directly on a
  // spoiler's first child is used.
  for (size_t k = 1; k < spoilers.size(); ++k) {
    if (!spoilers[k] || spoilers[k]->transform().ChildCount() == 0) continue;
    SetRendererColor(spoilers[k]->transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>(),
                     "_BaseColor", color);
  }
}

void Customizeation_V3::ChangeRimColor(const Color& color) {
  for (const auto* wheel : {&Default_FL, &Default_FR, &Default_RL, &Default_RR}) {
    if (!*wheel) continue;
    const auto renderers = (*wheel)->GetComponentsInChildren<engine::MeshRenderer>(true);
    // On a default wheel the paint goes to the second renderer found, so the order of objects
    // inside the wheel matters; a wheel with just one renderer is left alone.
    if (renderers.size() > 1) SetRendererColor(renderers[1], "_BaseColor", color);
  }
  for (const auto& rims : Lists().ringLists) {
    for (size_t k = 1; k < rims.size(); ++k) SetRendererColor(RendererOf(rims[k]), "_BaseColor", color);
  }
}

// Gives a projector its own copy of its material before the first change, so tinting this car does
// not recolour others that share the material. Later calls recognise the copy and return it
// instead of cloning again. If both headlights start with one shared material, each still ends up
// with its own copy, because the copy made for the first does not match what the second holds.
engine::Material* Customizeation_V3::ProjectorMaterial(const Ref<engine::Projector>& projector) {
  if (!projector || !projector->material) return nullptr;
  const auto& current = projector->material.Shared();
  for (const auto& own : ownProjectorMaterials_) {
    // The list holds weak references, so it does not keep a material alive; an expired entry gives
    // null, which cannot equal the current material.
    if (own.lock() == current) return current.get();
  }
  projector->material = current->Clone();
  ownProjectorMaterials_.push_back(projector->material.Shared());
  return projector->material.Get();
}

void Customizeation_V3::SetHeadLightIntensity(float value) {
  for (const auto* light : {&HeadLight1, &HeadLight2}) {
    if (engine::Material* material = ProjectorMaterial(*light)) material->SetFloat("_IntenceVal", value);
  }
}

void Customizeation_V3::ChangeHeadLightColor(const Color& color) {
  // Colours the car's own lights through the controller; the projector's material is a separate
  // object and is coloured on the next line.
  Dravik_Customization::SetHeadlightsColor(gameObject().GetComponent<Dravik_CarControllerV3>(), color);
  if (engine::Material* material = ProjectorMaterial(HeadLight1)) material->SetColor(color);
}

void Customizeation_V3::ChangeNeonLightColor(const Color& color) {
  if (engine::Material* material = ProjectorMaterial(NeonLight)) material->SetColor(color);
}

void Customizeation_V3::ChangeDoodzaParticleColor(const Color& color) {
  if (Doodza) {
    if (engine::Material* material = Doodza->material()) material->SetColor("_TintColor", color);
  }
}

// Remembers the suspension distances the car came with, and has to run before the first change.
// Read later, an altered distance would pass for the original and every further change would build
// on it. The left wheel stands for its whole axle.
void Customizeation_V3::BuiltSuspension() {
  if (builtSuspensionRead_) return;
  builtSuspensionRead_ = true;
  const auto* car = gameObject().GetComponent<Dravik_CarControllerV3>();
  if (!car) return;
  auto distance = [](const engine::Ref<Dravik_WheelCollider>& wheel, float fallback) {
    engine::WheelCollider* collider = wheel ? wheel->wheelCollider() : nullptr;
    // A missing wheel counts as built at the neutral distance, which makes the scaling below a
    // factor of one.
    return collider ? collider->suspensionDistance : fallback;
  };
  builtFront_ = distance(car->FrontLeftWheelCollider, kNeutralSuspension);
  builtRear_ = distance(car->RearLeftWheelCollider, kNeutralSuspension);
}

// The setting is relative to the car's own height. On a car built with 0.3, kNeutralSuspension
// gives 0.3 and half of it gives 0.15, so one saved value suits cars of different heights.
void Customizeation_V3::ChangeFrontSuspension(float value) {
  BuiltSuspension();
  Dravik_Customization::SetFrontSuspensionsDistances(gameObject().GetComponent<Dravik_CarControllerV3>(),
                                                     value * builtFront_ / kNeutralSuspension);
}
void Customizeation_V3::ChangeRearSuspension(float value) {
  BuiltSuspension();
  Dravik_Customization::SetRearSuspensionsDistances(gameObject().GetComponent<Dravik_CarControllerV3>(),
                                                    value * builtRear_ / kNeutralSuspension);
}
// The reverse of ChangeFrontSuspension: a wheel now at 0.15 on a car built with 0.3 reads as half
// the neutral value. A built distance of 0 would divide by zero, so that case, like a missing
// wheel, reports neutral.
float Customizeation_V3::FrontSuspensionSetting() {
  BuiltSuspension();
  const auto* car = gameObject().GetComponent<Dravik_CarControllerV3>();
  const engine::WheelCollider* wheel = car && car->FrontLeftWheelCollider ? car->FrontLeftWheelCollider->wheelCollider() : nullptr;
  return wheel && builtFront_ > 0 ? wheel->suspensionDistance * kNeutralSuspension / builtFront_ : kNeutralSuspension;
}
float Customizeation_V3::RearSuspensionSetting() {
  BuiltSuspension();
  const auto* car = gameObject().GetComponent<Dravik_CarControllerV3>();
  const engine::WheelCollider* wheel = car && car->RearLeftWheelCollider ? car->RearLeftWheelCollider->wheelCollider() : nullptr;
  return wheel && builtRear_ > 0 ? wheel->suspensionDistance * kNeutralSuspension / builtRear_ : kNeutralSuspension;
}
// Camber is passed on as an absolute angle, with no scaling by what the car was built with, so 0
// means upright.
void Customizeation_V3::ChangeFrontCamber(float degrees) {
  Dravik_Customization::SetFrontCambers(gameObject().GetComponent<Dravik_CarControllerV3>(), degrees);
}
void Customizeation_V3::ChangeRearCamber(float degrees) {
  Dravik_Customization::SetRearCambers(gameObject().GetComponent<Dravik_CarControllerV3>(), degrees);
}

// Puts one character on both plates, so front and rear stay the same. The table entry is chosen by
// Bounded, so with ten digit textures a saved 12 shows entry 0.
void Customizeation_V3::SetGlyph(int glyph, const std::vector<engine::AssetRef<engine::Texture>>& table, int i,
                                 const char* what) {
  i = Bounded(i, table.size(), what);
  if (i < 0) return;
  const PartLists& lists = Lists();
  for (const auto* glyphs : {&lists.frontGlyphs, &lists.rearGlyphs}) {
    // A plate with too few glyph children is skipped while the other is still updated; a negative
    // slot becomes a huge number in the cast and is skipped as well.
    if (static_cast<size_t>(glyph) >= glyphs->size()) continue;
    engine::MeshRenderer* renderer = RendererOf((*glyphs)[static_cast<size_t>(glyph)]);
    if (engine::Material* material = renderer ? renderer->material() : nullptr) {
      material->SetMainTexture(table[static_cast<size_t>(i)].Shared());
    }
  }
}

// The parameter names carry glyph numbers and leave out 2, so the third argument, d3, goes to
// glyph 3 through kDigitGlyphs.
void Customizeation_V3::ChangePelakNumbers(int d0, int d1, int d3, int d4, int d5, int d6, int d7) {
  const int digits[7] = {d0, d1, d3, d4, d5, d6, d7};
  for (int k = 0; k < 7; ++k) SetGlyph(kDigitGlyphs[k], PelakNumbers, digits[k], "Plate digit");
}

void Customizeation_V3::ChangePelakAlphabets(int i) { SetGlyph(kLetterGlyph, PelakAlphabets, i, "Plate letter"); }

void Customizeation_V3::ChangePelakNumbersColor(const Color& color) {
  const PartLists& lists = Lists();
  for (const auto* glyphs : {&lists.frontGlyphs, &lists.rearGlyphs}) {
    // Children of a plate past the first kGlyphs are not characters to this method and keep their
    // colour.
    for (size_t k = 0; k < glyphs->size() && k < kGlyphs; ++k) SetRendererColor(RendererOf((*glyphs)[k]), "_Color", color);
  }
}

void Customizeation_V3::ChangeGhabPelak(int i) {
  i = Bounded(i, PelakTextures.size(), "Plate frame");
  if (i >= 0) {
    const auto texture = PelakTextures[static_cast<size_t>(i)].Shared();
    for (const auto* plate : {&PelakFront, &PelakRear}) {
      // Looks on the plate object itself and not among its children, because those include the
      // characters, whose textures must stay.
      engine::MeshRenderer* frame = *plate ? (*plate)->GetComponent<engine::MeshRenderer>() : nullptr;
      if (engine::Material* material = frame ? frame->material() : nullptr) material->SetTexture("_DiffuseMap", texture);
    }
  }
  // Frames 0 and 1 get black characters and the later ones white; black also applies when no
  // frames are listed.
  ChangePelakNumbersColor(i <= 1 ? Color::Black() : Color::White());
}

// The saved value works in reverse of a switch: 0 shows both plates and any other number hides
// them.
void Customizeation_V3::ActiveAndDecativePelak(int i) {
  SetActive(PelakFront, i == 0);
  SetActive(PelakRear, i == 0);
}

void Customizeation_V3::ActiveDriver(bool on) { SetActive(DriverModel, on); }

// Unlike the Change methods, a number out of range gives null here and not variant 0, so the
// caller has to check the result.
GameObject* Customizeation_V3::PolicyChild(int i) {
  const auto& list = Lists().policyLights;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
}

void Customizeation_V3::OnOrOffKapotSmoke(bool on) { SetActive(KapotSmoke, on); }
void Customizeation_V3::OnOrOffKapotFire(bool on) { SetActive(KapotFire, on); }

void Customizeation_V3::HeadLightProjector(const HeadLightProjection& projection) {
  // Recorded even when the car has no projectors, because Update uses it to decide whether the
  // flasher runs.
  isHeadLightOn = projection.on;
  for (const auto* light : {&HeadLight1, &HeadLight2}) {
    engine::Projector* projector = light->Get();
    if (projector == nullptr) continue;
    projector->gameObject().SetActive(projection.on);
    // The range and shape are stored even while the projector is off, so they are in place when it
    // is next turned on.
    projector->farClipPlane = projection.farClip;
    projector->aspectRatio = projection.aspect;
  }
}

// While the lights are off the timer keeps its value and carries on from there afterwards. Setting
// it to 0 after a flash drops the overshoot: with a period of 0.1 s and frames of 0.04 s, a flash
// comes every 0.12 s.
void Customizeation_V3::Update() {
  if (!flasherEnabled_ || !isHeadLightOn) return;
  flasherTimer_ += engine::Time::DeltaTime();
  if (flasherTimer_ < flasherPeriod_) return;
  Flash();
  flasherTimer_ = 0;
}

// Picks a new random colour each time, then sets the projectors. In alternating mode the first
// one's state decides: with both lit by HeadLightProjector, the first flash leaves only the second
// on, the next only the first, and so on. Otherwise both stay on and just the colour changes.
void Customizeation_V3::Flash() {
  using engine::Random;
  ChangeHeadLightColor({Random::Value(), Random::Value(), Random::Value(), 1});
  GameObject* one = HeadLight1 ? &HeadLight1->gameObject() : nullptr;
  GameObject* two = HeadLight2 ? &HeadLight2->gameObject() : nullptr;
  if (flasherAlternate_) {
    // Read before either projector is switched, since both new states depend on it.
    const bool firstOn = one && one->ActiveSelf();
    if (one) one->SetActive(!firstOn);
    if (two) two->SetActive(firstOn);
  } else {
    if (one) one->SetActive(true);
    if (two) two->SetActive(true);
  }
}

}  // namespace game
