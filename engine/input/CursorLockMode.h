#pragma once

namespace engine {

// Free: the cursor moves freely. Locked: held at the window's centre and hidden, the
// mouse gives only motion. Confined: kept inside the window.
enum class CursorLockMode { None, Locked, Confined };

}  // namespace engine
