// The garage's music player on a music folder of its own: MP3 files made here with
// libsndfile, played through the player's buttons on the silent device's clock.
#include <sndfile.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "shell/media/MusicPlayer.h"
#include "tests/shell/GarageTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Each test gets a music folder below its own data folder, named by XDG_MUSIC_DIR. The folder
// itself is created only by WriteTrack or WriteFile, so a test that calls neither runs without
// one.
class MusicPlayerTest : public GarageTest {
 protected:
  static constexpr const char* kPanel = "MusicPlayer/MusicPanel/";

  // The variable is set before the garage starts, so the player finds this folder when it first
  // looks. The optional keeps apart a variable that was unset and one that was empty.
  MusicPlayerTest() {
    const char* saved = getenv("XDG_MUSIC_DIR");
    if (saved != nullptr) savedMusicDir_ = saved;
    music_ = dataDir() / "Music";
    setenv("XDG_MUSIC_DIR", music_.c_str(), 1);
  }
  // The environment belongs to the whole process, so the old value is put back for the tests that
  // follow.
  ~MusicPlayerTest() override {
    if (savedMusicDir_) setenv("XDG_MUSIC_DIR", savedMusicDir_->c_str(), 1);
    else unsetenv("XDG_MUSIC_DIR");
  }

  // One second of a tone as MP3.
  void WriteTrack(const std::string& name) {
    fs::create_directories(music_);
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = 22050;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open((music_ / name).c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // 22050 samples at 22050 Hz make the one second that the timing checks count on.
    std::vector<short> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i) {
      // A step of 0.06 radians a sample gives about 210 Hz, and 8000 is roughly a quarter of the
      // 16-bit range.
      samples[i] = static_cast<short>(8000 * std::sin(0.06 * static_cast<double>(i)));
    }
    // The count is in frames, which equals the number of samples only because the file has one
    // channel.
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    fs::create_directories(music_);
    std::ofstream(music_ / name, std::ios::binary) << bytes;
  }

  // The garage with its player done loading; the toasts of the loading are kept.
  MusicPlayer* OpenPlayer() {
    StartIn("Garage");
    auto* player = Find<MusicPlayer>();
    // Loading gets at most 600 frames; a player that is still busy is returned as it is, and a
    // missing one as null, which the tests check first.
    for (int i = 0; player != nullptr && i < 600 && player->IsLoading(); ++i) ui.Frame();
    return player;
  }
  // This hides the Press of GarageTest, which taps below the settings window.
  bool Press(const std::string& button) { return ui.Tap(kPanel + button); }
  // The name of the file in the source, without its extension.
  static std::string Playing(const MusicPlayer& player) {
    const auto& clip = player.audioSource->clip();
    return clip ? clip->Name() : "";
  }
  void Seconds(float seconds) { runtime().RunSeconds(seconds, 1.f / 50.f); }

  fs::path music_;

 private:
  std::optional<std::string> savedMusicDir_;
};

TEST_F(MusicPlayerTest, PlaysTheFolderInOrderAndSkipsABrokenFile) {
  // The tracks are written in reverse, so the expected order has to come from sorting, not from
  // the order of creation.
  WriteTrack("b_second.mp3");
  WriteTrack("a_first.mp3");
  // By name this file falls between the two tracks, so skipping it must not break the step from
  // one to the next.
  WriteFile("a_noise.mp3", std::string(3000, '\x5a'));
  WriteFile("notes.txt", "not music");
  MusicPlayer* player = OpenPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Path, music_.string());
  EXPECT_EQ(player->MusicFullName(), (std::vector<std::string>{"a_first.mp3", "b_second.mp3"}));
  EXPECT_TRUE(Logged("a_noise.mp3"));
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Cannot play a_noise.mp3"), toasts.end());
  EXPECT_FALSE(player->audioSource->IsPlaying()) << "the first track waits for Play";

  ASSERT_TRUE(Press("Play"));
  EXPECT_EQ(Playing(*player), "a_first");
  EXPECT_TRUE(player->audioSource->IsPlaying());
  // Each track lasts 1 s; the player looks for an ended track every 3 s.
  Seconds(3.5f);
  // The first track is over after 1 s but is replaced only when the player next looks, so the run
  // is longer than the 3 s between looks.
  EXPECT_EQ(Playing(*player), "b_second");
  Seconds(3.f);
  EXPECT_EQ(Playing(*player), "a_first") << "after the last track comes the first";
}

