/*
 * Finds layer numbers by name in a table of 32 slots. The table starts with the built-in names and
 * takes the entries of project.json over them. A system of the current runtime then holds it, so
 * lookups don't read the file again. A missing or refused file leaves the built-in names in force.
 */
#include "engine/assets/LayerTable.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRoots.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace engine {
namespace {

std::array<std::string, LayerTable::kLayers> BuiltIn() {
  std::array<std::string, LayerTable::kLayers> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

// The entries of `project` over `table`; false with `error` when the table is malformed.
bool Merge(const nlohmann::json& project, std::array<std::string, LayerTable::kLayers>& table, std::string& error) {
  const auto layers = project.find("layers");
  if (layers == project.end()) return true;
  if (!layers->is_object()) {
    error = "layers: expected an object of layer numbers and names";
    return false;
  }
  // Entries go into a copy, so one bad entry refuses the whole set and `table` keeps its former
  // names instead of a mix.
  auto merged = table;
  for (const auto& [key, value] : layers->items()) {
    // At most two digits, so stoi can neither throw nor overflow: "31" passes, "32" converts but
    // fails the range test below, and "100" becomes -1.
    const bool isIndex = !key.empty() && key.size() <= 2 && key.find_first_not_of("0123456789") == std::string::npos;
    const int index = isIndex ? std::stoi(key) : -1;
    if (index < 0 || index >= LayerTable::kLayers || !value.is_string() || value.get<std::string>().empty()) {
      error = "layers." + key + ": expected a layer number 0..31 and a name";
      return false;
    }
    merged[static_cast<size_t>(index)] = value.get<std::string>();
  }
  table = merged;
  return true;
}


using LayerNames = std::array<std::string, LayerTable::kLayers>;

LayerNames Read() {
  LayerNames table = BuiltIn();
  const auto file = AssetRoots::SourceFolder() / "project.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) return table;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json project;
  std::string error;
  if (!JsonText::Parse(text, project, error)) {
    Log::Error(Str(file.string(), ": ", error, "; only the built-in layers are named"));
  } else if (!project.is_object() || !Merge(project, table, error)) {
    Log::Error(Str(file.string(), ": ", error.empty() ? "expected an object" : error));
  }
  return table;
}

// The table as this runtime read it.
class LayerNamesOfRun final : public System {
 public:
  // Filled while the system is constructed and const from then on.
  const LayerNames names = Read();
};

}  // namespace

int LayerTable::NameToLayer(std::string_view name) {
  const auto& names = Runtime::Current().GetSystem<LayerNamesOfRun>().names;
  for (int i = 0; i < kLayers; ++i) {
    // Unnamed slots hold "", so without the first test an empty name would match the first of them
    // instead of giving -1.
    if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

}  // namespace engine
