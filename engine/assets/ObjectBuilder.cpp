/*
 * Turns parsed JSON entries into game objects by way of a stack of Work. Step pops entries and
 * gives them to Build, which creates the object or, for an entry with "template", passes it to
 * Instance, which pushes the template's root back onto the stack. Field values and overrides met
 * on the way are queued, and Step applies them once the stack is empty. The queues point into the
 * JSON documents and names_, so those must live as long as the builder. After a Fail, Step does no
 * more work, and objects already created stay in the scene.
 */
#include "engine/assets/ObjectBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "engine/assets/DataCodec.h"
#include "engine/assets/LayerTable.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Scene.h"

namespace engine {

using nlohmann::json;

namespace {

// Null for a missing key and also when `object` is not a JSON object, since find then gives end().
// The pointer leads into the document, so it is valid only while that document lives.
const json* Member(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// The first key of `object` not in [first, last), or null.
const std::string* UnknownKey(const json& object, const std::string_view* first, const std::string_view* last) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (std::find(first, last, it.key()) == last) return &it.key();
  }
  return nullptr;
}
const std::string* UnknownKey(const json& object, std::initializer_list<std::string_view> allowed) {
  return UnknownKey(object, allowed.begin(), allowed.end());
}
template <size_t N>
const std::string* UnknownKey(const json& object, const std::array<std::string_view, N>& allowed) {
  return UnknownKey(object, allowed.data(), allowed.data() + N);
}

std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

bool ReadVec3(const json& value, Vec3& out) {
  if (!value.is_array() || value.size() != 3) return false;
  float f[3];
  for (size_t i = 0; i < 3; ++i) {
    if (!value[i].is_number()) return false;
    const double d = value[i].get<double>();
    // Written as a negated <= so that NaN fails too. A number such as 1e39 is beyond float's range
    // of about 3.4e38 and must be refused before the cast, which would be undefined for it.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
    f[i] = static_cast<float>(d);
  }
  out = Vec3(f[0], f[1], f[2]);
  return true;
}

constexpr std::array<std::string_view, 7> kObjectKeys = {"name",      "tag",        "layer",   "active",
                                                          "transform", "components", "children"};
constexpr std::array<std::string_view, 9> kInstanceKeys = {"template",  "name",       "tag",      "layer",    "active",
                                                            "transform", "components", "children", "overrides"};

}  // namespace

// `catalog` and `into` are kept by reference and must outlive the builder; `document` must not be
// null, as Begin dereferences it.
ObjectBuilder::ObjectBuilder(Catalog& catalog, std::shared_ptr<const Catalog::Document> document, FileKind kind,
                             Scene& into)
    : catalog_(catalog), document_(std::move(document)), kind_(kind), into_(into) {}

bool ObjectBuilder::Fail(const std::string& file, const std::string& path, const std::string& what) {
  failed_ = true;
  error_ = file + ": " + (path.empty() ? what : path + ": " + what);
  return false;
}

// Counts the links up to -1. If chains_ holds {Car, -1} and {Wheel, 0}, Depth(1) is 2, Depth(0) is
// 1 and Depth(-1) is 0.
int ObjectBuilder::Depth(int chain) const {
  int depth = 0;
  for (int at = chain; at >= 0; at = chains_[static_cast<size_t>(at)].parent) ++depth;
  return depth;
}

