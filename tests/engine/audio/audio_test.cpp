/*
 * Tests the audio manager by measuring the sound that it mixes. The fixture writes two synthetic
 * sounds and an index to a temporary folder and opens the manager on them. In loopback mode Listen
 * draws the mix one frame at a time and calls Update after each, so time is simulated and the
 * tests need not wait for it. Heard reduces the samples to a pitch and a volume, which the tests
 * compare with values worked out from the waves.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <optional>

#include "engine/audio/sound_file.h"
#include "engine/core/log.h"
#include "fixtures/temp_folder.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRate = SoundFile::kRate;
constexpr int kFramesPerSecond = 60;
constexpr float kAmplitude = 0.1f;

float Sine(double hertz, double time) { return kAmplitude * std::sin(2 * std::numbers::pi * hertz * time); }

// The left channel of a stretch of the mix.
struct Heard {
  std::vector<float> samples;

  // Counts the rises through zero, one for each cycle. Half a second at 400 Hz has about 200, and
  // 200 divided by 0.5 s gives 400. A rise lost at the edge shifts that by only 2 Hz.
  double Hertz() const {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<double>(rises) * kRate / static_cast<double>(samples.size());
  }
  // 1 for a sound at full volume.
  float Volume() const { return std::ranges::max(samples) / kAmplitude; }
};

// "effect" is a second at 400 Hz and a second at 800 Hz; "theme" loops 1.1 s of 100 Hz that swell and sink.
class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    ClearProblems();
    Write("effect.flac", 2, [](double time) { return Sine(time < 1 ? 400 : 800, time); });
    Write("theme.flac", 1.1, Theme);
    // The two lost entries name files that are never written, for the test of missing files.
    std::ofstream(folder_.path() / "index.json") << R"({
        "effect": {"file": "effect.flac", "seconds": 2, "music": false, "loops": false},
        "theme": {"file": "theme.flac", "seconds": 1.1, "music": true, "loops": true},
        "lostEffect": {"file": "lost1.flac", "seconds": 1, "music": false, "loops": false},
        "lostTheme": {"file": "lost2.flac", "seconds": 1, "music": true, "loops": true}})";
    Open(AudioMode::Loopback);
  }
  ~AudioTest() override { ClearProblems(); }

  // In 1.1 s the tone makes 110 whole cycles and the swell one, so the end meets the start. The
  // formula thus also holds for times past the first loop, and the swell tells one place in the
  // loop from another.
  static float Theme(double time) { return Sine(100, time) * std::cos(2 * std::numbers::pi * time / 1.1); }

  void Open(AudioMode mode) {
    audio_.emplace(mode, folder_.path());
    mode_ = mode;
  }

  // Only loopback yields samples. In the other modes the result is empty, and Volume must not be
  // asked of it, since an empty range has no maximum.
  Heard Listen(double seconds) {
    Heard heard;
    for (int frame = 0; frame < std::lround(seconds * kFramesPerSecond); ++frame) {
      if (mode_ == AudioMode::Loopback) {
        const std::vector<float> mix = Audio().Render(kRate / kFramesPerSecond);
        // The mix interleaves left and right, so every second sample is the left channel.
        for (size_t i = 0; i < mix.size(); i += 2) heard.samples.push_back(mix[i]);
      }
      Audio().Update(1.0f / kFramesPerSecond);
    }
    return heard;
  }

  // Measures a single frame, so that a fade hardly moves meanwhile. At 400 Hz a frame still holds
  // more than six cycles, enough to reach the peak.
  float VolumeAfter(double seconds) {
    Listen(seconds);
    return Listen(1.0 / kFramesPerSecond).Volume();
  }

 private:
  void Write(const char* name, double seconds, const std::function<float(double)>& wave) {
    std::vector<float> samples;
    // Each value goes in twice, once for each channel.
    for (int i = 0; i < std::lround(seconds * kRate); ++i) samples.insert(samples.end(), 2, wave(1.0 * i / kRate));
    SF_INFO info{.samplerate = kRate, .channels = 2, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open((folder_.path() / name).c_str(), SFM_WRITE, &info);
    // This call counts single samples, not frames, so it takes the whole size of the vector.
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
  }

  TempFolder folder_;
  AudioMode mode_{};
  std::optional<AudioManager> audio_;
};

TEST_F(AudioTest, OptionsShapeWhatIsHeard) {
  const struct {
    PlayOptions options;
    double hertz;
    // A pitch of 1.25 turns 400 Hz into 500, and a start at 1.2 s falls in the second that plays
    // 800 Hz.
    float volume;
  } cases[] = {{{}, 400, 1}, {{.volume = 0.3f}, 400, 0.3f}, {{.pitch = 1.25f}, 500, 1}, {{.startTime = 1.2f}, 800, 1}};
  for (const auto& [options, hertz, volume] : cases) {
    Audio().Play("effect", options);
    const Heard heard = Listen(0.5);
    EXPECT_NEAR(heard.Hertz(), hertz, 5);
    EXPECT_NEAR(heard.Volume(), volume, 0.02);
    Audio().Stop("effect");
    EXPECT_EQ(VolumeAfter(0.1), 0);
  }
}

TEST_F(AudioTest, WaitsThenFadesInAndOut) {
  Audio().Play("effect", {.delay = 0.5f, .fadeIn = 1});
  EXPECT_EQ(Listen(0.5).Volume(), 0);
  EXPECT_NEAR(VolumeAfter(0.5), 0.5, 0.05);
  // Stopped halfway up, it sinks from there and takes the whole time over it.
  Audio().Stop("effect", 1);
  // Half of the one-second fade takes 0.5 down to 0.25; the next 0.6 s runs past its end.
  EXPECT_NEAR(VolumeAfter(0.5), 0.25, 0.05);
  EXPECT_EQ(VolumeAfter(0.6), 0);
}

TEST_F(AudioTest, MutingSilencesOneCategoryAndCanBeUndone) {
  Audio().Play("effect");
  Audio().SetMuted(AudioCategory::Music, true);
  Audio().PlayUnlessMuted("theme");
  EXPECT_FALSE(Audio().IsPlaying("theme"));
  EXPECT_NEAR(VolumeAfter(0.1), 1, 0.02);

  // This mutes an effect that is already playing. It must run on unheard, as nothing starts it
  // again before it is expected back at full volume.
  Audio().SetMuted(AudioCategory::Sound, true);
  EXPECT_EQ(VolumeAfter(0.1), 0);
  Audio().SetMuted(AudioCategory::Sound, false);
  EXPECT_NEAR(VolumeAfter(0.1), 1, 0.02);
}

TEST_F(AudioTest, MusicStreamsRoundItsLoopWithoutASeam) {
  constexpr float kStart = 1.5f;  // past the end, which wraps
  Audio().Play("theme", {.startTime = kStart});
  // Six seconds from 1.5 s reach 7.5 s, which crosses the end of the 1.1 s loop five times.
  const Heard heard = Listen(6);
  // The device's limiter looks a little ahead, and so delays all by a few samples.
  float smallestError = 1;
  // Tries each delay and keeps the one whose worst sample error is least. The inner loop gives up
  // on a delay once it is no better than the best so far.
  for (int lag = 0; lag < 100; ++lag) {
    float error = 0;
    for (int i = kRate / 10; i < std::ssize(heard.samples) && error < smallestError; ++i) {
      error = std::max(error, std::abs(heard.samples[i] - Theme(kStart + 1.0 * (i - lag) / kRate)));
    }
    smallestError = std::min(smallestError, error);
  }
  EXPECT_LT(smallestError, 0.001);
}

TEST_F(AudioTest, MusicResumesAfterAStallThatEmptiesItsQueue) {
  Audio().Play("theme");
  // Draws three seconds with no Update in between, which is the stall; the Update after it then
  // reports the whole time at once.
  Audio().Render(3 * kRate);
  Audio().Update(3);
  Listen(3);
  // The theme reaches full swell every 0.55 s, so any whole second of it contains a peak.
  EXPECT_NEAR(Listen(1).Volume(), 1, 0.02);
}

TEST_F(AudioTest, AThemePlaysOnceButCanReturnWhileItFadesOut) {
  Audio().PlayUnlessMuted("theme");
  Audio().PlayUnlessMuted("theme");
  // Two copies in step would measure 2 here, so the second call must have added nothing.
  EXPECT_NEAR(Listen(1).Volume(), 1, 0.02);

  Audio().Stop("theme", 1);
  Audio().PlayUnlessMuted("theme", {.volume = 0.5f});
  // Outlasts the one-second fade of the first theme, so that only the new one at half volume is
  // measured.
  Listen(1.5);
  EXPECT_NEAR(Listen(1).Volume(), 0.5, 0.02);
  EXPECT_THAT(Audio().played(), ElementsAre("theme", "theme"));
}

// Copies started together are in step and their volumes add up: all 30 would reach 3, so the sum
// shows how many voices sound.
TEST_F(AudioTest, AShowerOfOneSoundIsLimited) {
  for (int i = 0; i < 30; ++i) Audio().Play("effect", {.volume = 0.1f});
  EXPECT_NEAR(VolumeAfter(0.1), 0.1 * AudioManager::kVoicesPerSound, 0.02);
}

TEST_F(AudioTest, SoundsLastAsLongWithAndWithoutADevice) {
  for (const AudioMode mode : {AudioMode::Silent, AudioMode::Loopback, AudioMode::Device}) {
    Open(mode);
    Audio().Play("theme", {.volume = 0});
    // After the 0.5 s delay, the remaining second at double pitch takes 0.5 s, so the effect ends
    // at 1.0 s. The checks fall at 0.95 s and 1.05 s, on either side.
    Audio().Play("effect", {.volume = 0, .delay = 0.5f, .startTime = 1, .pitch = 2});
    Listen(0.95);
    EXPECT_TRUE(Audio().IsPlaying("effect"));
    Listen(0.1);
    EXPECT_FALSE(Audio().IsPlaying("effect"));
    Listen(5);
    EXPECT_TRUE(Audio().IsPlaying("theme"));
  }
}

TEST_F(AudioTest, UnknownNamesAndLostFilesAreProblemsAndSilent) {
  for (const char* name : {"nonesuch", "lostEffect", "lostTheme"}) Audio().Play(name);
  EXPECT_EQ(Listen(0.5).Volume(), 0);
  // The matcher fixes both number and order: one problem for each name, in the order played.
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("nonesuch"), HasSubstr("lost1.flac"), HasSubstr("lost2.flac")));
}

}  // namespace
}  // namespace bw
