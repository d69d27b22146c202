#pragma once
// The driving HUD's horn button: each press plays the horn chosen in the garage for the
// selected car from its start; the clip plays out after the release. A choice with no
// clip (an edited save) stays silent.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Horn final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_COMPONENT(Horn)

 public:
  std::vector<engine::AssetRef<engine::AudioClip>> Horns;
  int hornIndex = 0;

  void Fields(engine::FieldVisitor& v) override;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData&) override {}
  void PlauHorn() {}

 protected:
  void Start() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace game