bool ObjectBuilder::Begin() {
  started_ = true;
  const json& top = document_->json;
  const std::string& file = document_->describe;
  // Work, FieldSet and Override keep pointers to elements of names_. A deque leaves them valid on
  // emplace_back, where a vector could move the elements.
  ObjectNames& names = names_.emplace_back(file);
  const char* wanted = kind_ == FileKind::Scene ? "objects" : "object";
  if (!top.is_object()) return Fail(file, "", std::string("expected an object with \"") + wanted + "\"");
  if (const std::string* key = UnknownKey(top, {wanted})) return Fail(file, *key, "unknown key");
  const json* content = Member(top, wanted);
  if (kind_ == FileKind::Scene) {
    if (content == nullptr) return true;
    if (!content->is_array()) return Fail(file, wanted, "expected a list of objects");
    PushChildren(content, nullptr, &names, wanted, -1);
    // Only the top-level entries are on the stack at this point, so marking everything marks
    // exactly the roots.
    for (auto& w : work_) w.rootOfNames = true;
    return true;
  }
  if (content == nullptr) return Fail(file, "", "expected an object with \"object\"");
  work_.push_back(Work{content, nullptr, &names, wanted, -1, true});
  return true;
}

// Pushes from last to first so that the stack gives the children back in file order. An empty list
// pushes nothing.
void ObjectBuilder::PushChildren(const json* list, GameObject* parent, ObjectNames* names, const std::string& path,
                                 int chain) {
  for (size_t i = list->size(); i-- > 0;) work_.push_back(Work{&(*list)[i], parent, names, Index(path, i), chain, false});
}

// Sets just the keys that `entry` has. Build calls it twice for a template root, first with the
// template's entry and then with the placing one, so the placing entry wins and a key missing from
// it keeps the template's value.
bool ObjectBuilder::Properties(GameObject& object, const json& entry, const ObjectNames& names,
                               const std::string& path) {
  const std::string& file = names.File();
  if (const json* tag = Member(entry, "tag")) {
    if (!tag->is_string()) return Fail(file, Join(path, "tag"), "expected a text");
    object.SetTag(tag->get<std::string>());
  }
  if (const json* layer = Member(entry, "layer")) {
    int index = -1;
    if (layer->is_string()) {
      index = LayerTable::NameToLayer(layer->get_ref<const std::string&>());
      if (index < 0) return Fail(file, Join(path, "layer"), "no layer named \"" + layer->get<std::string>() + "\"");
    } else if (layer->is_number_integer()) {
      // Checked in 64 bits before narrowing: 4294967299 cast straight to int would typically
      // become 3, a valid layer.
      const int64_t n = layer->get<int64_t>();
      if (n < 0 || n >= LayerTable::kLayers) return Fail(file, Join(path, "layer"), "expected a layer 0..31");
      index = static_cast<int>(n);
    } else {
      return Fail(file, Join(path, "layer"), "expected a layer name or number");
    }
    object.SetLayer(index);
  }
  if (const json* active = Member(entry, "active")) {
    if (!active->is_boolean()) return Fail(file, Join(path, "active"), "expected true or false");
    object.SetActive(active->get<bool>());
  }
  if (const json* transform = Member(entry, "transform")) {
    const std::string at = Join(path, "transform");
    if (!transform->is_object()) return Fail(file, at, "expected an object");
    if (const std::string* key = UnknownKey(*transform, {"position", "rotation", "scale"})) {
      return Fail(file, Join(at, *key), "unknown key");
    }
    Vec3 v(0.f);
    for (const char* key : {"position", "rotation", "scale"}) {
      const json* value = Member(*transform, key);
      if (value == nullptr) continue;
      if (!ReadVec3(*value, v)) return Fail(file, Join(at, key), "expected 3 numbers");
      if (key[0] == 'p') {
        object.transform().SetLocalPosition(v);
      } else if (key[0] == 'r') {
        object.transform().SetLocalEulerAngles(v);
      } else {
        object.transform().SetLocalScale(v);
      }
    }
  }
  return true;
}

