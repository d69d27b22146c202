// cargen <output folder>: writes a template per car (templates/Cars/Car<i>.json), its body
// mesh (meshes/Cars/Body<i>.glb), the part templates they share (templates/Cars/Parts/), the
// pictures of their looks (textures/Cars/), the articulated truck parked in the maps (templates/Cars/TruckTrailer.json), the wheels cars can change to (templates/Cars/Wheels/, resources/Dravik Assets/Dravik_ChangableWheels.json), the materials they use, and catalog/Cars.json with each car's name, price and top speed
// for the garage. Run by the build.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/cargen/CarLook.h"
#include "tools/cargen/ChangableWheels.h"
#include "tools/cargen/CarModels.h"
#include "tools/cargen/CarTemplate.h"
#include "tools/cargen/Drivetrain.h"
#include "tools/cargen/LookTextures.h"
#include "tools/cargen/PanelMesh.h"
#include "tools/cargen/PoliceCar.h"
#include "tools/cargen/TruckTrailer.h"
#include "tools/scenekit/DataWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cargen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string error;
  scenekit::MaterialSet materials;
  nlohmann::json catalog = nlohmann::json::array();
  const auto& cars = cargen::CarModels();
  bool ok = cargen::WriteLookTextures(root, error) && cargen::WritePartTemplates(root, materials, error) &&
            cargen::WriteChangableWheels(root, materials, error);
  for (size_t i = 0; i < cars.size() && ok; ++i) {
    const int index = static_cast<int>(i);
    scenekit::SceneNode car("Car");
    cargen::BuildCar(cars[i], index, car, materials);
    // Cells of 8 cm: fine enough for a dent of the smallest damage radius to show its shape.
    ok = cargen::WritePanelGlb(root, cargen::BodyMeshName(index), cargen::DividedBox(cargen::BodyPanelSize(cars[i]), 0.08f),
                               error) &&
         scenekit::WriteTemplate(root, cargen::CarTemplateName(index), car, error);
    catalog.push_back({{"index", index},
                       {"template", cargen::CarTemplateName(index)},
                       {"name", cars[i].name},
                       {"price", cars[i].price},
                       {"maxspeed", cargen::CutOffSpeed(cars[i])}});
  }
  if (ok) {
    scenekit::SceneNode truck("TruckTrailer");
    cargen::BuildTruckTrailer(truck, materials);
    ok = cargen::WritePanelGlb(root, cargen::BodyMeshName(cargen::kTruckIndex),
                               cargen::DividedBox(cargen::BodyPanelSize(cargen::TruckModel()), 0.08f), error) &&
         scenekit::WriteTemplate(root, cargen::kTruckTemplate, truck, error);
  }
  if (ok) {
    scenekit::SceneNode police("PoliceCar");
    cargen::BuildPoliceCar(police, materials);
    ok = scenekit::WriteTemplate(root, cargen::kPoliceCarTemplate, police, error);
  }
  // The catalog is the build's mark that the cars are done, so it is written last.
  ok = ok && scenekit::WriteMaterials(root, materials, error) &&
       scenekit::WriteJson(root / "catalog" / "Cars.json", catalog, error);
  if (!ok) {
    std::fprintf(stderr, "cargen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
