#pragma once
// The device services the game asks of the operating system: toasts, the photo gallery,
// a device identifier, run-time permissions, store pages and quitting. The desktop
// bridge serves them here; an Android bridge can replace it behind the same interface.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Desktop, Android };

enum class ToastLength { Short, Long };

struct Toast {
  std::string text;
  ToastLength length = ToastLength::Short;
  float durationSeconds = 0;  // s, how long it stays up in all
  float remainingSeconds = 0;  // s
};

class DeviceBridge {
 public:
  // The lengths the Android system uses for its short and long toasts.
  static constexpr float kShortToastSeconds = 2.0f;
  static constexpr float kLongToastSeconds = 3.5f;

  virtual ~DeviceBridge() = default;

  virtual PlatformKind Kind() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual std::string DeviceIdentifier() const = 0;

  virtual void ShowToast(std::string_view text, ToastLength length) = 0;
  // The toast the engine must draw itself; none while no toast is up, and always none
  // where the system draws toasts.
  virtual std::optional<Toast> CurrentToast() const = 0;
  // Ages the current toast by real (unscaled) time; the toast drawer calls it each frame.
  virtual void AdvanceToast(float seconds) = 0;
  // Called for every toast the engine must draw, as it is shown. One listener; none clears it.
  virtual void SetToastListener(std::function<void(const Toast&)> listener) = 0;

  // Adds a PNG picture to the user's gallery. Returns where it was saved, or none when the
  // bytes are not a PNG or it could not be written.
  virtual std::optional<std::filesystem::path> SavePictureToGallery(std::span<const uint8_t> png,
                                                                    std::string_view title) = 0;
  virtual std::optional<std::filesystem::path> SavePictureFileToGallery(const std::filesystem::path& pngFile,
                                                                        std::string_view title) = 0;

  // `onResult` is called with the answer, perhaps later (on Android after the dialog).
  virtual void RequestPermission(std::string_view permission, std::function<void(bool granted)> onResult) = 0;

  // Opens an http, https or market URL in the store or browser. False when the URL is
  // refused or nothing could be launched.
  virtual bool OpenStorePage(std::string_view url) = 0;

  // The frame loop ends once this is set.
  virtual void RequestQuit() = 0;
  virtual bool QuitRequested() const = 0;

  // The bridge the game talks to in the current runtime: a desktop bridge unless one was
  // installed; each runtime starts with a fresh one.
  static DeviceBridge& Active();
  // Installs `bridge` (tests use their own); none puts back a fresh desktop bridge.
  static void SetActive(std::shared_ptr<DeviceBridge> bridge);
};

}  // namespace engine