bool ObjectBuilder::Components(GameObject& object, const json& list, const ObjectNames& names,
                               const std::string& path) {
  const std::string& file = names.File();
  if (!list.is_array()) return Fail(file, path, "expected a list of components");
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = Index(path, i);
    if (!entry.is_object()) return Fail(file, at, "expected an object");
    if (const std::string* key = UnknownKey(entry, {"type", "enabled", "fields"})) {
      return Fail(file, Join(at, *key), "unknown key");
    }
    const json* type = Member(entry, "type");
    if (type == nullptr || !type->is_string()) return Fail(file, Join(at, "type"), "expected a component type name");
    auto component = ComponentRegistry::Create(type->get_ref<const std::string&>());
    if (!component) return Fail(file, Join(at, "type"), "unknown component type \"" + type->get<std::string>() + "\"");
    if (const json* enabled = Member(entry, "enabled")) {
      if (!enabled->is_boolean()) return Fail(file, Join(at, "enabled"), "expected true or false");
      component->SetEnabled(enabled->get<bool>());
    }
    Component* attached = object.AttachComponent(std::move(component));
    if (const json* fields = Member(entry, "fields")) {
      // Nothing is read from `fields` yet; the set keeps raw pointers to the component, the JSON
      // and the names. The path comes out like "objects[0].components[1](Door).fields".
      fieldSets_.push_back(FieldSet{attached, fields, &names, at + "(" + type->get<std::string>() + ").fields"});
    }
  }
  return true;
}

// Needs an entry that has "template", which Build checks before calling. It creates no object
// itself: it swaps the entry for the template's root, which Build handles on a later pop.
bool ObjectBuilder::Instance(const Work& work) {
  const json& entry = *work.entry;
  const std::string& file = work.names->File();
  if (const std::string* key = UnknownKey(entry, kInstanceKeys)) return Fail(file, Join(work.path, *key), "unknown key");
  const json& name = *Member(entry, "template");
  const std::string at = Join(work.path, "template");
  if (!name.is_string()) return Fail(file, at, "expected a template name");
  const std::string& wanted = name.get_ref<const std::string&>();
  // Looks only at the templates that enclose this entry, so the same template may be placed many
  // times side by side but not inside itself.
  for (int c = work.chain; c >= 0; c = chains_[static_cast<size_t>(c)].parent) {
    if (chains_[static_cast<size_t>(c)].name == wanted) return Fail(file, at, "template \"" + wanted + "\" places itself");
  }
  if (Depth(work.chain) >= kMaxTemplateNesting) return Fail(file, at, "templates nested too deeply");
  std::string error;
  auto document = catalog_.TemplateDocument(wanted, error);
  if (!document) return Fail(file, at, error);
  const json& top = document->json;
  const json* object = top.is_object() && top.size() == 1 ? Member(top, "object") : nullptr;
  if (object == nullptr) return Fail(document->describe, "", "expected an object with \"object\" only");
  // Keeps the document alive: `object` and everything queued from it point into its JSON.
  templates_.push_back(document);
  ObjectNames* inner = &names_.emplace_back(document->describe);
  chains_.push_back(Chain{wanted, work.chain});
  Work root{object, work.parent, inner, "object", static_cast<int>(chains_.size()) - 1, true};
  // The placing entry travels with the root, together with its own names and path, so Build can
  // lay its keys over the template's and report its errors under the placing file.
  root.instance = &entry;
  root.instanceNames = work.names;
  root.instancePath = work.path;
  root.rootOfInstanceNames = work.rootOfNames;
  work_.push_back(std::move(root));
  return true;
}

