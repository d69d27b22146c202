/*
 * Fetches a template's prototype from the current store's library and turns a failure into a log
 * line and null.
 */
#include "engine/assets/Templates.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* Templates::Load(const std::string& name) {
  std::string error;
  GameObject* root = AssetStore::Current().Library()->Template(name, error);
  if (root == nullptr) Log::Error(error);
  return root;
}

}  // namespace engine
