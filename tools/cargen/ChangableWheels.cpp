/*
 * Makes kChangableWheels wheel templates, alike but for the rim's colour, and one JSON resource
 * that lists them by template name. The first template that fails to write ends the run, before
 * the list is written.
 */
#include "tools/cargen/ChangableWheels.h"

#include "tools/scenekit/Components.h"
#include "tools/scenekit/DataWriter.h"

namespace cargen {

std::string ChangableWheelTemplate(int index) { return "Cars/Wheels/Wheel" + std::to_string(index); }

bool WriteChangableWheels(const std::filesystem::path& root, scenekit::MaterialSet& materials, std::string& error) {
  constexpr float kRadius = 0.33f, kWidth = 0.24f;
  const scenekit::Color rims[kChangableWheels] = {{0.75f, 0.75f, 0.78f, 1}, {0.08f, 0.08f, 0.09f, 1}, {0.8f, 0.62f, 0.2f, 1}};
  nlohmann::json wheels = nlohmann::json::array();
  for (int i = 0; i < kChangableWheels; ++i) {
    const std::string rim = "Materials/Cars/Wheels/Rim" + std::to_string(i);
    scenekit::MaterialData m;
    m.color = rims[i];
    m.glossiness = 0.85f;
    materials[rim] = m;
    scenekit::SceneNode wheel("Wheel" + std::to_string(i));
    // The quarter turn about z lays the cylinder's axis along x. The scale is the diameter across,
    // but half the width along the axis, as for a cylinder one unit across and two high.
    scenekit::AddMesh(wheel.Add("Tyre").Rotated({0, 0, 90}).Scaled({2 * kRadius, kWidth * 0.5f, 2 * kRadius}), "Cylinder",
                      "Materials/Cars/Tyre");
    // The factor 0.52 against the tyre's 0.5 lets the rim's ends stand slightly proud of the
    // tyre's.
    scenekit::AddMesh(wheel.Add("Rim").Rotated({0, 0, 90}).Scaled({1.35f * kRadius, kWidth * 0.52f, 1.35f * kRadius}),
                      "Cylinder", rim, false);
    if (!scenekit::WriteTemplate(root, ChangableWheelTemplate(i), wheel, error)) return false;
    wheels.push_back({{"wheel", {{"template", ChangableWheelTemplate(i)}}}});
  }
  return scenekit::WriteJson(root / "resources" / "Dravik Assets" / "Dravik_ChangableWheels.json",
                             {{"type", "Dravik_ChangableWheels"}, {"fields", {{"wheels", wheels}}}}, error);
}

}  // namespace cargen
