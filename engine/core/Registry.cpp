/*
 * Hands out type slots and keeps one component list per slot, growing the table only through
 * ListFor.
 */
#include "engine/core/Registry.h"

#include <atomic>

namespace engine {

int detail::NextTypeSlot() {
  static std::atomic<int> next{0};
  return next++;
}

std::vector<Component*>& Registry::ListFor(int slot) {
  // Growing can move the lists, so a returned reference must not be kept across calls.
  if (static_cast<size_t>(slot) >= byType_.size()) byType_.resize(static_cast<size_t>(slot) + 1);
  return byType_[static_cast<size_t>(slot)];
}

const std::vector<Component*>* Registry::Find(int slot) const {
  return static_cast<size_t>(slot) < byType_.size() ? &byType_[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace engine
