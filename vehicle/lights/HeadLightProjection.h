#pragma once
// What the car sends its looks as the message "HeadLightProjector": whether the two
// head-light projectors show, how far they reach and their width to height.
namespace game {

struct HeadLightProjection {
  static constexpr const char* kMessage = "HeadLightProjector";
  bool on = false;
  float farClip = 20.f;  // m
  float aspect = 2.f;    // width / height
};

}  // namespace game
