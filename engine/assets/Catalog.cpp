/*
 * Finds templates, resources and named assets by name, builds them from the files of its sources
 * and caches the results. A lookup tries the cache, then the catalog's own sources, then the
 * fallback catalog, which does the same with its own caches. A file that is found but broken ends
 * the lookup with an error and does not lead on to the fallback. Loading one item may call back
 * into the catalog for others, so depth is counted and cycles are either allowed for (templates)
 * or refused (resources).
 */
#include "engine/assets/Catalog.h"

#include "engine/assets/ContentPath.h"
#include "engine/assets/ContentSource.h"
#include "engine/assets/DataCodec.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/EchoText.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

std::string Quoted(const std::string& text) { return "\"" + EchoText::Of(text) + "\""; }

// Loads begun inside other loads (a template field naming another template, a resource
// naming a resource): each level costs stack, so a hostile chain of files must end early.
class Nesting {
 public:
  // The counter goes up before it is tested, so 64 loads may be nested and the 65th is refused.
  static constexpr int kLimit = 64;
  Nesting() { ++Depth(); }
  ~Nesting() { --Depth(); }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  bool TooDeep(std::string& error) const {
    if (Depth() <= kLimit) return false;
    error = "templates and assets name each other more than " + std::to_string(kLimit) + " deep";
    return true;
  }

 private:
  static int& Depth() {
    // One count per thread, so loads running side by side do not add to each other's depth.
    thread_local int depth = 0;
    return depth;
  }
};

}  // namespace

Catalog::Catalog(std::vector<std::shared_ptr<const ContentSource>> sources, std::shared_ptr<Catalog> fallback,
                 uint64_t decodeBytes)
    : sources_(std::move(sources)), fallback_(std::move(fallback)), budget_(decodeBytes) {}

Catalog::~Catalog() = default;

// The first source that has the path wins and hides the same path in later ones.
Catalog::Found Catalog::OwnFile(const std::string& relative) {
  for (const auto& source : sources_) {
    if (source->Has(relative)) return Found{this, source, relative, source->Describe(relative)};
  }
  return Found{};
}

Catalog::Found Catalog::Locate(const std::string& relative) {
  if (Found found = OwnFile(relative)) return found;
  return fallback_ ? fallback_->Locate(relative) : Found{};
}

std::shared_ptr<const Catalog::Document> Catalog::ReadDocument(const Found& found, std::string& error) {
  std::string text;
  if (!found.source->Read(found.relative, text, error)) return nullptr;
  auto document = std::make_shared<Document>();
  document->describe = found.describe;
  std::string problem;
  const auto admit = [&found](uint64_t parsedBytes, std::string& refusal) {
    // Charged to the catalog that owns the file, which need not be this one when the file was
    // found through Locate().
    return found.owner->Budget().Charge(parsedBytes, "the parsed file", refusal);
  };
  if (!JsonText::Parse(text, document->json, problem, admit)) {
    error = found.describe + ": " + problem;
    return nullptr;
  }
  return document;
}

std::shared_ptr<const Catalog::Document> Catalog::TemplateDocument(const std::string& name, std::string& error) {
  // The name becomes part of a path, so it is checked before any source sees it.
  if (!ContentPath::IsSafe(name)) {
    error = "bad template name " + Quoted(name);
    return nullptr;
  }
  if (const auto it = documents_.find(name); it != documents_.end()) return it->second;
  const std::string relative = "templates/" + name + ".json";
  if (const Found found = OwnFile(relative)) {
    auto document = ReadDocument(found, error);
    // Only documents from this catalog's own files are kept here; Template() depends on that to
    // tell whose template it is.
    if (document) documents_[name] = document;
    return document;
  }
  if (fallback_) return fallback_->TemplateDocument(name, error);
  error = "no template named " + Quoted(name);
  return nullptr;
}

GameObject* Catalog::Template(const std::string& name, std::string& error) {
  // While a template's fields are loading this returns its unfinished root, which is what a
  // template naming itself receives.
  if (const auto it = prototypes_.find(name); it != prototypes_.end()) return it->second.root;
  auto document = TemplateDocument(name, error);
  if (!document) return nullptr;
  // A document that is not cached here came from the fallback, so fallback_ is set, and the
  // prototype is built and cached there.
  if (documents_.find(name) == documents_.end()) return fallback_->Template(name, error);

  // Counted only after the cache and the fallback were tried, so a template already built adds no
  // depth.
  const Nesting nesting;
  if (nesting.TooDeep(error)) return nullptr;
  Prototype prototype;
  prototype.scene = std::make_unique<Scene>("Template " + name, false);
  ObjectBuilder builder(*this, document, ObjectBuilder::FileKind::Template, *prototype.scene);
  // Only the objects are built in this loop; the fields, which may name other templates, wait for
  // Run() below.
  while (!builder.ObjectsBuilt()) {
    if (builder.Step(1) == ObjectBuilder::Result::Failed) {
      error = builder.Error();
      return nullptr;
    }
  }
  // Known before its fields load, so that the template may refer to itself.
  prototype.root = builder.Root();
  // Moving the prototype into the map moves the handle, not the scene, so this address still
  // identifies it.
  Scene* scene = prototype.scene.get();
  prototypes_[name] = std::move(prototype);
  if (builder.Run() == ObjectBuilder::Result::Failed) {
    error = builder.Error();
    // Loads nested in Run() can change the map, so the entry is looked up afresh and erased only
    // if it still holds this scene.
    if (const auto it = prototypes_.find(name); it != prototypes_.end() && it->second.scene.get() == scene) {
      prototypes_.erase(it);
    }
    return nullptr;
  }
  return builder.Root();
}

