#pragma once
// The folders data files come from, searched in order:
//   1. the source assets: $GAME_ASSETS, else the first folder above the executable that
//      holds "assets/project.json" (the source tree, or an installed game's own folder);
//   2. the generated content: $GAME_GENERATED, else the first "generated" folder above the
//      executable (the build's ${PROJECT_BINARY_DIR}/generated).
// A folder that does not exist is left out.
#include <filesystem>
#include <vector>

namespace engine {

class AssetRoots {
 public:
  static constexpr const char* kAssetsVariable = "GAME_ASSETS";
  static constexpr const char* kGeneratedVariable = "GAME_GENERATED";

  static std::vector<std::filesystem::path> Folders();
  // The source assets folder (where project.json lives); empty when none was found.
  static std::filesystem::path SourceFolder();
  static std::filesystem::path GeneratedFolder();
};

}  // namespace engine
