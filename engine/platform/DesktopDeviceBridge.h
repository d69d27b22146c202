#pragma once
// The device bridge off Android: toasts are logged and drawn by the engine, pictures go
// to the game's folder in the user's pictures folder, permissions are granted, store pages open through
// xdg-open without a shell.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/DeviceBridge.h"

namespace engine {

class DesktopDeviceBridge : public DeviceBridge {
 public:
  static constexpr std::string_view kDeviceIdentifier = "ABC123ABC";
  static constexpr size_t kMaxUrlLength = 2048;
  // The game's own folder inside the user's pictures folder.
  static constexpr std::string_view kPicturesSubfolder = "Open Road";

  struct Settings {
    std::string appVersion = "1.0";
    // Empty: DataPaths::PicturesFolder() / kPicturesSubfolder at the time of each save.
    std::filesystem::path picturesFolder;
    // Run with the URL as its only argument; looked up in PATH.
    std::string urlOpener = "xdg-open";
  };

  DesktopDeviceBridge();
  explicit DesktopDeviceBridge(Settings settings);

  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  std::string AppVersion() const override { return settings_.appVersion; }
  std::string DeviceIdentifier() const override { return std::string(kDeviceIdentifier); }

  void ShowToast(std::string_view text, ToastLength length) override;
  std::optional<Toast> CurrentToast() const override { return toast_; }
  void AdvanceToast(float seconds) override;
  void SetToastListener(std::function<void(const Toast&)> listener) override { toastListener_ = std::move(listener); }

  std::optional<std::filesystem::path> SavePictureToGallery(std::span<const uint8_t> png,
                                                            std::string_view title) override;
  std::optional<std::filesystem::path> SavePictureFileToGallery(const std::filesystem::path& pngFile,
                                                                std::string_view title) override;

  void RequestPermission(std::string_view permission, std::function<void(bool granted)> onResult) override;

  bool OpenStorePage(std::string_view url) override;
  // http://, https:// or market:// (any case) followed by visible ASCII only.
  static bool IsAcceptedStoreUrl(std::string_view url);

  // Also asks the running engine to quit, so the frame loop ends and quit handlers run.
  void RequestQuit() override;
  bool QuitRequested() const override { return quitRequested_; }

 private:
  Settings settings_;
  std::optional<Toast> toast_;
  std::function<void(const Toast&)> toastListener_;
  bool quitRequested_ = false;
};

}  // namespace engine