TEST_F(MusicPlayerTest, NextAndPreviousWrapAndPauseHolds) {
  for (const char* name : {"1.mp3", "2.mp3", "3.mp3"}) WriteTrack(name);
  MusicPlayer* player = OpenPlayer();
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(player->MusicFullName().size(), 3u);
  // With three tracks, one step back from index 0 must give 2 rather than -1, and the step forward
  // from 2 gives 0.
  ASSERT_TRUE(Press("Prev"));
  EXPECT_EQ(player->currentTrack(), 2) << "previous from the first is the last";
  ASSERT_TRUE(Press("Next"));
  EXPECT_EQ(player->currentTrack(), 0) << "next from the last is the first";
  // After 0.4 s the pause falls in the middle of the one-second track.
  Seconds(0.4f);
  ASSERT_TRUE(Press("Pause"));
  const float pausedAt = player->audioSource->time();
  // Seven seconds cover at least two looks for an ended track, so the player has to tell a pause
  // from an end.
  Seconds(7.f);
  EXPECT_EQ(player->currentTrack(), 0) << "a paused track is not replaced";
  ASSERT_TRUE(Press("Play"));
  EXPECT_TRUE(player->audioSource->IsPlaying());
  EXPECT_NEAR(player->audioSource->time(), pausedAt, 0.05f) << "it resumes where it paused";
}

TEST_F(MusicPlayerTest, VolumeStartsAtTheSavedMusicVolumeAndFollowsTheSlider) {
  WriteTrack("song.mp3");
  MusicPlayer* player = OpenPlayer();
  ASSERT_NE(player, nullptr);
  // 0.5 is the MusicVol default that the first start writes.
  EXPECT_FLOAT_EQ(player->audioSource->volume(), 0.5f);
  ASSERT_TRUE(ui.DragSlider(std::string(kPanel) + "Volume", 0.8f));
  EXPECT_NEAR(player->audioSource->volume(), 0.8f, 0.02f);
}

TEST_F(MusicPlayerTest, RescanReplacesTheTracksAndPlaysTheFirst) {
  WriteTrack("a.mp3");
  MusicPlayer* player = OpenPlayer();
  ASSERT_NE(player, nullptr);
  // The file arrives after the first scan, so a list of two shows that Reload read the folder
  // again.
  WriteTrack("b.mp3");
  ASSERT_TRUE(Press("Reload"));
  for (int i = 0; i < 600 && player->IsLoading(); ++i) ui.Frame();
  EXPECT_EQ(player->MusicFullName(), (std::vector<std::string>{"a.mp3", "b.mp3"}));
  // A rescan plays at once, whereas the first load waits for Play.
  EXPECT_EQ(Playing(*player), "a");
  EXPECT_TRUE(player->audioSource->IsPlaying());
}

TEST_F(MusicPlayerTest, NoFolderGivesNoTracksAndCreatesNothing) {
  MusicPlayer* player = OpenPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Path, MusicPlayer::kNoFolder);
  EXPECT_TRUE(player->MusicFullName().empty());
  // With an empty list there is no track to wrap to, and each button must still be pressed without
  // starting anything.
  for (const char* button : {"Play", "Next", "Prev", "Pause"}) ASSERT_TRUE(Press(button)) << button;
  EXPECT_FALSE(player->audioSource->IsPlaying());
  EXPECT_FALSE(fs::exists(music_));
  EXPECT_FALSE(fs::exists(MusicPlayer::kNoFolder));
}

}  // namespace
}  // namespace game
