#pragma once
// Screen size as the game sees it: the window's drawable size when a window is open,
// otherwise a configured size that headless runs keep (1280 x 720 unless set).
namespace engine {

class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static bool FullScreen() { return fullScreen_; }
  // Resizes the window when there is one; headless runs just keep the values.
  // Sizes below 1 px are raised to 1.
  static void SetResolution(int width, int height, bool fullScreen);

 private:
  friend class Window;
  static void Update(int width, int height, bool fullScreen);
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline bool fullScreen_ = false;
};

}  // namespace engine
