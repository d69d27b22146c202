// navbake <generated folder> <scene>...: loads each map scene as the game does and bakes
// the navigation mesh of its NavMeshSurface into navmeshes/<name>.navmesh. Run by the build.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/AssetRoots.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "game/GameSetup.h"

namespace {

// Takes the first surface in the order the scene lists its objects; later ones are ignored. Null
// when the scene has none.
engine::NavMeshSurface* FindSurface(engine::Scene& scene) {
  for (const auto& object : scene.Objects())
    if (auto* surface = object->GetComponent<engine::NavMeshSurface>()) return surface;
  return nullptr;
}

// Loads one scene, bakes its surface and saves the mesh. The first two failures word their own
// message; Bake and Save are handed `error` to fill in.
bool BakeScene(engine::Runtime& runtime, const std::string& name, std::string& error) {
  if (!runtime.Scenes().LoadScene(name)) {
    error = "cannot load scene " + name;
    return false;
  }
  engine::NavMeshSurface* surface = FindSurface(runtime.ActiveScene());
  if (!surface) {
    error = name + " has no NavMeshSurface";
    return false;
  }
  // The clock starts after loading, so the printed time covers the bake and the save.
  const auto begun = std::chrono::steady_clock::now();
  const auto data = surface->Bake(error);
  if (!data) return false;
  // The file is chosen by the surface's mesh name, not by the scene name given on the command
  // line.
  const std::filesystem::path file = engine::NavMeshSurface::BakedFile(surface->MeshName());
  if (!data->Save(file, error)) return false;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
  std::printf("navbake: %s: %d tiles, %d polygons in %.2f s\n", name.c_str(), data->TileCount(), data->PolygonCount(),
              took.count());
  return true;
}

}  // namespace

// Exits with 2 on wrong usage and 1 at the first scene that fails. Scenes after that one are not
// baked, while meshes saved before it stay.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: navbake <generated folder> <scene>...\n");
    return 2;
  }
  // The scenes, their layouts and the baked meshes all live in the folder given.
  setenv(engine::AssetRoots::kGeneratedVariable, argv[1], 1);
  // The runtime gets a throwaway data folder, named by the clock so that separate runs do not
  // share one.
  std::error_code ec;
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("navbake-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(data, ec);
  int status = 0;
  {
    // One runtime serves all the scenes. The enclosing block destroys it before its data folder is
    // removed below.
    engine::Runtime runtime({true, data.string()});
    game::GameSetup::Install(runtime);
    for (int i = 2; i < argc; ++i) {
      std::string error;
      if (!BakeScene(runtime, argv[i], error)) {
        std::fprintf(stderr, "navbake: %s\n", error.c_str());
        status = 1;
        break;
      }
    }
  }
  // The error code is ignored, so a failed cleanup does not change the exit status.
  std::filesystem::remove_all(data, ec);
  return status;
}
