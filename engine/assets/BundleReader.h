#pragma once
// Reads a map bundle (a zip archive) in slices: the file, then each entry, checking every
// size against limits before memory is spent on it and every name before it is used.
// Only data files are accepted: JSON and the extensions of registered asset kinds.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct zip;

namespace engine {

// What a bundle may hold at most.
struct BundleLimits {
  uint64_t fileBytes = 256ull << 20;
  uint64_t entries = 4096;
  uint64_t entryBytes = 64ull << 20;
  uint64_t totalBytes = 512ull << 20;
  // Pictures and parsed documents once decoded, in all.
  uint64_t decodedBytes = 1ull << 30;
};

class BundleReader {
 public:
  using Limits = BundleLimits;
  enum class Result { Running, Done, Failed };

  explicit BundleReader(std::filesystem::path file, Limits limits = {});
  // An archive already in memory.
  static BundleReader FromBytes(std::string bytes, std::string describe, Limits limits = {});
  BundleReader(BundleReader&& other) noexcept;
  BundleReader& operator=(BundleReader&&) = delete;
  BundleReader(const BundleReader&) = delete;
  BundleReader& operator=(const BundleReader&) = delete;
  ~BundleReader();

  // Reads about `bytes` of file or entry data.
  Result Step(uint64_t bytes);
  Result Run();
  float Progress() const { return progress_; }
  const std::string& Error() const { return error_; }
  const std::string& Describe() const { return describe_; }
  // The entries by name, once Done.
  std::map<std::string, std::string> TakeFiles() { return std::move(files_); }

 private:
  enum class Stage { ReadFile, OpenArchive, ReadEntries, Done, Failed };
  struct Entry {
    uint64_t index;
    std::string name;
    uint64_t size;
  };
  BundleReader(std::string describe, Limits limits);
  Result Fail(std::string what);
  bool ReadFileSlice(uint64_t bytes);
  bool OpenArchive();
  bool ReadEntry(const Entry& entry);
  void Close();

  std::filesystem::path file_;
  std::string describe_;
  Limits limits_;
  Stage stage_ = Stage::ReadFile;
  std::string data_;
  uint64_t fileSize_ = 0;
  zip* archive_ = nullptr;
  std::vector<Entry> entries_;
  size_t nextEntry_ = 0;
  uint64_t entryBytesRead_ = 0;
  uint64_t entryBytesTotal_ = 0;
  std::map<std::string, std::string> files_;
  float progress_ = 0;
  std::string error_;
};

}  // namespace engine
