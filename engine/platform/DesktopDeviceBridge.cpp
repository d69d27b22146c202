/*
 * Serves the device requests on a desktop system. A toast is kept as state that the caller ages
 * with AdvanceToast until it expires. Pictures pass a signature check, get a cleaned-up name and
 * go into a new file, never over an existing one. Store links are checked and handed to a separate
 * opener process. A quit request is remembered here and passed on to the runtime if there is one.
 */
#include "engine/platform/DesktopDeviceBridge.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataPaths.h"

// POSIX leaves it to the program to declare this. It is passed on so the opener inherits the
// environment.
extern char** environ;

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kMaxNameAttempts = 1000;

bool IsPng(std::span<const uint8_t> bytes) {
  // The size is compared first so that std::equal cannot read past the end. A bare signature with
  // nothing after it is refused, and the rest of the image is not examined.
  return bytes.size() > kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// A title becomes a file name: anything but letters, digits, '-', '_' and '.' turns into
// '_', and leading dots go, so no title can leave the folder or hide the file.
std::string FileStem(std::string_view title) {
  std::string stem;
  // Works byte by byte, so a letter that takes two bytes in UTF-8 becomes "__".
  for (const char c : title) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.';
    stem += plain ? c : '_';
  }
  // For a stem of dots alone the search returns npos, which erases everything and leads to
  // "picture" below. "..a/b" ends up as "a_b".
  stem.erase(0, stem.find_first_not_of('.'));
  // Leaves room for the number and extension within common file name limits. The stem is pure
  // ASCII by now, so the cut cannot split a character.
  if (stem.size() > 100) stem.resize(100);
  return stem.empty() ? "picture" : stem;
}

// Writes into a name nobody has taken yet ("x.png", "x-2.png", ...): pictures with equal
// titles are all kept, as a gallery keeps them.
std::optional<std::filesystem::path> WriteNewFile(const std::filesystem::path& folder, const std::string& stem,
                                                  std::span<const uint8_t> bytes) {
  for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
    const std::string name = attempt == 1 ? stem + ".png" : stem + "-" + std::to_string(attempt) + ".png";
    const std::filesystem::path path = folder / name;
    // The 'x' mode fails if the file exists, so testing and taking the name are one step, and two
    // programs cannot both claim it.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (file == nullptr) {
      // Only a taken name is worth another try. Other errors, such as a missing permission, would
      // hit each further name as well.
      if (errno == EEXIST) continue;
      Log::Error(Str("Picture ", path.string(), " cannot be created: ", std::generic_category().message(errno)));
      return std::nullopt;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered data may reach the disk only at fclose, so its result counts too. It is a separate
    // statement so that the file is closed even after a short write.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return path;
    Log::Error(Str("Picture ", path.string(), " could not be written"));
    std::error_code ignored;
    // Removes the partial file, which is certain to be ours because the open above created it.
    std::filesystem::remove(path, ignored);
    return std::nullopt;
  }
  Log::Error(Str("Picture ", stem, ": no free file name in ", folder.string()));
  return std::nullopt;
}

}  // namespace

DesktopDeviceBridge::DesktopDeviceBridge() : DesktopDeviceBridge(Settings{}) {}

DesktopDeviceBridge::DesktopDeviceBridge(Settings settings) : settings_(std::move(settings)) {}

void DesktopDeviceBridge::ShowToast(std::string_view text, ToastLength length) {
  const float seconds = length == ToastLength::Long ? kLongToastSeconds : kShortToastSeconds;
  // Replaces a toast that is still up; there is no queue.
  toast_ = Toast{std::string(text), length, seconds, seconds};
  Log::Info(Str("Toast: ", text));
  // Called after toast_ is set, so a listener that asks for CurrentToast sees the new one.
  if (toastListener_) toastListener_(*toast_);
}

