/*
 * Holds one process-wide flag that, once set, makes LeakSanitizer's hook skip the exit check.
 */
#include "tests/render/GlLeakCheck.h"

namespace {
bool openedGl = false;
}  // namespace

extern "C" __attribute__((visibility("default"), used)) int __lsan_is_turned_off() { return openedGl ? 1 : 0; }

namespace render_test {

void OpenedGlContext() { openedGl = true; }

}  // namespace render_test
