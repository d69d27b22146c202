#pragma once
// Loaders of named assets by kind. The module that owns a kind registers it (render:
// meshes, materials, textures; audio: clips; ui: sprites, fonts), so this library never
// depends on those modules:
//
//   AssetLoaders::Register<Material>("Material", "materials", {".json"},
//       [](const AssetFile& file, std::string& error) -> std::shared_ptr<Material> { ... });
//
// A name is looked up as <folder>/<name><ext> for each extension in turn, and, when no
// file has it, among the kind's built-in assets (the primitive meshes "Cube", "Sphere", ...).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class Catalog;
class ContentSource;

// The file a loader is given.
struct AssetFile {
  std::string name;      // "Chassis"
  std::string relative;  // "meshes/Chassis.obj"
  const ContentSource& source;
  Catalog& catalog;  // where assets this one names are looked up (Catalog::AssetFor)
};

class AssetLoaders {
 public:
  // Null with `error` when the file cannot be turned into an asset.
  using Loader = std::function<std::shared_ptr<Asset>(const AssetFile&, std::string& error)>;
  // Assets of the kind that need no file (the primitive meshes "Cube", "Sphere", ...):
  // asked for a name no file holds; null when there is none of that name.
  using BuiltIn = std::function<std::shared_ptr<Asset>(const std::string& name)>;
  struct Kind {
    std::string name;
    std::type_index type;
    std::string folder;
    std::vector<std::string> extensions;
    Loader load;
    BuiltIn builtIn;
  };

  template <class T>
  static void Register(std::string kind, std::string folder, std::vector<std::string> extensions,
                       std::function<std::shared_ptr<T>(const AssetFile&, std::string&)> load,
                       std::function<std::shared_ptr<T>(const std::string&)> builtIn = nullptr) {
    BuiltIn named;
    if (builtIn) named = [builtIn = std::move(builtIn)](const std::string& name) -> std::shared_ptr<Asset> { return builtIn(name); };
    Add(Kind{std::move(kind), std::type_index(typeid(T)), std::move(folder), std::move(extensions),
             [load = std::move(load)](const AssetFile& file, std::string& error) -> std::shared_ptr<Asset> {
               return load(file, error);
             },
             std::move(named)});
  }
  // A later registration of the same kind name replaces the earlier one.
  static void Add(Kind kind);
  // Null when no loader serves that type.
  static const Kind* ForType(std::type_index type);
  // Every extension some loader reads (".png"), lower case.
  static bool IsKnownExtension(std::string_view extension);
};

}  // namespace engine
