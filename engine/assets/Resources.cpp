/*
 * Keeps one process-wide table from kind to factory, which Create and IsResourceType read, while
 * loading by path goes through the current store's library.
 */
#include "engine/assets/Resources.h"

#include <map>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct ResourceType {
  std::type_index type;
  Resources::Factory make;
};

// A static inside the function exists from the first call on, so registering from another file's
// static initialiser works too. std::less<> lets Create search by string_view without building a
// string.
std::map<std::string, ResourceType, std::less<>>& Types() {
  static std::map<std::string, ResourceType, std::less<>> types;
  return types;
}

}  // namespace

void Resources::AddType(std::string kind, std::type_index type, Factory make) {
  // A second registration of a kind replaces the first.
  Types().insert_or_assign(std::move(kind), ResourceType{type, std::move(make)});
}

std::shared_ptr<Asset> Resources::Create(std::string_view kind) {
  const auto it = Types().find(kind);
  return it == Types().end() ? nullptr : it->second.make();
}

bool Resources::IsResourceType(std::type_index type) {
  for (const auto& [kind, entry] : Types()) {
    if (entry.type == type) return true;
  }
  return false;
}

std::shared_ptr<Asset> Resources::LoadAny(const std::string& path, std::string& error) {
  return AssetStore::Current().Library()->Resource(path, error);
}

std::shared_ptr<Asset> Resources::LoadLogged(const std::string& path) {
  std::string error;
  auto asset = LoadAny(path, error);
  if (!asset) Log::Error(error);
  return asset;
}

void Resources::LogWrongType(const std::string& path, const Asset& asset) {
  Log::Error(Str("Resource \"", path, "\" is a ", asset.AssetKind(), ", not the type asked for"));
}

}  // namespace engine
