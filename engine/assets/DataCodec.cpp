/*
 * Turns object and asset references into JSON values and back. Encoding gives null for an object
 * that has no name to write, while decoding gives null with a reason. Template names go through
 * the catalog and paths through the name table, which may be absent.
 */
#include "engine/assets/DataCodec.h"

#include <typeindex>

#include "engine/assets/Catalog.h"
#include "engine/assets/ObjectNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

using nlohmann::json;

// A component is written as the game object it sits on. The template name is tried before the
// path, so a prototype root is written as a template even when the name table could give it a
// path.
json DataCodec::EncodeReference(Object* target) {
  const GameObject* object = dynamic_cast<GameObject*>(target);
  if (const auto* component = dynamic_cast<Component*>(target)) object = &component->gameObject();
  if (object == nullptr) return nullptr;
  if (const std::string name = catalog_.TemplateNameOf(object); !name.empty()) return json{{"template", name}};
  if (names_ != nullptr) {
    if (std::string path = names_->PathOf(*object); !path.empty()) return path;
  }
  return nullptr;
}

Object* DataCodec::DecodeReference(const json& value, std::string& error) {
  if (value.is_string()) {
    if (names_ == nullptr) {
      error = "objects cannot be referenced from here, only {\"template\": name}";
      return nullptr;
    }
    return names_->Resolve(value.get_ref<const std::string&>(), error);
  }
  // Exactly one key is accepted: {"template": "Car", "x": 1} is refused rather than read with "x"
  // ignored.
  if (value.is_object() && value.size() == 1 && value.contains("template") && value["template"].is_string()) {
    return catalog_.Template(value["template"].get<std::string>(), error);
  }
  error = "expected a path, {\"template\": name} or null";
  return nullptr;
}

json DataCodec::EncodeAsset(const std::shared_ptr<Asset>& asset) {
  if (!asset) return nullptr;
  return asset->Name();
}

std::shared_ptr<Asset> DataCodec::DecodeAsset(const json& value, const std::type_info& type, std::string& error) {
  if (!value.is_string()) {
    error = "expected an asset name or null";
    return nullptr;
  }
  return catalog_.AssetFor(std::type_index(type), value.get<std::string>(), error);
}

}  // namespace engine
