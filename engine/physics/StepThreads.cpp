/*
 * Sizes the default helper threads: 8 cores give 3, an unknown count (0) gives none.
 */
#include "engine/physics/StepThreads.h"

#include <thread>

namespace engine {

int StepThreads::Default() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, 3);
}

}  // namespace engine
