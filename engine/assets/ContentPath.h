#pragma once
// Names of data files and of the things they hold ("Cars/Car13", "Dravik Assets/Dravik_Settings").
// Every name that becomes part of a file path, and every entry of a map bundle, passes
// this check, so that no name reaches outside the folder it is looked up in.
#include <string_view>

namespace engine {

class ContentPath {
 public:
  // Relative, "/"-separated, no empty, "." or ".." segment, no "\", ":" or control character.
  static bool IsSafe(std::string_view relative);
};

}  // namespace engine
