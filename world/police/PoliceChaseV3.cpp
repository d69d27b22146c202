/*
 * Turns reported kills into a star level and keeps police around the player to match. CityKills
 * and dying police both feed KillPeopoleCalled, which may raise the level; Update lowers it after
 * enough calm and then tops up the list. Level changes pass through ActiveStars, which also
 * colours the stars and clears the police at zero. POLICES is the list measured against the
 * level's strength, while letOut_ exists only so those men can be removed too.
 */
#include "world/police/PoliceChaseV3.h"

#include <algorithm>
#include <array>

#include "character/controller/PlayerAbillitys.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/save/SavedKeys.h"
#include "world/people/CityKills.h"

namespace game {
namespace {

constexpr engine::Color kLit(1.f, 235.f / 255.f, 4.f / 255.f, 1.f);
constexpr engine::Color kUnlit(0.f, 0.f, 0.f, 1.f);

struct Strength {
  int atMost;    // police on the list at which a batch is still made
  int patrols;   // policemen per batch
  int cars;      // cars per batch
};
// By star: a batch is made while the list holds no more than `atMost`.
constexpr std::array<Strength, PoliceChaseV3::kStars> kStrength{{
    {2, 3, 0},
    {2, 3, 3},
    {3, 0, 4},
    {5, 0, 6},
    {9, 0, 10},
}};

}  // namespace

void PoliceChaseV3::Fields(engine::FieldVisitor& v) {
  FIELD(v, MaxWantedLevel);
  FIELD(v, LoseTimer);
  FIELD(v, LoseDuration);
  FIELD(v, Star1);
  FIELD(v, Star2);
  FIELD(v, Star3);
  FIELD(v, Star4);
  FIELD(v, Star5);
  FIELD(v, POLICE_AI_CAR);
  FIELD(v, NPC_POLICE_PATROL);
  FIELD(v, MinRandomRange);
  FIELD(v, MaxRandomRange);
  FIELD(v, MinDistanceSpawnCar);
  FIELD(v, MaxDistanceSpawnCar);
  FIELD(v, MinDistanceSpawnPatrol);
  FIELD(v, MaxDistanceSpawnPatrol);
  FIELD(v, Star1_Kills);
  FIELD(v, Star2_Kills);
  FIELD(v, Star3_Kills);
  FIELD(v, Star4_Kills);
  FIELD(v, Star5_Kills);
}

// Also gives null when there is no runtime, so callers have to test the result.
PoliceChaseV3* PoliceChaseV3::Find() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? runtime->Registered().First<PoliceChaseV3>() : nullptr;
}

void PoliceChaseV3::Awake() {
  engine::Runtime::Current().Registered().Add(*this);
  engine::Runtime::Current().GetSystem<CityKills>().killed.Subscribe(this, [this] { KillPeopoleCalled(); });
}

void PoliceChaseV3::OnDestroy() {
  // The subscribed lambda holds this object, so it must not outlive it.
  engine::Runtime::Current().GetSystem<CityKills>().killed.Unsubscribe(this);
  engine::Runtime::Current().Registered().Remove(*this);
}

void PoliceChaseV3::Start() {
  ActiveStars(0);
  MaxWantedLevel = kStars;
  const engine::PreferenceStore& plain = engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
  // Disabling stops Update and makes IncreaseWantedLevel refuse, while kills are still counted.
  if (plain.GetInt(PlainKeys::kActiveWanted) == 1) SetEnabled(false);
}

// Takes stars 1 to kStars and does not check; callers test the range first.
int PoliceChaseV3::Threshold(int star) const {
  const std::array<int, kStars> kills{Star1_Kills, Star2_Kills, Star3_Kills, Star4_Kills, Star5_Kills};
  return kills[static_cast<size_t>(star - 1)];
}

void PoliceChaseV3::KillPeopoleCalled() {
  ++KilledPoliceCount_;
  const int next = PoliceStar_ + 1;
  // The count must exceed the threshold: with Star1_Kills at 5, the sixth kill brings the first
  // star. One kill adds at most one star. Losing a star leaves the count alone, so after a drop
  // from 2 to 1 at 11 kills, the twelfth brings the second star straight back.
  if (next <= kStars && KilledPoliceCount_ > Threshold(next)) IncreaseWantedLevel();
  // Each kill restarts the calm period, even one that changes no star.
  LoseTimer = 0;
}

void PoliceChaseV3::IncreaseWantedLevel() {
  if (!Enabled() || PoliceStar_ >= MaxWantedLevel) return;
  ActiveStars(PoliceStar_ + 1);
  LoseTimer = 0;
}

void PoliceChaseV3::DecreaseWantedLevel() {
  if (PoliceStar_ < 1) return;
  ActiveStars(PoliceStar_ - 1);
  LoseTimer = 0;
}

