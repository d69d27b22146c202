#include "engine/core/Instantiate.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

struct InstantiateAccess {
  static void Refresh(GameObject& o) { o.RefreshActivation(); }
};

namespace {

// In-memory codec: references travel as addresses and are remapped into the copy.
class CloneCodec final : public ReferenceCodec {
 public:
  std::unordered_map<const Object*, Object*> remap;

  nlohmann::json EncodeReference(Object* target) override {
    if (target == nullptr) return nullptr;
    return nlohmann::json{{"address", reinterpret_cast<uintptr_t>(target)}};
  }
  Object* DecodeReference(const nlohmann::json& value, std::string&) override {
    auto* original = reinterpret_cast<Object*>(value.at("address").get<uintptr_t>());
    const auto it = remap.find(original);
    return it != remap.end() ? it->second : original;
  }
  nlohmann::json EncodeAsset(const std::shared_ptr<Asset>& asset) override {
    if (!asset) return nullptr;
    assets_.push_back(asset);
    return assets_.size() - 1;
  }
  std::shared_ptr<Asset> DecodeAsset(const nlohmann::json& value, const std::type_info&, std::string&) override {
    return assets_.at(value.get<size_t>());
  }

 private:
  std::vector<std::shared_ptr<Asset>> assets_;
};

// Each original component with its copy, whose fields are filled once the whole tree exists.
using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

// Fills `copy` (already made in the copy's scene) with the original's state, components
// and, below it, copies of its children.
void CopyTree(const GameObject& original, GameObject& copy, ComponentPairs& components, CloneCodec& codec) {
  copy.SetTag(original.Tag());
  copy.SetLayer(original.Layer());
  copy.SetActive(original.ActiveSelf());
  const Transform& from = original.transform();
  copy.transform().SetLocalPosition(from.LocalPosition());
  copy.transform().SetLocalRotation(from.LocalRotation());
  copy.transform().SetLocalScale(from.LocalScale());
  codec.remap[&original] = &copy;
  for (const auto& component : original.Components()) {
    if (component->IsDestroyed()) continue;
    auto fresh = component->NewSameType();
    fresh->SetEnabled(component->Enabled());
    Component* attached = copy.AttachComponent(std::move(fresh));
    codec.remap[component.get()] = attached;
    components.emplace_back(component.get(), attached);
  }
  for (const Transform* child : from.Children()) {
    const GameObject& childOriginal = child->gameObject();
    CopyTree(childOriginal, *copy.GetScene()->CreateObject(childOriginal.Name(), &copy), components, codec);
  }
}

void CopyFieldsWith(const Component& from, Component& to, ReferenceCodec& codec) {
  nlohmann::json values;
  JsonSaveVisitor save(values, codec);
  const_cast<Component&>(from).Fields(save);
  JsonLoadVisitor load(values, codec, from.TypeName());
  to.Fields(load);
  for (const auto& error : load.Errors()) Log::Error(Str("Copying ", from.TypeName(), ": ", error));
}

}  // namespace

GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
  Runtime& rt = Runtime::Current();
  Scene& scene = parent != nullptr && parent->gameObject().GetScene() != nullptr ? *parent->gameObject().GetScene()
                                                                                   : rt.ActiveScene();
  ComponentPairs components;
  CloneCodec codec;
  GameObject* root = nullptr;
  {
    const ActivationPause pause;
    root = scene.CreateObject(original.Name() + "(Clone)");
    try {
      CopyTree(original, *root, components, codec);
      for (const auto& [from, to] : components) CopyFieldsWith(*from, *to, codec);
      if (parent != nullptr) root->transform().SetParent(parent, false);
      root->transform().SetPositionAndRotation(position, rotation);
    } catch (...) {
      // Nothing of the copy has run a callback yet; it goes without any.
      ObjectLifecycle::DestroyObjectNow(*root);
      throw;
    }
  }
  if (!ObjectLifecycle::ActivationSuspended()) InstantiateAccess::Refresh(*root);
  return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  const Transform& t = original.transform();
  Vec3 position = t.LocalPosition();
  Quat rotation = t.LocalRotation();
  if (parent != nullptr && !worldPositionStays) {
    position = parent->TransformPoint(t.LocalPosition());
    rotation = parent->Rotation() * t.LocalRotation();
  } else if (worldPositionStays || t.Parent() != nullptr) {
    position = t.Position();
    rotation = t.Rotation();
  }
  return Instantiate(original, position, rotation, parent);
}

Component* detail::CopyOf(const GameObject& original, const Component& component, GameObject& copy) {
  // Same shape, same order: walk both trees side by side.
  std::vector<const GameObject*> a{&original};
  std::vector<GameObject*> b{&copy};
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto& ca = a[i]->Components();
    const auto& cb = b[i]->Components();
    for (size_t k = 0; k < ca.size() && k < cb.size(); ++k) {
      if (ca[k].get() == &component) return cb[k].get();
    }
    for (const Transform* child : a[i]->transform().Children()) a.push_back(&child->gameObject());
    for (Transform* child : b[i]->transform().Children()) b.push_back(&child->gameObject());
  }
  return nullptr;
}

void CopyFields(const Component& from, Component& to) {
  CloneCodec codec;
  CopyFieldsWith(from, to, codec);
}

}  // namespace engine
