#pragma once
// Packs data files into a map bundle (".orbisk"): a zip archive laid out like a data root.
#include <filesystem>
#include <map>
#include <string>

namespace scenekit {

// `entries` maps the path inside the archive ("scenes/chalosmap.json") to its contents.
// The archive is built beside `file` and renamed into place; false with `error` on failure.
bool WriteBundle(const std::filesystem::path& file, const std::map<std::string, std::string>& entries,
                 std::string& error);

}  // namespace scenekit
