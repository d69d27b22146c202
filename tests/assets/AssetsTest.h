#pragma once
// Fixture for the data layer: a fresh content folder that the runtime's library reads,
// data scenes installed, and small component, asset and resource types to load.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "tests/support/EngineTest.h"

namespace assets_test {

// A named asset kind: meshes/<name>.mesh holding its vertex count as text, or the
// built-in "Builtin" of one vertex.
class TestMesh final : public engine::Asset {
 public:
  const char* AssetKind() const override { return "TestMesh"; }
  int vertices = 0;
};

// A resource type with fields.
class TestSettings final : public engine::Asset {
 public:
  const char* AssetKind() const override { return "TestSettings"; }
  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, speed);
    FIELD(v, particles);
    FIELD(v, mesh);
    FIELD(v, car);
    FIELD(v, next);
  }
  float speed = 1.f;
  bool particles = true;
  engine::AssetRef<TestMesh> mesh;
  engine::Ref<engine::GameObject> car;
  engine::AssetRef<TestSettings> next;
};

class Probe final : public engine::Component {
  ENGINE_COMPONENT(Probe)

 public:
  int count = 3;
  float weight = 0.5f;
  std::string label = "none";
  engine::Vec3 offset{0.f};
  engine::Color tint{1, 1, 1, 1};
  engine::Ref<engine::GameObject> target;
  engine::Ref<Probe> other;
  std::vector<engine::Ref<engine::GameObject>> list;
  engine::AssetRef<TestMesh> mesh;
  engine::AssetRef<TestSettings> settings;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, count);
    FIELD(v, weight);
    FIELD(v, label);
    FIELD(v, offset);
    FIELD(v, tint);
    FIELD(v, target);
    FIELD(v, other);
    FIELD(v, list);
    FIELD(v, mesh);
    FIELD(v, settings);
  }

  int awakeCalls = 0;

 protected:
  void Awake() override { ++awakeCalls; }
};

// Registers the types above once per process.
void RegisterTestTypes();

}  // namespace assets_test

class AssetsTest : public EngineTest {
 protected:
  AssetsTest();
  // Writes `text` to <content>/<relative>.
  void Write(const std::string& relative, const std::string& text);
  const std::filesystem::path& content() const { return content_; }
  // Finds an object by name in the active scene (any activation).
  engine::GameObject* Named(const std::string& name);

 private:
  std::filesystem::path content_;
};

// Writes a zip archive of `files` (name → data) to `path`; names are stored as given,
// data compressed or, with `store`, as it is.
void WriteZip(const std::filesystem::path& path, const std::map<std::string, std::string>& files, bool store = false);
