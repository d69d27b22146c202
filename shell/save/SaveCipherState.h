#pragma once
// What DATA keeps for one run of the game: the pass phrase, the cipher built from it, the
// plain texts already read or written and the keys whose unreadable entry was already reported. Held by the runtime, so a later
// run starts again from the built-in pass phrase and reports every fault afresh.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/System.h"
#include "engine/platform/Cipher.h"

namespace game {

class SaveCipherState final : public engine::System {
 public:
  std::string passPhrase{engine::Cipher::kDefaultPassPhrase};
  // Built from passPhrase on first use; the derived key is the same for every call.
  std::unique_ptr<engine::Cipher> cipher;
  // Plain key -> plain text (none: missing or unreadable), so a value read every frame costs
  // no cipher pass and no query. Valid while the store is `cachedStore` at `cachedRevision`:
  // any change made to the store past DATA drops it.
  std::map<std::string, std::optional<std::string>, std::less<>> plainTexts;
  const void* cachedStore = nullptr;
  unsigned long long cachedRevision = 0;
  // Plain keys whose unreadable entry was already logged, so a value read every frame
  // does not flood the log.
  std::set<std::string, std::less<>> reported;
};

}  // namespace game
