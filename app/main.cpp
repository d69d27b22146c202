#include "engine/core/Log.h"

int main() {
  engine::Log::Info("openroad: nothing to run yet");
  return 0;
}
