#pragma once
// The data reachable from one place: its content sources, searched in order, then a
// fallback catalog (a map bundle falls back on the game's own folders). Whatever a
// catalog's own sources hold is loaded once and kept here: template prototypes, resource
// assets, named assets and the parsed text of templates.
#include <map>
#include <set>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/DecodeBudget.h"
#include "engine/core/Asset.h"

namespace engine {

class ContentSource;
class GameObject;
class Scene;

class Catalog : public std::enable_shared_from_this<Catalog> {
 public:
  // A file found by Locate: who holds it and how messages name it.
  struct Found {
    Catalog* owner = nullptr;
    std::shared_ptr<const ContentSource> source;
    std::string relative;
    std::string describe;
    explicit operator bool() const { return owner != nullptr; }
  };
  // A parsed file, kept while something reads from it.
  struct Document {
    nlohmann::json json;
    std::string describe;
  };

  // What is decoded from the catalog's own sources is charged to a budget of `decodeBytes`.
  Catalog(std::vector<std::shared_ptr<const ContentSource>> sources, std::shared_ptr<Catalog> fallback,
          uint64_t decodeBytes = DecodeBudget::kUnlimited);
  ~Catalog();
  Catalog(const Catalog&) = delete;
  Catalog& operator=(const Catalog&) = delete;

  Found Locate(const std::string& relative);
  // Reads and parses a located file, charging its parsed size to its owner's budget; null
  // with "<file>: <reason>" in `error`.
  static std::shared_ptr<const Document> ReadDocument(const Found& found, std::string& error);

  // Each is null with one message in `error` ("no template named ...", "<file>: <place>: <reason>").
  GameObject* Template(const std::string& name, std::string& error);
  std::shared_ptr<const Document> TemplateDocument(const std::string& name, std::string& error);
  std::shared_ptr<Asset> Resource(const std::string& path, std::string& error);
  std::shared_ptr<Asset> Named(const AssetLoaders::Kind& kind, const std::string& name, std::string& error);
  // The named asset or resource an AssetRef of `type` means by `name`.
  std::shared_ptr<Asset> AssetFor(std::type_index type, const std::string& name, std::string& error);
  // The template a prototype root came from; empty for any other object.
  std::string TemplateNameOf(const GameObject* root) const;

  // Pictures and parsed documents of this catalog's own files are charged here.
  DecodeBudget& Budget() { return budget_; }

  // Drops the sources and parsed texts; loaded prototypes and assets stay.
  void ReleaseFiles();

 private:
  struct Prototype {
    std::unique_ptr<Scene> scene;
    GameObject* root = nullptr;
  };

  // The file in this catalog's own sources, without the fallback.
  Found OwnFile(const std::string& relative);

  std::vector<std::shared_ptr<const ContentSource>> sources_;
  std::shared_ptr<Catalog> fallback_;
  DecodeBudget budget_;
  std::map<std::string, std::shared_ptr<const Document>> documents_;
  std::map<std::string, Prototype> prototypes_;
  std::map<std::string, std::shared_ptr<Asset>> resources_;
  std::set<std::string> loadingResources_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Asset>> named_;
};

}  // namespace engine
