#pragma once
// Builds the objects of a scene or template file into a scene that is not live, in
// slices: first every object with its components (template instances expanded), then
// the field values, so that references may point anywhere in the file. The first problem
// ends the build with one message naming the file and the place inside it.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Catalog.h"
#include "engine/assets/ObjectNames.h"

namespace engine {

class Component;
class GameObject;
class Scene;

class ObjectBuilder {
 public:
  enum class FileKind { Scene, Template };  // {"objects": [...]} or {"object": {...}}
  enum class Result { Running, Done, Failed };
  // Beyond this a file (with the templates it places) is refused.
  static constexpr size_t kMaxObjects = 200000;
  static constexpr int kMaxTemplateNesting = 32;

  ObjectBuilder(Catalog& catalog, std::shared_ptr<const Catalog::Document> document, FileKind kind, Scene& into);

  // Builds at most `budget` objects or field sets.
  Result Step(size_t budget);
  Result Run();
  // True once every object exists and only field values remain.
  bool ObjectsBuilt() const { return started_ && work_.empty(); }
  float Progress() const { return progress_; }
  const std::string& Error() const { return error_; }
  // The first root object built (the template's root).
  GameObject* Root() const { return root_; }

 private:
  struct Chain {
    std::string name;
    int parent;
  };
  // One object entry waiting to be built.
  struct Work {
    const nlohmann::json* entry;
    GameObject* parent;
    ObjectNames* names;
    std::string path;
    int chain;                  // template nesting of `entry`, -1 outside templates
    bool rootOfNames;           // a root of `names`
    const nlohmann::json* instance = nullptr;  // the entry that placed this template root
    ObjectNames* instanceNames = nullptr;
    std::string instancePath{};
    bool rootOfInstanceNames = false;
  };
  struct FieldSet {
    Component* component;
    const nlohmann::json* fields;
    const ObjectNames* names;
    std::string path;
  };
  struct Override {
    GameObject* root;
    const nlohmann::json* entry;
    const ObjectNames* names;
    std::string path;
    int depth;
  };

  bool Begin();
  bool Build(const Work& work);
  bool Instance(const Work& work);
  bool Components(GameObject& object, const nlohmann::json& list, const ObjectNames& names, const std::string& path);
  bool Properties(GameObject& object, const nlohmann::json& entry, const ObjectNames& names, const std::string& path);
  void PushChildren(const nlohmann::json* list, GameObject* parent, ObjectNames* names, const std::string& path,
                    int chain);
  bool Apply(const FieldSet& set);
  bool ApplyOverride(const Override& override);
  int Depth(int chain) const;
  bool Fail(const std::string& file, const std::string& path, const std::string& what);
  void UpdateProgress();

  Catalog& catalog_;
  std::shared_ptr<const Catalog::Document> document_;
  FileKind kind_;
  Scene& into_;
  bool started_ = false;
  bool failed_ = false;
  bool sorted_ = false;
  std::string error_;
  float progress_ = 0;
  GameObject* root_ = nullptr;
  size_t built_ = 0;
  size_t applied_ = 0;
  size_t overridesApplied_ = 0;

  std::vector<Work> work_;  // a stack: children are built depth-first in file order
  std::vector<FieldSet> fieldSets_;
  std::vector<Override> overrides_;
  std::vector<Chain> chains_;
  std::deque<ObjectNames> names_;
  std::vector<std::shared_ptr<const Catalog::Document>> templates_;  // kept while their entries are read
};

}  // namespace engine