void DesktopDeviceBridge::AdvanceToast(float seconds) {
  if (!toast_) return;
  // A short toast starts at 2 s, and a step of 0.5 s leaves 1.5. It is gone once the value reaches
  // zero or less.
  toast_->remainingSeconds -= seconds;
  if (toast_->remainingSeconds <= 0) toast_.reset();
}

std::optional<std::filesystem::path> DesktopDeviceBridge::SavePictureToGallery(std::span<const uint8_t> png,
                                                                               std::string_view title) {
  // Checked before the folder is made, so refused data leaves no empty folder behind.
  if (!IsPng(png)) {
    Log::Error("Picture not saved: the data is not a PNG image");
    return std::nullopt;
  }
  const std::filesystem::path folder =
      settings_.picturesFolder.empty() ? DataPaths::PicturesFolder() / kPicturesSubfolder : settings_.picturesFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Error(Str("Pictures folder ", folder.string(), " cannot be created: ", error.message()));
    return std::nullopt;
  }
  auto saved = WriteNewFile(folder, FileStem(title), png);
  if (saved) Log::Info(Str("Picture saved to ", saved->string()));
  return saved;
}

std::optional<std::filesystem::path> DesktopDeviceBridge::SavePictureFileToGallery(
    const std::filesystem::path& pngFile, std::string_view title) {
  std::ifstream in(pngFile, std::ios::binary);
  if (!in) {
    Log::Error(Str("Picture not saved: ", pngFile.string(), " cannot be read"));
    return std::nullopt;
  }
  // Stream buffer iterators deliver the raw bytes, without skipping whitespace as formatted input
  // would.
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    Log::Error(Str("Picture not saved: reading ", pngFile.string(), " failed"));
    return std::nullopt;
  }
  // The file name comes from the title, not from the name of the source file.
  return SavePictureToGallery(bytes, title);
}

void DesktopDeviceBridge::RequestPermission(std::string_view permission, std::function<void(bool granted)> onResult) {
  Log::Info(Str("Permission granted: ", permission));
  // The callback runs before this method returns, so the caller must have its state ready
  // beforehand.
  if (onResult) onResult(true);
}

bool DesktopDeviceBridge::IsAcceptedStoreUrl(std::string_view url) {
  if (url.size() > kMaxUrlLength) return false;
  std::string lower(url.substr(0, std::min<size_t>(url.size(), 9)));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t schemeLength = 0;
  for (const std::string_view scheme : {"http://", "https://", "market://"}) {
    if (lower.starts_with(scheme)) schemeLength = scheme.size();
  }
  // A scheme with nothing after it is refused as well.
  if (schemeLength == 0 || url.size() == schemeLength) return false;
  // Refuses spaces, control characters and bytes outside ASCII, whether char is signed or not.
  return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

bool DesktopDeviceBridge::OpenStorePage(std::string_view url) {
  if (!IsAcceptedStoreUrl(url)) {
    Log::Warning("Store page not opened: the URL is not an accepted http, https or market link");
    return false;
  }
  std::string program = settings_.urlOpener;
  // argv needs writable, null-terminated strings, which a string_view does not promise, so the URL
  // is copied.
  std::string argument(url);
  std::array<char*, 3> argv = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The URL is passed as a single argument with no shell in between, so characters such as '&'
  // keep no special meaning. posix_spawnp returns the error number itself and does not report
  // through errno.
  const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (failure != 0) {
    Log::Error(Str("Store page not opened: ", program, " cannot be started: ", std::generic_category().message(failure)));
    return false;
  }
  Log::Info(Str("Opening store page ", url));
  // Reaped off the main thread so the opener never lingers as a zombie, however long it runs.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  // True means that the opener was started, not that a page was shown.
  return true;
}

void DesktopDeviceBridge::RequestQuit() {
  // Set first and regardless of a runtime, so QuitRequested answers true either way. Nothing in
  // this class clears it again.
  quitRequested_ = true;
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->RequestQuit();
}

}  // namespace engine
