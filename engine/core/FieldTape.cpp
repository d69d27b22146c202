/*
 * Copies a component's fields by running its Fields() twice, first with a visitor that writes a
 * tree of nodes, then with one that reads that tree back. Record and Play share only nodes_, so a
 * recording can be played more than once and lasts until the next Record. Structs and arrays
 * become nodes with children, and both visitors follow the nesting by switching which node list is
 * current. A mismatch while playing adds a message to the error list and the copy goes on with the
 * next field.
 */
#include "engine/core/FieldTape.h"

#include <cstring>

#include "engine/core/Component.h"

namespace engine {
namespace {

using Node = FieldTape::Node;
using Kind = FieldTape::Node::Kind;

// Builds the tree depth first. top_ is the list that new nodes are added to: the tape's own list
// at first, a node's children while a struct or array is being visited.
class Recorder final : public FieldVisitor {
 public:
  explicit Recorder(std::vector<Node>& out) : top_(&out) {}
  bool IsLoading() const override { return false; }

  void Value(const char* name, bool& v) override { Put(name, v); }
  void Value(const char* name, int& v) override { Put(name, v); }
  void Value(const char* name, float& v) override { Put(name, v); }
  void Value(const char* name, double& v) override { Put(name, v); }
  void Value(const char* name, std::string& v) override { Put(name, v); }
  void Value(const char* name, Vec2& v) override { Put(name, v); }
  void Value(const char* name, Vec3& v) override { Put(name, v); }
  void Value(const char* name, Vec4& v) override { Put(name, v); }
  void Value(const char* name, Quat& v) override { Put(name, v); }
  void Value(const char* name, Color& v) override { Put(name, v); }
  void Reference(const char* name, RefSlot& slot) override { Put(name, slot.Get(), Kind::Reference); }
  void AssetReference(const char* name, AssetSlot& slot) override { Put(name, slot.Get(), Kind::Asset); }
  void Struct(const char* name, const std::function<void(FieldVisitor&)>& body) override {
    Nested(name, Kind::Struct, [&] { body(*this); });
  }
  void Array(const char* name, size_t size, const std::function<void(size_t)>&,
             const std::function<void(FieldVisitor&, size_t)>& element) override {
    Nested(name, Kind::Array, [&] {
      // Elements arrive with a null name, so their order in children is all that tells them apart.
      for (size_t i = 0; i < size; ++i) element(*this, i);
    });
  }

 private:
  template <class T>
  void Put(const char* name, T value, Kind kind = Kind::Value) {
    Node& node = top_->emplace_back();
    // Only the pointer is kept, so the name must outlive the tape. FIELD passes a string literal,
    // which does.
    node.name = name;
    node.kind = kind;
    node.value = std::move(value);
  }
  template <class F>
  void Nested(const char* name, Kind kind, F body) {
    Node node;
    node.name = name;
    node.kind = kind;
    std::vector<Node>* outer = top_;
    // While body runs, fields land in this local node's children. top_ must be set back before the
    // node is moved away, or the next field would be written through a pointer to a dead local.
    top_ = &node.children;
    body();
    top_ = outer;
    outer->push_back(std::move(node));
  }

  std::vector<Node>* top_;
};

// Walks the recorded tree with a stack of frames, one for each struct or array being visited. The
// frames point into the tape's nodes, which must stay unchanged while playing.
class Player final : public FieldVisitor {
 public:
  Player(const std::vector<Node>& nodes, const FieldTape::Remap& remap, std::vector<std::string>& errors)
      : remap_(remap), errors_(errors) {
    frames_.push_back({&nodes, 0});
  }
  // Field() depends on this for enums and integers other than int: they pass through a temporary
  // int, which is written back only when loading.
  bool IsLoading() const override { return true; }

