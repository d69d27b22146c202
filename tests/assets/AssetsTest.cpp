/*
 * Sets up a temporary content folder as the asset store's only source and provides helpers that
 * fill it with loose files or zip archives. Tests write content, let the runtime load it through
 * the registered loaders, then look up the resulting objects by name in the active scene.
 */
#include "tests/assets/AssetsTest.h"

#include <zip.h>

#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentSource.h"
#include "engine/assets/DataScenes.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace assets_test {

void RegisterTestTypes() {
  engine::ComponentRegistry::Register<Probe>();
  engine::Resources::RegisterType<TestSettings>();
  engine::AssetLoaders::Register<TestMesh>(
      "TestMesh", "meshes", {".mesh"},
      [](const engine::AssetFile& file, std::string& error) -> std::shared_ptr<TestMesh> {
        std::string text;
        if (!file.source.Read(file.relative, text, error)) return nullptr;
        // stoi throws on text without a leading number or on one too large for int; both become an
        // error message and a null asset, so no exception leaves the loader.
        try {
          auto mesh = std::make_shared<TestMesh>();
          mesh->vertices = std::stoi(text);
          return mesh;
        } catch (const std::exception&) {
          error = "expected a vertex count";
          return nullptr;
        }
      },
      [](const std::string& name) -> std::shared_ptr<TestMesh> {
        if (name != "Builtin") return nullptr;
        auto mesh = std::make_shared<TestMesh>();
        mesh->vertices = 1;
        return mesh;
      });
}

}  // namespace assets_test

AssetsTest::AssetsTest() {
  assets_test::RegisterTestTypes();
  content_ = dataDir() / "content";
  // The folder exists, still empty, before the store is pointed at it.
  std::filesystem::create_directories(content_);
  runtime().GetSystem<engine::AssetStore>().SetFolders({content_});
  engine::DataScenes::Install(runtime());
}

void AssetsTest::Write(const std::string& relative, const std::string& text) {
  const auto path = content_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

engine::GameObject* AssetsTest::Named(const std::string& name) {
  for (const auto& object : runtime().ActiveScene().Objects()) {
    // Skips objects already marked destroyed but still listed in the scene. The scene keeps
    // ownership of the one returned.
    if (object->Name() == name && !object->IsDestroyed()) return object.get();
  }
  return nullptr;
}

void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files, bool store) {
  std::filesystem::create_directories(path.parent_path());
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, data] : files) {
    // libzip does not copy this buffer and reads it only in zip_close, so `files` must stay
    // unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    ASSERT_NE(source, nullptr);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << name;
    if (store) {
      ASSERT_EQ(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0), 0);
    }
  }
  ASSERT_EQ(zip_close(archive), 0);
}
