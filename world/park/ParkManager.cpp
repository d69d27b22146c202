/*
 * Holds the state of one parking attempt, from level choice to win or failure. Start picks the
 * level and hands its spawn point to SpawnCar; buttons, obstacles and the parking trigger then
 * call in to start the clock, take touches and set isParking_. Update turns that flag into bar
 * progress and counts the time down. Win and Fail both stop the timer, and Over blocks later
 * touches.
 */
#include "world/park/ParkManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "shell/flow/SpawnCar.h"
#include "shell/flow/StopGame.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "world/park/SpawnChild.h"

namespace game {

void ParkManager::Fields(engine::FieldVisitor& v) {
  FIELD(v, LoadingScreen);
  FIELD(v, Effects);
  FIELD(v, AcsidentClip);
  FIELD(v, Spawn);
  FIELD(v, LevelsRemain);
  FIELD(v, Levels);
  FIELD(v, FaildPark);
  FIELD(v, FaildParkText);
  FIELD(v, PrizePark);
  FIELD(v, PrizeNextBut);
  FIELD(v, TimerTXT);
  FIELD(v, AccsidentTXT);
  FIELD(v, LoadingPark);
  FIELD(v, SliderPark);
}

void ParkManager::Awake() {
  OnMessage("StartTimeWithEngineRunning", [this] { StartTimeWithEngineRunning(); });
  OnMessage("FaildRetry", [this] { FaildRetry(); });
  OnMessage("FaildGoToGarage", [this] { FaildGoToGarage(); });
  OnMessage("PrizeNext", [this] { PrizeNext(); });
}

void ParkManager::Start() {
  // A level needs both a time and an object, so 10 times and 8 objects make 8 levels.
  const int levels = static_cast<int>(std::min(LevelsRemain.size(), Levels.size()));
  // A saved level outside the scene's levels (an old or damaged save) plays the first.
  const int saved = DATA::GetInt(SavedKeys::kCurrentParkLevel);
  level_ = saved >= 0 && saved < levels ? saved : 0;
  if (PrizeNextBut && level_ >= levels - 1) PrizeNextBut->SetInteractable(false);
  if (Effects) Effects->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
  acsident_ = kTouchesAllowed;
  if (AccsidentTXT) AccsidentTXT->SetText(std::to_string(acsident_));
  if (levels > 0) StartParkLevel(level_);
}

void ParkManager::StartParkLevel(int i) {
  const size_t index = static_cast<size_t>(i);
  ShowTimer(LevelsRemain[index]);
  timeLeft_ = LevelsRemain[index];
  engine::GameObject* level = Levels[index].Get();
  if (level == nullptr) return;
  level->SetActive(true);
  SpawnChild* point = level->GetComponentInChildren<SpawnChild>();
  if (Spawn && point) {
    // The point is set before enabling, so SpawnCar has it when it starts to run.
    Spawn->Point = &point->gameObject();
    Spawn->SetEnabled(true);
  }
}

void ParkManager::ShowTimer(float t) {
  // The extra second rounds a part second up: 89.5 s shows 01:30 and 0.4 s shows 00:01. A last
  // step to -0.01 still shows 00:00.
  const float u = t + 1;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(u / 60)),
                static_cast<int>(std::floor(std::fmod(u, 60.f))));
  if (TimerTXT) TimerTXT->SetText(text);
}

void ParkManager::StartTimeWithEngineRunning() {
  // timerStarted_ is not cleared again, so repeated messages change nothing.
  if (timerStarted_ || Over()) return;
  timerRunning_ = true;
  timerStarted_ = true;
}

void ParkManager::CheckingPark(bool parking) { isParking_ = parking; }

void ParkManager::CheckAcsident(int n) {
  if (Over()) return;
  acsident_ -= n;
  if (acsident_ > 0) {
    if (AccsidentTXT) AccsidentTXT->SetText(std::to_string(acsident_));
    return;
  }
  if (AccsidentTXT) AccsidentTXT->SetText("0");
  Fail();
}

void ParkManager::AcsidentPlay() {
  if (Effects && AcsidentClip) Effects->PlayOneShot(AcsidentClip);
}

void ParkManager::Fail() {
  timerRunning_ = false;
  failed_ = true;
  if (FaildPark) FaildPark->SetActive(true);
}

void ParkManager::Win() {
  timerRunning_ = false;
  won_ = true;
  if (PrizePark) PrizePark->SetActive(true);
  const int levels = static_cast<int>(std::min(LevelsRemain.size(), Levels.size()));
  // Saved at the moment of winning, so the next load of the map plays the new level. The last
  // level stays saved as it is.
  if (level_ + 1 < levels) DATA::SetInt(SavedKeys::kCurrentParkLevel, level_ + 1);
}

void ParkManager::Update() {
  if (isParking_ && !failed_) {
    if (LoadingPark) LoadingPark->SetActive(true);
    if (SliderPark && !won_) {
      const float v = SliderPark->value();
      // Fills by a share of what is left, so it slows towards 1 and passes 0.98 after about 3.9 s
      // of rest. Capping the step at 1 prevents overshoot.
      SliderPark->SetValue(v + (1 - v) * std::min(engine::Time::DeltaTime(), 1.f));
      if (SliderPark->value() > kParkedShare) Win();
    }
  } else if (!won_) {
    if (SliderPark) SliderPark->SetValue(0);
    if (LoadingPark) LoadingPark->SetActive(false);
  }
  // Checked after the bar: a win in this frame has already stopped the timer, so it beats a
  // timeout.
  if (!timerRunning_) return;
  if (timeLeft_ > 0) {
    timeLeft_ -= engine::Time::DeltaTime();
    ShowTimer(timeLeft_);
    return;
  }
  // Only a timeout writes this text; failing by touches leaves the panel's own.
  if (FaildParkText) FaildParkText->SetText(kTimeOutText);
  timeLeft_ = 0;
  Fail();
}

void ParkManager::FaildRetry() {
  if (LoadingScreen) LoadingScreen->LoadParking();
}

void ParkManager::FaildGoToGarage() {
  if (LoadingScreen) LoadingScreen->LoadGarage();
}

// The same load as a retry; Win has already moved the saved level on.
void ParkManager::PrizeNext() {
  if (LoadingScreen) LoadingScreen->LoadParking();
}

}  // namespace game