  void Value(const char* name, bool& v) override { Get(name, v); }
  void Value(const char* name, int& v) override { Get(name, v); }
  void Value(const char* name, float& v) override { Get(name, v); }
  void Value(const char* name, double& v) override { Get(name, v); }
  void Value(const char* name, std::string& v) override { Get(name, v); }
  void Value(const char* name, Vec2& v) override { Get(name, v); }
  void Value(const char* name, Vec3& v) override { Get(name, v); }
  void Value(const char* name, Vec4& v) override { Get(name, v); }
  void Value(const char* name, Quat& v) override { Get(name, v); }
  void Value(const char* name, Color& v) override { Get(name, v); }
  void Reference(const char* name, RefSlot& slot) override {
    const Node* node = Take(name, Kind::Reference);
    if (node == nullptr) return;
    // Take has checked the kind, and Recorder stores an Object* for each Reference node, so
    // std::get finds the type it asks for.
    Object* target = std::get<Object*>(node->value);
    if (target == nullptr) {
      // A recorded null empties the slot without asking remap_, which therefore gets only real
      // objects.
      slot.Clear();
      return;
    }
    if (!slot.Set(remap_(target))) Fail(name, "reference of the wrong kind");
  }
  void AssetReference(const char* name, AssetSlot& slot) override {
    const Node* node = Take(name, Kind::Asset);
    // A recorded null asset is passed on too: AssetSlotFor::Set resets the field and returns true
    // for it.
    if (node != nullptr && !slot.Set(std::get<std::shared_ptr<Asset>>(node->value))) Fail(name, "asset of the wrong kind");
  }
  void Struct(const char* name, const std::function<void(FieldVisitor&)>& body) override {
    const Node* node = Take(name, Kind::Struct);
    if (node == nullptr) return;
    frames_.push_back({&node->children, 0});
    body(*this);
    frames_.pop_back();
  }
  void Array(const char* name, size_t, const std::function<void(size_t)>& resize,
             const std::function<void(FieldVisitor&, size_t)>& element) override {
    const Node* node = Take(name, Kind::Array);
    if (node == nullptr) return;
    // The target takes the recorded length before its elements are visited: a vector of 5 played
    // from 3 recorded elements shrinks to 3. The size passed in by the visitor's caller is not
    // needed.
    resize(node->children.size());
    frames_.push_back({&node->children, 0});
    for (size_t i = 0; i < node->children.size(); ++i) element(*this, i);
    frames_.pop_back();
  }

 private:
  struct Frame {
    const std::vector<Node>* nodes;
    size_t next;
  };

  static bool Named(const Node& node, const char* name) {
    // Equal pointers settle the common case without strcmp. The null test keeps strcmp away from
    // list elements, which have no name.
    return node.name == name || (node.name != nullptr && std::strcmp(node.name, name) == 0);
  }
  // The recorded node for `name`: list elements in turn, named fields by name, looked for
  // from the last one taken on (fields come back in the order they went).
  const Node* Take(const char* name, Kind kind) {
    Frame& frame = frames_.back();
    const std::vector<Node>& nodes = *frame.nodes;
    const Node* found = nullptr;
    if (name == nullptr) {
      if (frame.next < nodes.size()) found = &nodes[frame.next++];
    } else {
      for (size_t k = 0; k < nodes.size() && found == nullptr; ++k) {
        // The search wraps round, so each node is tried at most once. With a, b, c recorded and
        // next at 1, asking for c tries b, then c, and sets next to 3; asking for a then starts at
        // 3 % 3 = 0. An empty list skips the loop, so there is no modulo by zero.
        const size_t i = (frame.next + k) % nodes.size();
        if (Named(nodes[i], name)) {
          found = &nodes[i];
          frame.next = i + 1;
        }
      }
    }
    // next has already moved past this node, so the following element or field is still matched in
    // its turn.
    if (found != nullptr && found->kind != kind) {
      Fail(name, "recorded as another kind of field");
      return nullptr;
    }
    return found;
  }
  template <class T>
  void Get(const char* name, T& v) {
    const Node* node = Take(name, Kind::Value);
    if (node == nullptr) return;
    // Types must match exactly: a recorded int is not converted for a float field, which keeps its
    // value and is reported.
    if (const T* value = std::get_if<T>(&node->value)) {
      v = *value;
    } else {
      Fail(name, "recorded as another type");
    }
  }
  void Fail(const char* name, const char* what) { errors_.push_back(std::string(name ? name : "[]") + ": " + what); }

  std::vector<Frame> frames_;
  const FieldTape::Remap& remap_;
  std::vector<std::string>& errors_;
};

}  // namespace

void FieldTape::Record(Component& from) {
  // Drops the previous recording, while the vector keeps its capacity for reuse.
  nodes_.clear();
  Recorder recorder(nodes_);
  from.Fields(recorder);
}

void FieldTape::Play(Component& to, const Remap& remap, std::vector<std::string>& errors) const {
  Player player(nodes_, remap, errors);
  to.Fields(player);
}

}  // namespace engine
