#pragma once
// Named assets (meshes, materials, clips, sprites, fonts, ...) from the game's folders,
// through the loader registered for their kind (AssetLoaders). Each is loaded once per
// run and shared.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Asset.h"

namespace engine {

class Assets {
 public:
  // Null, with the reason logged, when missing, refused or of a kind nobody loads.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::dynamic_pointer_cast<T>(LoadLogged(std::type_index(typeid(T)), name));
  }

 private:
  static std::shared_ptr<Asset> LoadLogged(std::type_index type, const std::string& name);
};

}  // namespace engine
