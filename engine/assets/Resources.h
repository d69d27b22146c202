#pragma once
// Resource assets by path: settings objects kept as data, such as
// "Dravik Assets/Dravik_Settings" in resources/Dravik Assets/Dravik_Settings.json. Each is
// loaded once per run and shared; a type is registered once by its AssetKind():
//
//   Resources::RegisterType<Dravik_Settings>();
//   auto settings = Resources::Load<Dravik_Settings>("Dravik Assets/Dravik_Settings");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Asset.h"

namespace engine {

class Resources {
 public:
  using Factory = std::function<std::shared_ptr<Asset>()>;

  template <class T>
  static void RegisterType() {
    AddType(T().AssetKind(), std::type_index(typeid(T)), [] { return std::make_shared<T>(); });
  }
  static void AddType(std::string kind, std::type_index type, Factory make);
  // Null for a kind nobody registered.
  static std::shared_ptr<Asset> Create(std::string_view kind);
  static bool IsResourceType(std::type_index type);

  // Null, with the reason logged, when the file is missing, refused or of another type.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    auto asset = LoadLogged(path);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) LogWrongType(path, *asset);
    return typed;
  }
  // Null with `error` when missing or refused.
  static std::shared_ptr<Asset> LoadAny(const std::string& path, std::string& error);

 private:
  static std::shared_ptr<Asset> LoadLogged(const std::string& path);
  static void LogWrongType(const std::string& path, const Asset& asset);
};

}  // namespace engine
