#pragma once
// Runs one parking level of the "Parking" map: the saved "CurrentParkLevel" picks the
// level, whose spawn point gets the player's car; once started the timer counts down, the
// third obstacle touched or the time running out fails the level, and resting in the spot
// until the bar fills passes it. A passed level advances "CurrentParkLevel"; once the
// level is won or failed nothing else counts.
//
// Scene data: on the map's game manager.
//   LoadingScreen  the map's StopGame; Spawn its SpawnCar (disabled in the scene)
//   Effects, AcsidentClip   the touch sound
//   LevelsRemain   seconds per level; Levels  the level objects, all inactive
//   FaildPark + FaildParkText, PrizePark + PrizeNextBut, TimerTXT, AccsidentTXT,
//   LoadingPark + SliderPark (0..1)
// Messages (buttons): "StartTimeWithEngineRunning", "FaildRetry", "FaildGoToGarage", "PrizeNext".
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class SpawnCar;
class StopGame;

class ParkManager final : public engine::Component {
  ENGINE_COMPONENT(ParkManager)

 public:
  static constexpr int kTouchesAllowed = 3;  // the third touch fails
  static constexpr float kParkedShare = 0.98f;
  // "You could not park in place!", shaped and in display order.
  static constexpr const char* kTimeOutText = "! ﺪﯿﻨﮐ ﮎﺭﺎﭘ ﺪﯿﺘﺴﻧﺍﻮﺘﻧ ﻊﻗﻮﻣ ﻪﺑ";

  engine::Ref<StopGame> LoadingScreen;
  engine::Ref<engine::AudioSource> Effects;
  engine::AssetRef<engine::AudioClip> AcsidentClip;
  engine::Ref<SpawnCar> Spawn;
  std::vector<float> LevelsRemain;  // s
  std::vector<engine::Ref<engine::GameObject>> Levels;
  engine::Ref<engine::GameObject> FaildPark;
  engine::Ref<engine::Text> FaildParkText;
  engine::Ref<engine::GameObject> PrizePark;
  engine::Ref<engine::Button> PrizeNextBut;
  engine::Ref<engine::Text> TimerTXT;
  engine::Ref<engine::Text> AccsidentTXT;
  engine::Ref<engine::GameObject> LoadingPark;
  engine::Ref<engine::Slider> SliderPark;

  void Fields(engine::FieldVisitor& v) override;

  void StartTimeWithEngineRunning();
  void CheckingPark(bool parking);
  void CheckAcsident(int n);
  void AcsidentPlay();
  void FaildRetry();
  void FaildGoToGarage();
  void PrizeNext();

  // The level played, clamped to the levels the scene has.
  int Level() const { return level_; }
  int TouchesLeft() const { return acsident_; }
  bool Won() const { return won_; }
  bool Failed() const { return failed_; }
  bool TimerRunning() const { return timerRunning_; }
  float TimeLeft() const { return timeLeft_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartParkLevel(int i);
  void ShowTimer(float t);
  void Fail();
  void Win();
  bool Over() const { return won_ || failed_; }

  int level_ = 0;
  int acsident_ = kTouchesAllowed;
  float timeLeft_ = 0;
  bool timerRunning_ = false;
  bool timerStarted_ = false;
  bool failed_ = false;
  bool won_ = false;
  bool isParking_ = false;
};

}  // namespace game
