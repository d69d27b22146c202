#pragma once
// Plays the player's own MP3 files from the music folder: it loads up to MaxMusic tracks,
// one after the other, as clips that stream while they play, and offers previous, next,
// play, pause and a volume slider. With State set it moves on to the next track when the
// one playing has ended; a paused track stays paused. A file that cannot be read is skipped
// with a message; no folder, or an empty one, gives no tracks, and the buttons do nothing.
//
// Scene data:
//   MaxMusic     the most tracks loaded
//   State        auto-advance on
//   Volom        Slider 0..1 for the volume; starts at "MusicVol", which it does not save
//   audioSource  the 2-D AudioSource that plays
// Messages (for buttons bound in data): "NextMusic", "PrevMusic", "Play", "Stop", "LoadMusicMa".
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace game {

class MusicPlayer final : public engine::Component {
  ENGINE_COMPONENT(MusicPlayer)

 public:
  static constexpr const char* kNoFolder = "NULL";
  static constexpr float kAdvanceCheckSeconds = 3.f;  // s between checks for an ended track

  std::string Path = "/mnt/sdcard/Music";  // replaced when the player starts
  int MaxMusic = 10;
  bool State = false;
  engine::Ref<engine::Slider> Volom;
  engine::Ref<engine::AudioSource> audioSource;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Path);
    FIELD(v, MaxMusic);
    FIELD(v, State);
    FIELD(v, Volom);
    FIELD(v, audioSource);
  }

  void NextMusic();
  void PrevMusic();
  void Play();
  void Stop();
  void Volome(float value);
  // Scans Path again and loads its tracks afresh, then plays the first.
  void LoadMusicMa();

  // The user's music folder when it exists, else "NULL".
  static std::string GetAndroidInternalFilesDir();

  // The file names of the tracks loaded, in play order.
  const std::vector<std::string>& MusicFullName() const { return MusicFullName_; }
  // How many tracks the last scan found to load (at most MaxMusic).
  int trackCount() const { return trackCount_; }
  int currentTrack() const { return currentTrack_; }
  bool IsLoading() const { return loading_.IsRunning(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartRoutine();
  // Loads the tracks of Path one by one, replacing what was loaded; `play` plays the first.
  engine::Routine LoadTracks(bool play);
  void PlayTrack(int index);
  // The MP3 files of Path, by name, at most MaxMusic.
  std::vector<std::string> ScanFolder() const;

  std::vector<std::string> MusicFullName_;
  std::vector<engine::AssetRef<engine::AudioClip>> audioClip_;
  int trackCount_ = 0;
  int currentTrack_ = 0;
  // A track was started and not paused since: its end moves on to the next.
  bool playing_ = false;
  engine::RoutineHandle loading_;
};

}  // namespace game
