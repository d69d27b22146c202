/*
 * Turns slash-separated names into objects and back. The first segment is looked up in roots_, and
 * Walk follows the rest through the transform children. Below the root the objects' current names
 * count, whereas a root answers to the name it was added under. A failed lookup returns null with
 * `error` filled; a successful one leaves `error` untouched.
 */
#include "engine/assets/ObjectNames.h"

#include "engine/core/EchoText.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) { return "\"" + EchoText::Of(text) + "\""; }

// The one child of `parent` called `name`; null with `error` for none or several.
GameObject* Child(GameObject& parent, std::string_view name, std::string_view path, std::string& error) {
  GameObject* found = nullptr;
  for (Transform* child : parent.transform().Children()) {
    if (child->gameObject().Name() != name) continue;
    if (found != nullptr) {
      error = Quoted(path) + " names more than one object";
      return nullptr;
    }
    found = &child->gameObject();
  }
  if (found == nullptr) error = "no object at " + Quoted(path);
  return found;
}

// `path` serves only the messages; `rest` is what is left to follow. For "Body/Wheel" the first
// round takes "Body" and leaves "Wheel". An empty `rest` returns `at` itself.
GameObject* Walk(GameObject* at, std::string_view rest, std::string_view path, std::string& error) {
  while (at != nullptr && !rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    at = Child(*at, segment, path, error);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  return at;
}

}  // namespace

void ObjectNames::AddRoot(std::string name, GameObject* root) {
  const auto [it, fresh] = roots_.emplace(std::move(name), root);
  // The entry stays as a null, so a third root of that name cannot claim it.
  if (!fresh) it->second = nullptr;
}

GameObject* ObjectNames::Resolve(std::string_view path, std::string& error) const {
  const size_t slash = path.find('/');
  const std::string first(path.substr(0, slash));
  const auto it = roots_.find(first);
  if (it == roots_.end()) {
    error = "no object at " + Quoted(path);
    return nullptr;
  }
  if (it->second == nullptr) {
    error = Quoted(first) + " names more than one object";
    return nullptr;
  }
  GameObject* root = it->second;
  return Walk(root, slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1), path, error);
}

GameObject* ObjectNames::Below(GameObject& from, std::string_view path, std::string& error) {
  return Walk(&from, path, path, error);
}

// Climbs to the object without a parent, putting names in front: "Wheel", then "Body/Wheel", and
// last the root's registered name. Roots sharing a name are stored as null and never match.
std::string ObjectNames::PathOf(const GameObject& object) const {
  std::string path;
  const GameObject* at = &object;
  while (at->transform().Parent() != nullptr) {
    path = path.empty() ? at->Name() : at->Name() + "/" + path;
    at = &at->transform().Parent()->gameObject();
  }
  for (const auto& [name, root] : roots_) {
    if (root == at) return path.empty() ? name : name + "/" + path;
  }
  return {};
}

}  // namespace engine
