/*
 * Runs two coroutines: LoadTracks fills the clip list file by file, and StartRoutine waits for the
 * first load, then polls for a track that has ended. The buttons work on the clips loaded so far,
 * so they can act before loading is over. playing_ tells a track that ran out from one that was
 * paused.
 */
#include "shell/media/MusicPlayer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/DeviceBridge.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void MusicPlayer::Awake() {
  OnMessage("NextMusic", [this] { NextMusic(); });
  OnMessage("PrevMusic", [this] { PrevMusic(); });
  OnMessage("Play", [this] { Play(); });
  OnMessage("Stop", [this] { Stop(); });
  OnMessage("LoadMusicMa", [this] { LoadMusicMa(); });
  if (Volom) Volom->onValueChanged.AddListener([this](float value) { Volome(value); });
}

void MusicPlayer::Start() { StartCoroutine(StartRoutine()); }

std::string MusicPlayer::GetAndroidInternalFilesDir() {
  const std::filesystem::path folder = engine::DataPaths::MusicFolder();
  std::error_code error;
  // The error_code overload keeps a failed query from throwing; it counts as no folder.
  return std::filesystem::is_directory(folder, error) ? folder.string() : kNoFolder;
}

engine::Routine MusicPlayer::StartRoutine() {
  Path = GetAndroidInternalFilesDir();
  if (Volom) {
    Volom->SetValue(DATA::GetFloat(SavedKeys::kMusicVol));
    // Called directly too, so the source gets the starting volume whether or not SetValue notifies
    // the listener.
    Volome(Volom->value());
  }
  loading_ = StartCoroutine(LoadTracks(false));
  // The condition reads loading_ at each check, so if LoadMusicMa replaces the load meanwhile, the
  // wait carries on with the new one.
  co_await engine::WaitWhile([this] { return loading_.IsRunning(); });
  while (true) {
    co_await engine::WaitSeconds(kAdvanceCheckSeconds);
    // Only a track that played to its end moves on: a paused one waits for Play.
    if (State && playing_ && audioSource && !audioSource->IsPlaying()) NextMusic();
  }
}

void MusicPlayer::LoadMusicMa() {
  // Both loads would append to the same lists, so the old one has to end first.
  if (loading_.IsRunning()) StopCoroutine(loading_);
  loading_ = StartCoroutine(LoadTracks(true));
}

std::vector<std::string> MusicPlayer::ScanFolder() const {
  std::vector<std::string> names;
  std::error_code error;
  if (Path == kNoFolder || !std::filesystem::is_directory(Path, error)) return names;
  // A listing error ends the loop and keeps the names found so far. An error from is_regular_file
  // drops just that entry, because increment resets the code before it is tested.
  for (std::filesystem::directory_iterator it(Path, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (engine::AudioFileTypeFromPath(name) == engine::AudioFileType::Mp3 && it->is_regular_file(error)) {
      names.push_back(name);
    }
  }
  // Listing order is the file system's; players expect the folder's order by name.
  std::sort(names.begin(), names.end());
  // Cut after sorting, so the tracks kept are the first by name: of 12 files with MaxMusic 10, the
  // last two drop out. A negative MaxMusic counts as 0.
  if (names.size() > static_cast<size_t>(std::max(MaxMusic, 0))) names.resize(static_cast<size_t>(std::max(MaxMusic, 0)));
  return names;
}

engine::Routine MusicPlayer::LoadTracks(bool play) {
  // A rescan starts afresh, so a track found twice is not listed twice.
  if (audioSource) audioSource->SetClip(nullptr);
  MusicFullName_.clear();
  audioClip_.clear();
  currentTrack_ = 0;
  // Otherwise the polling loop could take the silence during a rescan for an ended track and start
  // the next one.
  playing_ = false;
  const std::vector<std::string> names = ScanFolder();
  // Set before loading and not lowered for skipped files, so it can exceed the number of clips.
  trackCount_ = static_cast<int>(names.size());
  for (const std::string& name : names) {
    const auto clip = engine::AudioClip::LoadFromPathAsync((std::filesystem::path(Path) / name).string());
    const engine::WaitUntil loaded([clip] { return clip->IsDone(); });
    co_await loaded;
    if (clip->State() != engine::AudioClip::LoadState::Loaded) {
      engine::Log::Warning(engine::Str("Music: skipped ", name, ": ", clip->Error()));
      engine::DeviceBridge::Active().ShowToast("Cannot play " + name, engine::ToastLength::Short);
      continue;
    }
    // Both lists grow together, after the load succeeded, so one index serves for name and clip.
    MusicFullName_.push_back(name);
    audioClip_.push_back(clip);
  }
  if (audioClip_.empty() || !audioSource) co_return;
  audioSource->SetClip(audioClip_.front());
  if (play) PlayTrack(0);
}

// The index isn't checked against the list here; callers pass one already wrapped to it.
void MusicPlayer::PlayTrack(int index) {
  if (!audioSource || audioClip_.empty()) return;
  currentTrack_ = index;
  audioSource->SetClip(audioClip_[static_cast<size_t>(index)]);
  audioSource->Play();
  playing_ = true;
}

// Both wrap at the tracks loaded so far, which may be fewer than trackCount while loading.
void MusicPlayer::NextMusic() {
  if (audioClip_.empty()) return;
  const int count = static_cast<int>(audioClip_.size());
  PlayTrack(currentTrack_ + 1 >= count ? 0 : currentTrack_ + 1);
}

void MusicPlayer::PrevMusic() {
  if (audioClip_.empty()) return;
  const int count = static_cast<int>(audioClip_.size());
  // With four clips loaded, 0 goes back to 3 and 2 goes to 1.
  PlayTrack(currentTrack_ <= 0 || currentTrack_ > count ? count - 1 : currentTrack_ - 1);
}

void MusicPlayer::Play() {
  if (!audioSource || audioClip_.empty()) return;
  audioSource->Play();
  playing_ = true;
}

void MusicPlayer::Stop() {
  if (!audioSource) return;
  audioSource->Pause();
  playing_ = false;
}

void MusicPlayer::Volome(float value) {
  if (audioSource) audioSource->SetVolume(value);
}

}  // namespace game
