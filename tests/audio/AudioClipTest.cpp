// Decoding clips from files: every format, broken files, and loading by device path.
#include <fstream>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Routine.h"
#include "tests/audio/AudioTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Runs routines the way game components do.
class RoutineHost final : public engine::Component {
  ENGINE_COMPONENT(RoutineHost)
};

// Each case writes a tone with libsndfile and decodes it again, so channels, rate and length are
// checked against what was written. The upper-case ".MP3" also goes through the choice of decoder
// by extension.
TEST_F(AudioTest, DecodesEachFormatWithItsShape) {
  struct Case {
    const char* name;
    int format;
    int channels;
    int rate;
    int frames;
    bool exactLength;  // lossy codecs may pad to whole frames
  };
  const Case cases[] = {
      {"mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 11025, true},
      {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 44100, 4410, true},
      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, 800, true},
      {"mono.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 22050, true},
      {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, 44100, true},
      {"song.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, 44100, false},
      {"voice.MP3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1, 22050, 22050, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = WriteSoundFile(c.name, c.format, c.channels, c.rate, c.frames);
    const auto clip = AudioClip::LoadFromFile(path.string());
    ASSERT_EQ(clip->State(), AudioClip::LoadState::Loaded) << clip->Error();
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.rate);
    const float seconds = static_cast<float>(c.frames) / static_cast<float>(c.rate);
    // Exact formats must match to 0.1 ms. The MP3 cases may be off by 0.1 s, which is 4410 frames
    // at 44100 Hz.
    EXPECT_NEAR(clip->Length(), seconds, c.exactLength ? 1e-4 : 0.1);
    // Samples are interleaved, so a stereo clip of 4410 frames holds 8820 values.
    EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(clip->Frames() * c.channels));
    // The decoded tone is there, not silence.
    int peak = 0;
    // Widened to int so that -32768 has a positive counterpart.
    for (int16_t s : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // WriteSoundFile uses an amplitude of 9000, so 4000 leaves room for what lossy codecs change.
    EXPECT_GT(peak, 4000);
  }
}

// Whatever is wrong with a file, LoadFromFile still returns a clip that can be queried: Failed,
// with an error text, no frames, no samples and length 0. Callers check the state, not the
// pointer.
TEST_F(AudioTest, BrokenFilesGiveAnErrorAndAnEmptyClip) {
  const auto wav = WriteSoundFile("good.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 8000);
  const auto ogg = WriteSoundFile("good.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 44100);
  const auto truncatedWav = dataDir() / "cut.wav";
  std::filesystem::copy_file(wav, truncatedWav);
  // Only the data is cut: the header still announces 8000 frames, and that mismatch is what gets
  // reported as "truncated".
  Truncate(truncatedWav, 0.5);
  const auto truncatedOgg = dataDir() / "cut.ogg";
  std::filesystem::copy_file(ogg, truncatedOgg);
  Truncate(truncatedOgg, 0.4);
  const auto headerOnly = dataDir() / "header.wav";
  std::filesystem::copy_file(wav, headerOnly);
  // Truncate takes a fraction, so the 44 bytes of a plain PCM WAV header are given as a share of
  // the file size.
  Truncate(headerOnly, 44.0 / static_cast<double>(std::filesystem::file_size(wav)));
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dataDir() / name, std::ios::binary) << bytes;
    return dataDir() / name;
  };
  const auto text = write("notes.wav", "these are not the sounds you are looking for");
  const auto empty = write("empty.ogg", "");
  const auto noise = write("noise.mp3", std::string(4096, '\x5a'));
  // The RIFF size field claims 0x7fffffff bytes in a file of 80, so a reader that trusted it would
  // run far past the end. The explicit length 16 covers the four size bytes and both tags.
  const auto riffJunk = write("junk.wav", std::string("RIFF\xff\xff\xff\x7fWAVEfmt ", 16) + std::string(64, '\x01'));
  const auto readme = write("readme.txt", "hello");

  struct Case {
    std::filesystem::path path;
    const char* mentioned;  // in the log line
  };
  // Where the reason has a fixed wording the case expects that, otherwise the file's name. The
  // last case passes the folder itself, which is refused by its type.
  const Case cases[] = {
      {dataDir() / "missing.wav", "no such file"},
      {dataDir() / "missing.mp3", "no such file"},
      {truncatedWav, "truncated"},
      {truncatedOgg, "cut.ogg"},
      {headerOnly, "header.wav"},
      {text, "notes.wav"},
      {empty, "empty file"},
      {noise, "noise.mp3"},
      {riffJunk, "junk.wav"},
      {readme, "not an audio file type"},
      {dataDir(), "not an audio file type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    // Without this, the line logged for an earlier case could satisfy the check of a later one.
    ClearLog();
    const auto clip = AudioClip::LoadFromFile(c.path.string());
    EXPECT_EQ(clip->State(), AudioClip::LoadState::Failed);
    EXPECT_FALSE(clip->Error().empty());
    EXPECT_EQ(clip->Frames(), 0);
    EXPECT_FLOAT_EQ(clip->Length(), 0.f);
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_TRUE(Logged("AudioClip: cannot load")) << "no log line";
    // back() on an empty log would be undefined, hence the test before it.
    EXPECT_TRUE(Logged(c.mentioned)) << (logLines().empty() ? "" : logLines().back());
  }
}

TEST_F(AudioTest, AsyncPathLoadStreamsAFileAndFailsCleanly) {
  const auto song = WriteSoundFile("track01.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2, 44100, 88200);
  const auto good = AudioClip::LoadFromPathAsync("file://" + song.string());
  const auto missing = AudioClip::LoadFromPathAsync("file://" + (dataDir() / "gone.mp3").string());

  // The music player waits in a routine until each load is done.
  bool waited = false;
  auto* waiter = engine::GameObject::Create("Music")->AddComponent<RoutineHost>();
  // The clips are taken by value, so the coroutine's frame shares ownership of them across each
  // suspension. Captures would live in the lambda object instead. The flag is a reference, so
  // `waited` has to outlive the routine.
  auto wait = [](std::shared_ptr<AudioClip> a, std::shared_ptr<AudioClip> b, bool& flag) -> engine::Routine {
    const engine::WaitUntil first([a] { return a->IsDone(); });
    co_await first;
    const engine::WaitUntil second([b] { return b->IsDone(); });
    co_await second;
    flag = true;
  };
  waiter->StartCoroutine(wait(good, missing, waited));
  // Simulated frames pass almost instantly, so the sleep gives the load real time to finish. The
  // limit of 1000 turns a load that never ends into a failed assertion instead of a hang.
  for (int frame = 0; frame < 1000 && !waited; ++frame) {
    runtime().RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(waited);

  ASSERT_EQ(good->State(), AudioClip::LoadState::Loaded) << good->Error();
  EXPECT_TRUE(good->IsStreamed());
  EXPECT_TRUE(good->Samples().empty());  // never held decoded
  EXPECT_EQ(good->Channels(), 2);
  EXPECT_NEAR(good->Length(), 2.f, 0.1);
  EXPECT_EQ(good->Name(), "track01");

  EXPECT_EQ(missing->State(), AudioClip::LoadState::Failed);
  EXPECT_TRUE(Logged("gone.mp3"));

  // A streamed clip plays on a source like any other.
  AudioSource* player = NewSource(good);
  player->Play();
  Seconds(1.f);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_NEAR(player->time(), 1.f, 1e-3);
  // 1 s and 1.5 s add up to 2.5 s, past the end of a clip of about 2 s that does not loop.
  Seconds(1.5f);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioTest, AsyncLoadOfACorruptFileFails) {
  const auto song = WriteSoundFile("broken.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, 44100);
  Truncate(song, 0.3);
  const auto clip = AudioClip::LoadFromPathAsync(song.string());
  // No frames run here, so the clip must become done without help from the main loop.
  for (int i = 0; i < 1000 && !clip->IsDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(clip->State(), AudioClip::LoadState::Failed);
  EXPECT_FALSE(clip->IsStreamed());
}

// Only the last extension counts, so "song.mp3.txt" is unknown, and a bare "mp3" without a dot has
// no extension at all.
TEST(AudioFileType, ChosenByExtensionIgnoringCase) {
  using engine::AudioFileType;
  using engine::AudioFileTypeFromPath;
  EXPECT_EQ(AudioFileTypeFromPath("Sounds/horn.wav"), AudioFileType::Wav);
  EXPECT_EQ(AudioFileTypeFromPath("/sdcard/Music/A.MP3"), AudioFileType::Mp3);
  EXPECT_EQ(AudioFileTypeFromPath("x.Ogg"), AudioFileType::Ogg);
  EXPECT_EQ(AudioFileTypeFromPath("mp3"), AudioFileType::Unknown);
  EXPECT_EQ(AudioFileTypeFromPath("song.mp3.txt"), AudioFileType::Unknown);
}

}  // namespace
