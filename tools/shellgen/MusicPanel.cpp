/*
 * Lays out the music player's interface under a given root node and wires it up. The root itself
 * carries the canvas, the audio source and the MusicPlayer component, while the panel below it
 * holds the title, five buttons and the volume slider. Buttons call the player's methods by name,
 * and the player refers to its slider and audio source by path.
 */
#include "tools/shellgen/MusicPanel.h"

#include <array>
#include <utility>

#include "tools/scenekit/Components.h"
#include "tools/shellgen/UiNodes.h"

namespace shellgen {

// The root must have its final name and place in the tree beforehand, because the references store
// paths. Assigning a component's fields here replaces whatever it held.
void BuildMusicPanel(SceneNode& root) {
  constexpr int kMaxTracks = 50;
  root.OnLayer(kUiLayer);
  // Under the garage's own canvas, so its dialogs and lists cover the player.
  root.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", -1}};
  root.Component("CanvasScaler") = {
      {"uiScaleMode", 1}, {"referenceResolution", Xy(1280, 720)}, {"matchWidthOrHeight", 0.5f}};
  root.Component("RectTransform");
  root.Component("AudioSource") = {{"playOnAwake", false}, {"loop", false}, {"spatialBlend", 0.f}};

  // Bottom left, above the garage's row of car buttons.
  SceneNode& panel = Element(root, "MusicPanel", Xy(0, 0), Xy(380, 132), Xy(214, 240));
  panel.Component("Image") = {{"color", scenekit::ToJson({0.07f, 0.08f, 0.11f, 0.85f})}};
  Label(panel, "Title", "MUSIC", 20, kDimTextColor, Xy(340, 28), Xy(0, 46), 3);
  const std::array<std::pair<const char*, const char*>, 5> buttons = {{{"Prev", "PrevMusic"},
                                                                       {"Play", "Play"},
                                                                       {"Pause", "Stop"},
                                                                       {"Next", "NextMusic"},
                                                                       {"Reload", "LoadMusicMa"}}};
  // Matched to `buttons` by index, so both arrays must keep the same order.
  const std::array<const char*, 5> texts = {"<<", "PLAY", "PAUSE", ">>", "SCAN"};
  for (size_t i = 0; i < buttons.size(); ++i) {
    SceneNode& button = TextButton(panel, buttons[i].first, texts[i], Xy(64, 44),
                                   Xy(-140 + 70 * static_cast<float>(i), 4), kAccentColor, kDarkText, 17);
    button.Component("Button")["onClick"] = Click(root, buttons[i].second);
  }
  SceneNode& volume = SliderNode(panel, "Volume", Xy(340, 30), Xy(0, -42), 0, 1, 0.5f);
  // Comes after the slider, whose node it refers to. `audioSource` names the root because the
  // AudioSource was added there.
  root.Component("MusicPlayer") = {{"MaxMusic", kMaxTracks},
                                   {"State", true},
                                   {"Volom", scenekit::ObjectRef(volume)},
                                   {"audioSource", scenekit::ObjectRef(root)}};
}

}  // namespace shellgen
