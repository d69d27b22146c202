/*
 * Holds one carousel's index, bounded on loading and on stepping.
 */
#include "garage/outfit/OutfitCarousel.h"

#include "shell/save/DATA.h"

namespace game {

int OutfitCarousel::Load() {
  const int stored = DATA::GetInt(key_);
  index_ = stored >= 0 && stored < variants_ ? stored : 0;
  return index_;
}

int OutfitCarousel::Step(int by) {
  // C++ remainders keep the sign: of 7 variants, 0 - 1 gives -1, then 6.
  index_ = ((index_ + by) % variants_ + variants_) % variants_;
  Store();
  return index_;
}

void OutfitCarousel::Store() const { DATA::SetInt(key_, index_); }

}  // namespace game