bool ObjectBuilder::Build(const Work& work) {
  const json& entry = *work.entry;
  const std::string& file = work.names->File();
  if (!entry.is_object()) return Fail(file, work.path, "expected an object");
  if (entry.contains("template")) return Instance(work);
  if (const std::string* key = UnknownKey(entry, kObjectKeys)) return Fail(file, Join(work.path, *key), "unknown key");

  std::string name = "GameObject";
  if (const json* given = Member(entry, "name")) {
    if (!given->is_string()) return Fail(file, Join(work.path, "name"), "expected a text");
    name = given->get<std::string>();
  }
  // The template's own name for the root is kept for references inside the template, even if the
  // instance renames it. A root "Car" placed with the name "Taxi" answers to "Car" in the template
  // file and to "Taxi" in the placing one.
  const std::string nameInFile = name;
  if (work.instance != nullptr) {
    if (const json* given = Member(*work.instance, "name")) {
      if (!given->is_string()) return Fail(work.instanceNames->File(), Join(work.instancePath, "name"), "expected a text");
      name = given->get<std::string>();
    }
  }
  if (++built_ > kMaxObjects) return Fail(file, work.path, "more than " + std::to_string(kMaxObjects) + " objects");
  GameObject* object = into_.CreateObject(name, work.parent);
  if (root_ == nullptr) root_ = object;
  if (work.rootOfNames) work.names->AddRoot(nameInFile, object);
  if (work.rootOfInstanceNames) work.instanceNames->AddRoot(name, object);

  if (!Properties(*object, entry, *work.names, work.path)) return false;
  if (const json* list = Member(entry, "components")) {
    if (!Components(*object, *list, *work.names, Join(work.path, "components"))) return false;
  }
  if (work.instance != nullptr) {
    const json& instance = *work.instance;
    if (!Properties(*object, instance, *work.instanceNames, work.instancePath)) return false;
    if (const json* list = Member(instance, "components")) {
      if (!Components(*object, *list, *work.instanceNames, Join(work.instancePath, "components"))) return false;
    }
    // The instance's children and overrides are written in the placing file, so they take its
    // nesting. With work.chain instead, a scene's Car instance with another Car among its children
    // would be refused as placing itself.
    const int outerChain = chains_[static_cast<size_t>(work.chain)].parent;
    if (const json* list = Member(instance, "overrides")) {
      overrides_.push_back(
          Override{object, list, work.instanceNames, Join(work.instancePath, "overrides"), Depth(outerChain)});
    }
    if (const json* list = Member(instance, "children")) {
      if (!list->is_array()) return Fail(work.instanceNames->File(), Join(work.instancePath, "children"), "expected a list of objects");
      PushChildren(list, object, work.instanceNames, Join(work.instancePath, "children"), outerChain);
    }
  }
  // Pushed after the instance's children and therefore popped before them: the template's own
  // children are created first.
  if (const json* list = Member(entry, "children")) {
    if (!list->is_array()) return Fail(file, Join(work.path, "children"), "expected a list of objects");
    PushChildren(list, object, work.names, Join(work.path, "children"), work.chain);
  }
  return true;
}

// The codec gets the names of the file the fields were written in, which for an override is the
// placing file, not the template. Only the first of the visitor's errors is reported.
bool ObjectBuilder::Apply(const FieldSet& set) {
  if (!set.fields->is_object()) return Fail(set.names->File(), set.path, "expected an object");
  DataCodec codec(catalog_, set.names);
  JsonLoadVisitor visitor(*set.fields, codec, set.path);
  set.component->Fields(visitor);
  visitor.CheckUnknownFields();
  if (!visitor.Errors().empty()) return Fail(set.names->File(), "", visitor.Errors().front());
  return true;
}

// Runs when all objects exist, so a path can also reach objects added by the instance's own
// children. If the target has several components of the type, the first one takes the fields.
bool ObjectBuilder::ApplyOverride(const Override& override) {
  const std::string& file = override.names->File();
  if (!override.entry->is_array()) return Fail(file, override.path, "expected a list of overrides");
  for (size_t i = 0; i < override.entry->size(); ++i) {
    const json& item = (*override.entry)[i];
    const std::string at = Index(override.path, i);
    if (!item.is_object()) return Fail(file, at, "expected an object");
    if (const std::string* key = UnknownKey(item, {"path", "type", "fields"})) return Fail(file, Join(at, *key), "unknown key");
    std::string path;
    if (const json* given = Member(item, "path")) {
      if (!given->is_string()) return Fail(file, Join(at, "path"), "expected a text");
      path = given->get<std::string>();
    }
    const json* type = Member(item, "type");
    if (type == nullptr || !type->is_string()) return Fail(file, Join(at, "type"), "expected a component type name");
    std::string error;
    GameObject* target = ObjectNames::Below(*override.root, path, error);
    if (target == nullptr) return Fail(file, Join(at, "path"), error);
    Component* component = nullptr;
    for (const auto& c : target->Components()) {
      if (c->TypeName() == type->get_ref<const std::string&>()) {
        component = c.get();
        break;
      }
    }
    if (component == nullptr) {
      return Fail(file, Join(at, "type"), "no " + type->get<std::string>() + " on the object at \"" + path + "\"");
    }
    if (const json* fields = Member(item, "fields")) {
      if (!Apply(FieldSet{component, fields, override.names, Join(at, "fields")})) return false;
    }
  }
  return true;
}

