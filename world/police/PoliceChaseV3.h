#pragma once
// The city's wanted level: kills raise it star by star, calm lowers it again, and while the
// player is wanted police patrols and cars are topped up around the player to a strength
// that grows with the level. Dropping to no star sends every police object of the chase
// away, the policemen the cars let out among them. The chase is found through Find(); it stays findable while disabled, because a
// chase switched off by the player's setting still counts the kills reported to it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "world/police/PlayerTarget.h"

namespace game {

class PoliceChaseV3 final : public engine::Component {
  ENGINE_COMPONENT(PoliceChaseV3)

 public:
  static constexpr int kStars = 5;
  static constexpr float kNoSpawnHeight = 30.f;  // m: no police are made for a player this high

  int MaxWantedLevel = kStars;
  float LoseTimer = 0;      // s since the last change of level or kill
  float LoseDuration = 60;  // s of calm that cost one star
  engine::Ref<engine::Image> Star1, Star2, Star3, Star4, Star5;
  engine::Ref<engine::GameObject> POLICE_AI_CAR;      // template of a police car
  engine::Ref<engine::GameObject> NPC_POLICE_PATROL;  // template of a policeman on foot
  int MinRandomRange = -10, MaxRandomRange = 10;               // m along world x
  int MinDistanceSpawnCar = -30, MaxDistanceSpawnCar = -30;    // m along world z
  int MinDistanceSpawnPatrol = 30, MaxDistanceSpawnPatrol = 30;  // m along world z
  int Star1_Kills = 5, Star2_Kills = 10, Star3_Kills = 15, Star4_Kills = 20, Star5_Kills = 25;
  // Every patrol and car this chase made that is still about.
  std::vector<engine::Ref<engine::GameObject>> POLICES;

  void Fields(engine::FieldVisitor& v) override;

  // The scene's chase, enabled or not; none in a scene without one.
  static PoliceChaseV3* Find();

  // One pedestrian, policeman, traffic or police car killed by the player.
  void KillPeopoleCalled();
  void IncreaseWantedLevel();
  void DecreaseWantedLevel();
  int CurrentWantedLevel() const { return PoliceStar_; }
  bool IsWanted() const { return IsWanted_; }
  int KilledPoliceCount() const { return KilledPoliceCount_; }
  void ActiveStars(int level);
  static void ColoredStarts(engine::Image* star, bool on);
  void SpawnPoliceAroundPlayer();
  void GoneAllPolice();
  // Takes a police object off the list when it dies, is wrecked or is left behind.
  void Forget(const engine::GameObject& police);
  // Policemen a stopped car lets out: not counted against the level's strength, but sent
  // away with the rest when the player is no longer wanted.
  void AddLetOut(engine::GameObject& policeman);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::GameObject* Make(const engine::GameObject& prototype, int minZ, int maxZ);
  int Threshold(int star) const;
  void DropGone();

  PlayerTarget player_;
  engine::Vec3 PlayerPosition_{0.f};
  std::vector<engine::Ref<engine::GameObject>> letOut_;
  bool IsWanted_ = false;
  int PoliceStar_ = 0;
  int KilledPoliceCount_ = 0;
};

}  // namespace game