void PoliceChaseV3::ActiveStars(int level) {
  PoliceStar_ = level;
  if (level < 1) {
    IsWanted_ = false;
    GoneAllPolice();
  } else {
    IsWanted_ = true;
  }
  // A level out of range is still stored, but the images keep their colours and
  // SpawnPoliceAroundPlayer makes nothing for it.
  if (level < 0 || level > kStars) return;
  const std::array<engine::Image*, kStars> stars{Star1.Get(), Star2.Get(), Star3.Get(), Star4.Get(), Star5.Get()};
  // Level 3 lights indices 0, 1 and 2 and darkens the other two.
  for (int i = 0; i < kStars; ++i) ColoredStarts(stars[static_cast<size_t>(i)], i < level);
}

void PoliceChaseV3::ColoredStarts(engine::Image* star, bool on) {
  if (star != nullptr) star->color = on ? kLit : kUnlit;
}

void PoliceChaseV3::Update() {
  if (!IsWanted_) {
    LoseTimer = 0;
    return;
  }
  LoseTimer += engine::Time::DeltaTime();
  // One star goes per full period, so with the default 60 s five stars need 300 s without a kill.
  if (LoseTimer >= LoseDuration && PoliceStar_ >= 1) {
    ActiveStars(PoliceStar_ - 1);
    LoseTimer = 0;
  }
  SpawnPoliceAroundPlayer();
}

void PoliceChaseV3::DropGone() {
  // A reference tests false once its object is gone, so this drops police that were removed
  // without a call to Forget.
  std::erase_if(POLICES, [](const engine::Ref<engine::GameObject>& p) { return !p; });
}

engine::GameObject* PoliceChaseV3::Make(const engine::GameObject& prototype, int minZ, int maxZ) {
  // Integer ranges are [min, max), and min itself when both ends meet.
  auto pick = [](int lo, int hi) { return lo >= hi ? lo : engine::Random::Range(lo, hi); };
  // Offsets run along the world axes, not the player's facing. With the defaults a car appears -10
  // to 9 m away in x and exactly -30 m in z, 1 m above the player's height.
  const engine::Vec3 at(PlayerPosition_.x + static_cast<float>(pick(MinRandomRange, MaxRandomRange)),
                        PlayerPosition_.y + 1.f, PlayerPosition_.z + static_cast<float>(pick(minZ, maxZ)));
  engine::GameObject* made = engine::Instantiate(prototype, at, engine::Quat(1, 0, 0, 0));
  if (made == nullptr) return nullptr;
  made->SetActive(true);
  POLICES.emplace_back(made);
  return made;
}

void PoliceChaseV3::SpawnPoliceAroundPlayer() {
  const engine::GameObject* target = player_.Get();
  const engine::Transform* player = target ? &target->transform() : nullptr;
  if (player == nullptr || PoliceStar_ < 1 || PoliceStar_ > kStars) return;
  PlayerPosition_ = player->Position();
  if (PlayerPosition_.y >= kNoSpawnHeight) return;
  DropGone();
  const Strength& s = kStrength[static_cast<size_t>(PoliceStar_ - 1)];
  // The limit is tested before a whole batch, not for each object, so the list can grow past it:
  // at two stars a list of 2 still gains 3 patrols and 3 cars and ends at 8.
  if (static_cast<int>(POLICES.size()) > s.atMost) return;
  const engine::GameObject* patrol = NPC_POLICE_PATROL.Get();
  const engine::GameObject* car = POLICE_AI_CAR.Get();
  // Runs to the larger of the two counts, so patrols and cars are made alternately until each has
  // its number; a missing template is skipped.
  for (int i = 0; i < std::max(s.patrols, s.cars); ++i) {
    if (i < s.patrols && patrol != nullptr) Make(*patrol, MinDistanceSpawnPatrol, MaxDistanceSpawnPatrol);
    if (i < s.cars && car != nullptr) Make(*car, MinDistanceSpawnCar, MaxDistanceSpawnCar);
  }
}

void PoliceChaseV3::GoneAllPolice() {
  // Let-out men go first, because the return below on an empty POLICES would otherwise leave them
  // behind.
  for (const auto& p : letOut_) {
    if (engine::GameObject* o = p.Get()) engine::Destroy(o);
  }
  letOut_.clear();
  DropGone();
  if (POLICES.empty()) return;
  // The police types do not call Forget from OnDestroy; one that did could change this list during
  // the loop.
  for (const auto& p : POLICES) {
    if (engine::GameObject* o = p.Get()) engine::Destroy(o);
  }
  POLICES.clear();
  KilledPoliceCount_ = 0;
}

// Matches by address and clears dead references on the way. Calling it for an object not on the
// list, such as a let-out man, does no harm.
void PoliceChaseV3::Forget(const engine::GameObject& police) {
  std::erase_if(POLICES, [&](const engine::Ref<engine::GameObject>& p) { return !p || p.Get() == &police; });
}

void PoliceChaseV3::AddLetOut(engine::GameObject& policeman) {
  // Pruned on each addition, so the list does not collect dead references during a long chase.
  std::erase_if(letOut_, [](const engine::Ref<engine::GameObject>& p) { return !p; });
  letOut_.emplace_back(&policeman);
}

}  // namespace game
