/*
 * Packs named strings into a zip through libzip, in the map's name order. The archive is written
 * under a ".part" name and MoveIntoPlace renames it after zip_close has succeeded, so a failure
 * leaves an earlier bundle as it was.
 */
#include "tools/scenekit/BundleWriter.h"

#include <zip.h>

#include <system_error>

#include "tools/scenekit/DataWriter.h"

namespace scenekit {

bool WriteBundle(const std::filesystem::path& file, const std::map<std::string, std::string>& entries,
                 std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::string part = file.string() + ".part";
  std::filesystem::remove(part, ec);
  int code = 0;
  zip_t* archive = zip_open(part.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, code);
    error = "cannot create " + part + ": " + zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return false;
  }
  for (const auto& [name, data] : entries) {
    // libzip reads the buffer when the archive is closed; `entries` outlives that.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // zip_file_add takes over the source only when it succeeds; after a failure it must be freed
      // here.
      if (source) zip_source_free(source);
      error = "cannot add " + name + " to " + part + ": " + zip_strerror(archive);
      zip_discard(archive);
      return false;
    }
  }
  if (zip_close(archive) != 0) {
    // A failed zip_close leaves the archive open. The message is read before zip_discard frees it.
    error = "cannot write " + part + ": " + zip_strerror(archive);
    zip_discard(archive);
    return false;
  }
  return MoveIntoPlace(part, file, error);
}

}  // namespace scenekit
