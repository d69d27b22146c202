/*
 * Charges decoded sizes against a fixed limit without a lock, so several threads can charge at
 * once.
 */
#include "engine/assets/DecodeBudget.h"

namespace engine {

bool DecodeBudget::Charge(uint64_t bytes, const std::string& what, std::string& error) {
  uint64_t spent = spent_.load();
  do {
    // Subtracting avoids the overflow of spent + bytes. A failed exchange reloads `spent`, and the
    // test runs again.
    if (bytes > limit_ - spent) {
      error = what + " would take " + std::to_string(bytes >> 20) + " MiB once decoded, more than the " +
              std::to_string((limit_ - spent) >> 20) + " MiB left of the " + std::to_string(limit_ >> 20) +
              " MiB its bundle may decode in all";
      return false;
    }
  } while (!spent_.compare_exchange_weak(spent, spent + bytes));
  return true;
}

}  // namespace engine
