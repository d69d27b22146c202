#pragma once
// A component's fields held in memory, to copy them onto another component of its type
// without going through data text. Fields are matched by name as loading from data does:
// one the copy does not visit is skipped, one it visits that was not recorded is left as
// it was. References are given to `remap` on the way in, so a copied tree's references can
// point into the copy.
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

class FieldTape {
 public:
  using Remap = std::function<Object*(Object*)>;

  // Records the fields of `from`.
  void Record(Component& from);
  // Plays them into `to`; each field that would not take its value is named in `errors`.
  void Play(Component& to, const Remap& remap, std::vector<std::string>& errors) const;

  struct Node {
    const char* name = nullptr;  // none for list elements
    std::variant<std::monostate, bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Object*,
                 std::shared_ptr<Asset>>
        value;
    enum class Kind { Value, Reference, Asset, Struct, Array } kind = Kind::Value;
    std::vector<Node> children;
  };

 private:
  std::vector<Node> nodes_;
};

}  // namespace engine