std::shared_ptr<Asset> Catalog::Resource(const std::string& path, std::string& error) {
  if (!ContentPath::IsSafe(path)) {
    error = "bad resource path " + Quoted(path);
    return nullptr;
  }
  if (const auto it = resources_.find(path); it != resources_.end()) return it->second;
  const std::string relative = "resources/" + path + ".json";
  const Found found = OwnFile(relative);
  if (!found) {
    if (fallback_) return fallback_->Resource(path, error);
    error = "no resource " + Quoted(path);
    return nullptr;
  }
  const Nesting nesting;
  if (nesting.TooDeep(error)) return nullptr;
  auto document = ReadDocument(found, error);
  if (!document) return nullptr;
  const nlohmann::json& top = document->json;
  auto fail = [&](const std::string& where, const std::string& what) -> std::shared_ptr<Asset> {
    error = found.describe + ": " + (where.empty() ? what : where + ": " + what);
    return nullptr;
  };
  if (!top.is_object()) return fail("", "expected an object with \"type\" and \"fields\"");
  for (const auto& item : top.items()) {
    // Refusing unknown keys means that a misspelt "fields" is reported and not silently ignored.
    if (item.key() != "type" && item.key() != "fields") return fail(item.key(), "unknown key");
  }
  const auto type = top.find("type");
  if (type == top.end() || !type->is_string()) return fail("type", "expected a resource type name");
  auto asset = Resources::Create(type->get_ref<const std::string&>());
  if (!asset) return fail("type", "unknown resource type " + Quoted(type->get<std::string>()));
  asset->SetName(path);
  // "fields" may be left out; the asset then stays as Create() made it.
  if (const auto fields = top.find("fields"); fields != top.end()) {
    if (!fields->is_object()) return fail("fields", "expected an object");
    // Assets hold each other by shared handle: a cycle would never be freed.
    if (!loadingResources_.insert(path).second) return fail("", "the resource refers back to itself");
    DataCodec codec(*this, nullptr);
    JsonLoadVisitor visitor(*fields, codec, "fields");
    asset->Fields(visitor);
    visitor.CheckUnknownFields();
    // Erased before the errors are looked at, so that a failed resource can be asked for again
    // without being taken for a cycle. Until then, A naming B naming A finds A in the set and is
    // refused.
    loadingResources_.erase(path);
    if (!visitor.Errors().empty()) return fail("", visitor.Errors().front());
  }
  // Stored only once loaded without errors, so an unfinished resource is never handed out from the
  // cache.
  resources_[path] = asset;
  return asset;
}

std::shared_ptr<Asset> Catalog::Named(const AssetLoaders::Kind& kind, const std::string& name, std::string& error) {
  if (!ContentPath::IsSafe(name)) {
    error = "bad asset name " + Quoted(name);
    return nullptr;
  }
  // The kind is part of the key, so a mesh and a material may both be called "Chassis".
  const auto key = std::make_pair(kind.name, name);
  if (const auto it = named_.find(key); it != named_.end()) return it->second;
  // The order of extensions decides: with {".png", ".jpg"} and both files present, the .png is
  // loaded. All of them are tried here before the fallback is asked.
  for (const auto& extension : kind.extensions) {
    const Found found = OwnFile(kind.folder + "/" + name + extension);
    if (!found) continue;
    // Lives until the loader returns, so assets that the loader asks this catalog for count as
    // nested.
    const Nesting nesting;
    if (nesting.TooDeep(error)) return nullptr;
    std::string problem;
    auto asset = kind.load(AssetFile{name, found.relative, *found.source, *this}, problem);
    // A loader's failure ends the search; later extensions are not tried in its place.
    if (!asset) {
      error = found.describe + ": " + (problem.empty() ? "cannot be loaded" : problem);
      return nullptr;
    }
    asset->SetName(name);
    named_[key] = asset;
    return asset;
  }
  if (fallback_) return fallback_->Named(kind, name, error);
  // Only the last catalog of the chain asks, so that a file of that name anywhere wins.
  if (kind.builtIn) {
    if (auto asset = kind.builtIn(name)) {
      named_[key] = asset;
      return asset;
    }
  }
  error = "no " + kind.name + " named " + Quoted(name);
  return nullptr;
}

std::shared_ptr<Asset> Catalog::AssetFor(std::type_index type, const std::string& name, std::string& error) {
  // A registered loader goes first, so a type that has one is never looked up as a resource.
  if (const AssetLoaders::Kind* kind = AssetLoaders::ForType(type)) return Named(*kind, name, error);
  if (Resources::IsResourceType(type)) return Resource(name, error);
  error = "no loader is registered for this field's kind of asset";
  return nullptr;
}

// Compares addresses, so only a prototype's own root has a name; for any other object the result
// is empty.
std::string Catalog::TemplateNameOf(const GameObject* root) const {
  for (const auto& [name, prototype] : prototypes_) {
    if (prototype.root == root) return name;
  }
  return fallback_ ? fallback_->TemplateNameOf(root) : std::string();
}

// Prototypes, resources and named assets stay, so what was loaded is still answered from the
// caches. Anything new can then come only from the fallback or, for named assets without one, from
// the built-ins.
void Catalog::ReleaseFiles() {
  sources_.clear();
  documents_.clear();
}

}  // namespace engine
