/*
 * Turns a zip archive into a map of file names to contents, a bounded amount of work per Step().
 * The stages run in order: the file is read into data_, the archive is opened over that buffer and
 * its whole directory is checked, and then the entries are unpacked into files_. The open archive
 * reads from data_, so the buffer must stay unchanged until Close(). Any failure goes through
 * Fail(), which drops what was read and makes the Failed stage final.
 */
#include "engine/assets/BundleReader.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>
#include <set>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ContentPath.h"
#include "engine/core/EchoText.h"

namespace engine {
namespace {

// Rounds down, so a limit of 1.5 MiB would be told as "1 MiB".
std::string Mib(uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

bool IsDataFile(const std::string& name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  // A dot before the last slash belongs to a folder, so "v1.2/readme" has no extension and is
  // refused.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  const std::string extension = name.substr(dot);
  return extension == ".json" || AssetLoaders::IsKnownExtension(extension);
}

// Starts with the highest byte and shifts it up as lower ones follow: the bytes 34 12 give 0x1234.
// The caller must make sure that `at + bytes` lies within the data.
uint64_t LittleEndian(std::string_view data, size_t at, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(data[at + static_cast<size_t>(i)]);
  return value;
}

// The entry count the archive's end record claims (its zip64 record's where the short
// field is full), or none without an end record. libzip reads and checks every entry of
// the central directory before it tells the count, which for millions takes seconds.
std::optional<uint64_t> ClaimedEntries(std::string_view data) {
  constexpr size_t kEndRecord = 22, kLocator = 20, kZip64Record = 56;
  constexpr size_t kLongestComment = 0xFFFF;
  if (data.size() < kEndRecord) return std::nullopt;
  // The end record is followed only by its comment, at most 65535 bytes long, so it cannot start
  // more than 65557 bytes before the end of the data.
  const size_t lowest = data.size() > kEndRecord + kLongestComment ? data.size() - kEndRecord - kLongestComment : 0;
  // The condition decrements before the body runs, hence the + 1: with 100 bytes of data the first
  // position tried is 78. This form also visits `lowest` itself without the unsigned index
  // wrapping below zero.
  for (size_t at = data.size() - kEndRecord + 1; at-- > lowest;) {
    if (LittleEndian(data, at, 4) != 0x06054b50) continue;
    uint64_t entries = LittleEndian(data, at + 10, 2);
    // The zip64 locator sits directly before the end record and holds the offset of the zip64
    // record at its byte 8. Testing `at` against kLocator first keeps the subtraction from
    // wrapping.
    if (entries == 0xFFFF && at >= kLocator && LittleEndian(data, at - kLocator, 4) == 0x07064b50) {
      const uint64_t record = LittleEndian(data, at - kLocator + 8, 8);
      if (record + kZip64Record <= data.size() && LittleEndian(data, record, 4) == 0x06064b50) {
        entries = LittleEndian(data, record + 32, 8);
      }
    }
    return entries;
  }
  return std::nullopt;
}

}  // namespace

BundleReader::BundleReader(std::string describe, Limits limits) : describe_(std::move(describe)), limits_(limits) {}

BundleReader::BundleReader(std::filesystem::path file, Limits limits)
    : file_(std::move(file)), describe_(file_.string()), limits_(limits) {}

BundleReader BundleReader::FromBytes(std::string bytes, std::string describe, Limits limits) {
  BundleReader reader(std::move(describe), limits);
  // With the bytes already here, the ReadFile stage is skipped and file_ stays empty.
  reader.fileSize_ = bytes.size();
  reader.data_ = std::move(bytes);
  reader.stage_ = Stage::OpenArchive;
  return reader;
}

BundleReader::BundleReader(BundleReader&& other) noexcept
    : file_(std::move(other.file_)),
      describe_(std::move(other.describe_)),
      limits_(other.limits_),
      stage_(other.stage_),
      data_(std::move(other.data_)),
      fileSize_(other.fileSize_),
      archive_(other.archive_),
      entries_(std::move(other.entries_)),
      nextEntry_(other.nextEntry_),
      entryBytesRead_(other.entryBytesRead_),
      entryBytesTotal_(other.entryBytesTotal_),
      files_(std::move(other.files_)),
      progress_(other.progress_),
      error_(std::move(other.error_)) {
  // Only one of the two readers may discard the archive, so the moved-from one forgets it.
  other.archive_ = nullptr;
}

BundleReader::~BundleReader() { Close(); }

void BundleReader::Close() {
  // Discarding frees the archive without trying to write anything back. The null test lets Fail(),
  // Step() and the destructor each call this regardless of what was closed before.
  if (archive_ != nullptr) zip_discard(archive_);
  archive_ = nullptr;
}

BundleReader::Result BundleReader::Fail(std::string what) {
  // The archive goes before data_, which it reads from.
  Close();
  data_.clear();
  files_.clear();
  stage_ = Stage::Failed;
  error_ = describe_ + ": " + what;
  return Result::Failed;
}

bool BundleReader::ReadFileSlice(uint64_t bytes) {
  std::error_code ec;
  // An empty buffer marks the first slice. The size is held against the limit before the reserve
  // below, so an oversized file costs no memory.
  if (data_.empty()) {
    if (!std::filesystem::is_regular_file(file_, ec)) {
      Fail("no map bundle there");
      return false;
    }
    fileSize_ = std::filesystem::file_size(file_, ec);
    if (ec) {
      Fail("cannot be read");
      return false;
    }
    if (fileSize_ > limits_.fileBytes) {
      Fail("larger than " + Mib(limits_.fileBytes));
      return false;
    }
    data_.reserve(fileSize_);
  }
  std::ifstream in(file_, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(data_.size()));
  // The last slice is cut to what is left: with 8 of 10 bytes read and 4 asked for, `want` is 2.
  // Run() relies on this when it passes UINT64_MAX.
  const uint64_t want = std::min<uint64_t>(bytes, fileSize_ - data_.size());
  const size_t before = data_.size();
  data_.resize(before + want);
  in.read(data_.data() + before, static_cast<std::streamsize>(want));
  // A file that has shrunk since its size was taken fails here; one that has grown is read up to
  // the old size.
  if (!in || static_cast<uint64_t>(in.gcount()) != want) {
    Fail("cannot be read");
    return false;
  }
  // An empty file gets here at once, as 0 == 0, and is then refused by OpenArchive().
  if (data_.size() == fileSize_) stage_ = Stage::OpenArchive;
  // Reading the file fills the first half of the progress: 64 of 256 MiB gives 0.125.
  progress_ = fileSize_ > 0 ? 0.5f * static_cast<float>(data_.size()) / static_cast<float>(fileSize_) : 0.5f;
  return true;
}

bool BundleReader::OpenArchive() {
  if (data_.empty()) {
    Fail("empty file, not a map bundle");
    return false;
  }
  if (const auto claimed = ClaimedEntries(data_); claimed && *claimed > limits_.entries) {
    Fail("more than " + std::to_string(limits_.entries) + " entries");
    return false;
  }
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer, which stays owned by data_.
  zip_source_t* source = zip_source_buffer_create(data_.data(), data_.size(), 0, &error);
  if (source == nullptr) {
    zip_error_fini(&error);
    Fail("cannot be read");
    return false;
  }
  archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive_ == nullptr) {
    // libzip takes over the source only when opening succeeds, so after a failure it must be freed
    // here.
    zip_source_free(source);
    const std::string what = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail("not a readable zip archive (" + what + ")");
    return false;
  }
  zip_error_fini(&error);

