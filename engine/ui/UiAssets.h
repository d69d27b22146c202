#pragma once
// The UI module's kind of data: sprites by name, from PNG pictures in sprites/
// (<Name>.png), each the whole picture with its pivot at the centre. Called once, before
// data is loaded.
namespace engine {

class UiAssets {
 public:
  static void Register();
};

}  // namespace engine
