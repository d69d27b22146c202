#pragma once
// The stepping the outfit screen's carousels share: a stored choice among `variants`, read back
// as 0 when it lies outside them, stepped with wrap-round and stored at once (the steps are free).
#include <string_view>

namespace game {

class OutfitCarousel {
 public:
  OutfitCarousel(std::string_view key, int variants) : key_(key), variants_(variants) {}

  // The stored choice, within range.
  int Load();
  // One step forwards (+1) or back (-1), wrapping round, stored.
  int Step(int by);
  int Index() const { return index_; }
  void Store() const;

 private:
  std::string_view key_;
  int variants_;
  int index_ = 0;
};

}  // namespace game
