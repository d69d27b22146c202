#pragma once
// Writes what the generators built as data files (docs/data-format.md): scenes as
// scenes/<Name>.json, templates as templates/<Name>.json, materials as resource assets
// resources/<Name>.json. Files are written beside their final name and renamed into
// place, so a reader never sees half a file.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/scenekit/SceneFile.h"

namespace scenekit {

nlohmann::json ObjectJson(const SceneNode& node);
nlohmann::json SceneJson(const SceneFile& scene);
nlohmann::json TemplateJson(const SceneNode& root);
nlohmann::json MaterialJson(const MaterialData& material);

// Renames the finished `part` onto `file`; false with `error` when it cannot.
bool MoveIntoPlace(const std::string& part, const std::filesystem::path& file, std::string& error);
// False with `error` when the file cannot be written.
bool WriteJson(const std::filesystem::path& file, const nlohmann::json& value, std::string& error);
bool WriteScene(const std::filesystem::path& root, const SceneFile& scene, std::string& error);
bool WriteTemplate(const std::filesystem::path& root, const std::string& name, const SceneNode& node,
                   std::string& error);
bool WriteMaterials(const std::filesystem::path& root, const MaterialSet& materials, std::string& error);

}  // namespace scenekit
