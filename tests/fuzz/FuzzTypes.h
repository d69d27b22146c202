/*
 * Gives the fuzzers a small world of types that input files can name, so that arbitrary text
 * reaches the readers of the different field kinds. Setup registers them with the engine and
 * creates one runtime, and has to run before any input is read. The Fields methods list the
 * members a file can fill; references among them let a file link objects, components and assets to
 * one another.
 */
#pragma once
// Types the fuzzed files can name: one component with every kind of field, one named
// asset kind and one resource type, registered with a headless runtime.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ContentSource.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace fuzz {

// Holds no data: a mesh file only has to be readable to become one.
class FuzzMesh final : public engine::Asset {
 public:
  const char* AssetKind() const override { return "FuzzMesh"; }
};

// A plain struct, neither component nor asset, for lists of nested values. It holds an object
// reference, so references inside list elements are read as well.
struct Part {
  float mass = 1.f;
  engine::Ref<engine::GameObject> anchor;
  void Fields(engine::FieldVisitor& v) {
    FIELD(v, mass);
    FIELD(v, anchor);
  }
};

class FuzzSettings final : public engine::Asset {
 public:
  const char* AssetKind() const override { return "FuzzSettings"; }
  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, speed);
    FIELD(v, mesh);
    FIELD(v, car);
    FIELD(v, next);
  }
  float speed = 0;
  engine::AssetRef<FuzzMesh> mesh;
  engine::Ref<engine::GameObject> car;
  // Refers to its own type, so input can describe chains of resources, or resources that lead back
  // to themselves.
  engine::AssetRef<FuzzSettings> next;
};

// A field counts for the reader only when Fields visits it, so a new member needs its FIELD line
// as well.
class Everything final : public engine::Component {
  ENGINE_COMPONENT(Everything)

 public:
  bool flag = false;
  int count = 0;
  float weight = 0;
  double precise = 0;
  std::string text;
  engine::Vec2 v2{0.f};
  engine::Vec3 v3{0.f};
  engine::Vec4 v4{0.f};
  engine::Quat turn{1, 0, 0, 0};
  engine::Color tint;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Everything> other;
  std::vector<engine::Ref<engine::GameObject>> list;
  // std::vector<bool> packs its elements and gives no plain bool reference to them, which makes it
  // a case of its own for a field reader.
  std::vector<bool> bits;
  std::vector<Part> parts;
  engine::AssetRef<FuzzMesh> mesh;
  engine::AssetRef<FuzzSettings> settings;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, flag);
    FIELD(v, count);
    FIELD(v, weight);
    FIELD(v, precise);
    FIELD(v, text);
    FIELD(v, v2);
    FIELD(v, v3);
    FIELD(v, v4);
    FIELD(v, turn);
    FIELD(v, tint);
    FIELD(v, target);
    FIELD(v, other);
    FIELD(v, list);
    FIELD(v, bits);
    FIELD(v, parts);
    FIELD(v, mesh);
    FIELD(v, settings);
  }
};

// A fuzzer calls its entry point many times in one process. The static local runs the registration
// and creates the runtime on the first call only; later calls return the same one.
inline engine::Runtime& Setup() {
  static engine::Runtime* runtime = [] {
    engine::ComponentRegistry::Register<Everything>();
    engine::Resources::RegisterType<FuzzSettings>();
    engine::AssetLoaders::Register<FuzzMesh>("FuzzMesh", "meshes", {".mesh"},
                                             [](const engine::AssetFile& file, std::string& error) {
                                               std::string text;
                                               // A failed read returns a null asset and leaves the
                                               // reason in error. The text itself is not parsed.
                                               if (!file.source.Read(file.relative, text, error)) return std::shared_ptr<FuzzMesh>();
                                               return std::make_shared<FuzzMesh>();
                                             });
    // Held by a plain pointer and never deleted, so the runtime outlives every input.
    return new engine::Runtime(engine::RuntimeOptions{true, "/tmp/openroad-fuzz"});
  }();
  return *runtime;
}

}  // namespace fuzz
