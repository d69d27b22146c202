/*
 * Reads the horn index, audio source and effect volume once at start; a press then only checks and
 * plays.
 */
#include "garage/gadgets/Horn.h"

#include "garage/gadgets/CarOptions.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void Horn::Fields(engine::FieldVisitor& v) {
  FIELD(v, Horns);
  FIELD(v, hornIndex);
}

void Horn::Start() {
  hornIndex = CarOptions::SelectedInt(DATA::Option_Horn);
  source_ = GetComponent<engine::AudioSource>();
  if (source_) source_->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
}

void Horn::OnPointerDown(engine::PointerEventData&) {
  engine::AudioSource* source = source_.Get();
  // With 3 clips, indexes 0 to 2 play; −1 or 3 returns before the list is touched.
  if (source == nullptr || hornIndex < 0 || hornIndex >= static_cast<int>(Horns.size())) return;
  source->SetClip(Horns[static_cast<size_t>(hornIndex)]);
  source->Play();
}

}  // namespace game
