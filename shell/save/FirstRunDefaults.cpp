/*
 * Seeds a new install through two independent guards, each a flag tested first and set last. The
 * gameplay values go through DATA, the screen size straight into the preference store, so neither
 * call relies on the other. Settings later reads both sets.
 */
#include "shell/save/FirstRunDefaults.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/PreferenceSystem.h"
#include "shell/save/DATA.h"
#include "shell/save/Price.h"
#include "shell/save/SavedKeys.h"

namespace game {

bool FirstRunDefaults::WriteIfFirstRun() {
  if (DATA::GetBool(SavedKeys::kFirstInit)) return false;
  // This value and the other choice values below must equal an option in Settings' groups, or no
  // button of that group gets highlighted.
  DATA::SetInt(SavedKeys::kGraphic, 5);
  DATA::SetFloat(SavedKeys::kCameraFar, 500.f);
  DATA::SetInt(SavedKeys::kScreenReso, 4);
  DATA::SetBool(SavedKeys::kParticleEffects, true);
  DATA::SetBool(SavedKeys::kSkidMark, false);
  DATA::SetFloat(SavedKeys::kMenuVol, 1.f);
  DATA::SetFloat(SavedKeys::kEffectVol, 1.f);
  DATA::SetFloat(SavedKeys::kMusicVol, 0.5f);
  DATA::SetInt(SavedKeys::kControlWith, 2);
  DATA::SetInt(SavedKeys::kGear, 2);
  DATA::SetInt(SavedKeys::kPedal, 2);
  DATA::SetFloat(SavedKeys::kSensor, 2.f);
  DATA::SetInt(SavedKeys::kTrafficMuch, 5);
  DATA::SetInt(SavedKeys::kTrafficState, 1);
  DATA::SetInt(SavedKeys::kTrafficDis, 100);
  DATA::SetInt(SavedKeys::kRaceMode, 1);
  // A text that Price cannot read starts the player with 0 instead of stopping the remaining
  // writes.
  DATA::SetInt(SavedKeys::kBank, Price::Parse(kStartingMoney).value_or(0));
  for (int car = 0; car < SavedKeys::kStarterCars; ++car) {
    DATA::SetBool(std::string(DATA::CAR) + engine::NumberText::FromInt(car), true);
  }
  DATA::SetFloat(SavedKeys::kPenoCharge, 1.f);
  DATA::SetFloat(SavedKeys::kNosCharge, 1.f);
  DATA::SetInt(SavedKeys::kPlayerJacket, 3);
  DATA::SetInt(SavedKeys::kPlayerPant, 2);
  DATA::SetInt(SavedKeys::kPlayerShoe, 1);
  DATA::SetBool(SavedKeys::kFirstInit, true);
  return true;
}

bool FirstRunDefaults::RecordScreenIfFirstRun(int width, int height) {
  engine::PreferenceStore& store = engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
  // Later calls must keep the first size, because Settings scales from it: recording an already
  // halved 960 for a 1920 screen would make the 0.5 choice give 480.
  if (store.GetInt(PlainKeys::kScreenFirstRun) == 1) return false;
  store.SetInt(PlainKeys::kOriginalX, width);
  store.SetInt(PlainKeys::kOriginalY, height);
  store.SetInt(PlainKeys::kScreenFirstRun, 1);
  return true;
}

}  // namespace game
