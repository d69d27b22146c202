/*
 * Maps a type to its registered kind, asks the current store's library for the asset and logs why
 * when none comes back.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Asset> Assets::LoadLogged(std::type_index type, const std::string& name) {
  std::string error;
  const AssetLoaders::Kind* kind = AssetLoaders::ForType(type);
  auto asset = kind != nullptr ? AssetStore::Current().Library()->Named(*kind, name, error) : nullptr;
  // Named() was not called in this case, so the message is made here.
  if (kind == nullptr) error = "no loader is registered for the kind of asset \"" + name + "\"";
  if (!asset) Log::Error(error);
  return asset;
}

}  // namespace engine