// Building fills 0 to 0.6: 30 built with 20 waiting gives 0.6 * 30 / 50 = 0.36. Applying fills the
// rest: 60 of 120 sets and overrides done gives 0.6 + 0.4 * 0.5 = 0.8.
void ObjectBuilder::UpdateProgress() {
  float now = 0;
  if (!work_.empty() || applied_ == 0) {
    const float total = static_cast<float>(built_ + work_.size());
    now = total > 0 ? 0.6f * static_cast<float>(built_) / total : 0.6f;
  } else {
    const float total = static_cast<float>(fieldSets_.size() + overrides_.size());
    now = 0.6f + 0.4f * (total > 0 ? static_cast<float>(applied_ + overridesApplied_) / total : 1.f);
  }
  // New children enlarge the total and can lower the fraction, so the highest value so far is
  // kept.
  progress_ = std::max(progress_, std::min(now, 1.f));
}

// Each popped entry, field set or override list costs one, and so does Begin. A placed template
// costs two for its root: one to expand the entry and one to build the object.
ObjectBuilder::Result ObjectBuilder::Step(size_t budget) {
  if (failed_) return Result::Failed;
  if (!started_) {
    if (!Begin()) return Result::Failed;
    if (budget > 0) --budget;
  }
  while (budget > 0 && !work_.empty()) {
    // Moved out before Build, which may push and so reallocate work_; a reference into the vector
    // would dangle.
    const Work work = std::move(work_.back());
    work_.pop_back();
    if (!Build(work)) return Result::Failed;
    --budget;
  }
  // Sorted once, when no more overrides can arrive. One written in the scene has depth 0 and one
  // inside a template the scene places has depth 1, so the latter runs earlier; equal depths keep
  // their build order.
  if (work_.empty() && !sorted_) {
    sorted_ = true;
    // Templates placed deeper set their fields first, so outer overrides win.
    std::stable_sort(overrides_.begin(), overrides_.end(),
                     [](const Override& a, const Override& b) { return a.depth > b.depth; });
  }
  while (budget > 0 && work_.empty() && applied_ < fieldSets_.size()) {
    if (!Apply(fieldSets_[applied_++])) return Result::Failed;
    --budget;
  }
  // Overrides wait for every field set, because a field set applied later would overwrite their
  // values.
  while (budget > 0 && work_.empty() && applied_ == fieldSets_.size() && overridesApplied_ < overrides_.size()) {
    if (!ApplyOverride(overrides_[overridesApplied_++])) return Result::Failed;
    --budget;
  }
  UpdateProgress();
  const bool done = work_.empty() && applied_ == fieldSets_.size() && overridesApplied_ == overrides_.size();
  // Without field sets UpdateProgress stays at 0.6, so the final value is set here.
  if (done) progress_ = 1.f;
  return done ? Result::Done : Result::Running;
}

ObjectBuilder::Result ObjectBuilder::Run() {
  Result result = Result::Running;
  while (result == Result::Running) result = Step(SIZE_MAX);
  return result;
}

}  // namespace engine