  const zip_int64_t count = zip_get_num_entries(archive_, 0);
  // Checked again on libzip's own count, since the earlier figure is just what the end record
  // claims.
  if (count < 0 || static_cast<uint64_t>(count) > limits_.entries) {
    Fail("more than " + std::to_string(limits_.entries) + " entries");
    return false;
  }
  uint64_t total = 0;
  std::set<std::string> seen;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // libzip marks in `valid` which fields it filled in; without a name and a size the checks
    // below would have nothing to go by.
    if (zip_stat_index(archive_, i, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
      Fail("entry " + std::to_string(i) + " cannot be read");
      return false;
    }
    std::string name = stat.name;
    if (!name.empty() && name.back() == '/') {
      // The slash is taken off so that the folder's name is checked as a plain path. Folders then
      // add nothing to entries_ or the total.
      name.pop_back();
      if (!ContentPath::IsSafe(name)) {
        Fail("entry \"" + EchoText::Of(stat.name) + "\" reaches outside the bundle");
        return false;
      }
      continue;  // a folder
    }
    if (!ContentPath::IsSafe(name)) {
      Fail("entry \"" + EchoText::Of(name) + "\" reaches outside the bundle");
      return false;
    }
    if (!IsDataFile(name)) {
      Fail("entry \"" + EchoText::Of(name) + "\" is not a data file");
      return false;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
      Fail("entry \"" + EchoText::Of(name) + "\" is encrypted");
      return false;
    }
    // Each size is checked alone before it is added. With the default limits the sum therefore
    // passes 512 MiB by at most 64 MiB before it is refused.
    if (stat.size > limits_.entryBytes) {
      Fail("entry \"" + EchoText::Of(name) + "\" is larger than " + Mib(limits_.entryBytes));
      return false;
    }
    total += stat.size;
    if (total > limits_.totalBytes) {
      Fail("more than " + Mib(limits_.totalBytes) + " of files");
      return false;
    }
    // files_ is filled with emplace, which keeps the first of two equal names, so a duplicate
    // would otherwise be lost silently.
    if (!seen.insert(name).second) {
      Fail("entry \"" + EchoText::Of(name) + "\" appears twice");
      return false;
    }
    entries_.push_back(Entry{i, std::move(name), stat.size});
  }
  entryBytesTotal_ = total;
  stage_ = Stage::ReadEntries;
  return true;
}

bool BundleReader::ReadEntry(const Entry& entry) {
  zip_file_t* file = zip_fopen_index(archive_, entry.index, 0);
  if (file == nullptr) {
    // The message copies libzip's text before Fail() discards the archive it belongs to.
    Fail("entry \"" + EchoText::Of(entry.name) + "\" cannot be opened (" + zip_strerror(archive_) + ")");
    return false;
  }
  // The size was held against entryBytes in OpenArchive(), so this allocation is bounded.
  std::string content(entry.size, '\0');
  uint64_t got = 0;
  // zip_fread may deliver less than asked for. An early end or an error leaves `got` short, which
  // is reported below.
  while (got < entry.size) {
    const zip_int64_t n = zip_fread(file, content.data() + got, entry.size - got);
    if (n <= 0) break;
    got += static_cast<uint64_t>(n);
  }
  // One more read must find the end; libzip checks the CRC there.
  char extra = 0;
  const zip_int64_t tail = got == entry.size ? zip_fread(file, &extra, 1) : -1;
  // Copied now, because zip_fclose frees the handle that holds the text.
  const std::string why = zip_file_strerror(file);
  const int closed = zip_fclose(file);
  if (got != entry.size || tail != 0 || closed != 0) {
    Fail("entry \"" + EchoText::Of(entry.name) + "\" is damaged or truncated (" + why + ")");
    return false;
  }
  files_.emplace(entry.name, std::move(content));
  entryBytesRead_ += entry.size;
  return true;
}

BundleReader::Result BundleReader::Step(uint64_t bytes) {
  if (stage_ == Stage::Failed) return Result::Failed;
  if (stage_ == Stage::Done) return Result::Done;
  if (stage_ == Stage::ReadFile) {
    if (!ReadFileSlice(bytes)) return Result::Failed;
    return Result::Running;
  }
  if (stage_ == Stage::OpenArchive) {
    if (!OpenArchive()) return Result::Failed;
    progress_ = 0.5f;
    return Result::Running;
  }
  uint64_t spent = 0;
  // Entries are read whole, so a step can go past `bytes`: with 1000 allowed and entries of 900
  // and 5000 bytes, both are read in this call.
  while (nextEntry_ < entries_.size() && spent < bytes) {
    const Entry& entry = entries_[nextEntry_++];
    if (!ReadEntry(entry)) return Result::Failed;
    // An empty entry counts as one byte, so that a long row of them still uses up the step.
    spent += std::max<uint64_t>(entry.size, 1);
  }
  // Entries fill the second half; when they hold no data at all, the 1.f avoids dividing by zero.
  progress_ = 0.5f + 0.5f * (entryBytesTotal_ > 0 ? static_cast<float>(entryBytesRead_) / static_cast<float>(entryBytesTotal_)
                                                  : 1.f);
  if (nextEntry_ < entries_.size()) return Result::Running;
  Close();
  data_.clear();
  // clear() alone keeps the capacity, which can be as large as the whole archive.
  data_.shrink_to_fit();
  stage_ = Stage::Done;
  progress_ = 1.f;
  return Result::Done;
}

// Without a byte limit each stage finishes in one step, so a file takes three calls and an archive
// already in memory two.
BundleReader::Result BundleReader::Run() {
  Result result = Result::Running;
  while (result == Result::Running) result = Step(UINT64_MAX);
  return result;
}

}  // namespace engine
