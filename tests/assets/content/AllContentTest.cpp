// Loads every scene, template, resource and map bundle under the game's data folders (the
// source assets and the generated content), so that every content change is checked. Scenes are
// built without going live, so only the data is judged here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetRoots.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleReader.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/FolderSource.h"
#include "engine/assets/MapBundle.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "game/GameSetup.h"
#include "tests/support/EngineTest.h"

namespace {

bool StripJson(const std::string& relative, const std::string& folder, std::string& name) {
  const std::string prefix = folder + "/";
  if (relative.size() <= prefix.size() + 5 || relative.compare(relative.size() - 5, 5, ".json") != 0) return false;
  name = relative.substr(prefix.size(), relative.size() - prefix.size() - 5);
  return true;
}

// Builds a located scene file without going live; the first problem in `error`.
void BuildScene(const engine::Catalog::Found& found, const std::string& name, std::string& error) {
  auto document = engine::Catalog::ReadDocument(found, error);
  if (!document) return;
  engine::Scene scratch(name, false);
  engine::ObjectBuilder builder(*found.owner, document, engine::ObjectBuilder::FileKind::Scene, scratch);
  if (builder.Run() == engine::ObjectBuilder::Result::Failed) error = builder.Error();
}

}  // namespace

TEST_F(EngineTest, EverySceneTemplateAndResourceLoads) {
  // Every type and kind the game's data can name.
  game::GameSetup::Install(runtime());
  const auto library = runtime().GetSystem<engine::AssetStore>().Library();
  std::vector<std::string> problems;
  std::map<std::string, std::string> seenIn;  // relative path → root
  size_t checked = 0;

  for (const auto& root : engine::AssetRoots::Folders()) {
    const engine::FolderSource source(root);
    for (const char* folder : {"scenes", "templates", "resources"}) {
      for (const std::string& relative : source.List(folder)) {
        std::string name;
        if (!StripJson(relative, folder, name)) {
          problems.push_back(source.Describe(relative) + ": not a .json file, never loaded");
          continue;
        }
        if (const auto [it, fresh] = seenIn.emplace(relative, root.string()); !fresh) {
          problems.push_back(source.Describe(relative) + ": also in " + it->second + ", which hides it");
          continue;
        }
        ++checked;
        std::string error;
        if (folder == std::string("scenes")) {
          BuildScene(library->Locate(relative), name, error);
        } else if (folder == std::string("templates")) {
          library->Template(name, error);
        } else {
          library->Resource(name, error);
        }
        if (!error.empty()) problems.push_back(error);
      }
    }
    // Map bundles the build packs, with the scene each must hold.
    for (const std::string& relative : source.List("bundles")) {
      ++checked;
      const std::filesystem::path file = root / relative;
      engine::BundleReader reader(file);
      if (reader.Run() != engine::BundleReader::Result::Done) {
        problems.push_back(reader.Error());
        continue;
      }
      const std::string name = file.stem().string();
      auto files = std::make_shared<engine::BundleSource>(file.string(), reader.TakeFiles());
      engine::MapBundle bundle(name, files, library);
      const std::string scene = "scenes/" + name + ".json";
      if (file.extension() != engine::MapBundle::kExtension || !files->Has(scene)) {
        problems.push_back(file.string() + ": not a map bundle holding its scene \"" + name + "\"");
        continue;
      }
      std::string error;
      BuildScene(bundle.Content()->Locate(scene), name, error);
      if (!error.empty()) problems.push_back(error);
    }
  }
  for (const auto& problem : problems) ADD_FAILURE() << problem;
  std::cout << "checked " << checked << " data files\n";
}
