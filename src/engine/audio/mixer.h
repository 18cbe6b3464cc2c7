#pragma once

#include <AL/alc.h>

#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/channel.h"
#include "engine/audio/sound_reader.h"

namespace bw {

// Keeps the sound libraries from printing to the terminal. It writes the environment, so a program with threads
// calls it before the first of them starts.
void QuietenSoundLibraries();

// Makes heard, through OpenAL, what the audio manager says is playing. It decides nothing. Sounds are decoded on the
// reader's thread, so one that is new may be heard a frame or two late, from its beginning; a mix that is rendered on
// request decodes at once instead.
class Mixer {
 public:
  struct Cue {
    int id;
    const SoundInfo* sound;
    double position;  // where to begin, should the sound be new to the mixer
    float gain;
    float pitch;
  };

  // A real device opens in the background, which can take a second; sounds then join in where they have got to.
  explicit Mixer(AudioMode mode);

  // Starts the cues that are new, adjusts the others, and ends every sound that is no longer among them.
  void Follow(std::span<const Cue> cues);
  std::vector<float> Render(int frames);

 private:
  struct CloseOutput {
    void operator()(ALCcontext* context) const;
  };
  using Output = std::unique_ptr<ALCcontext, CloseOutput>;

  static Output Open(AudioMode mode);
  bool IsOpen();
  void SetPaused(bool isPaused);
  void Begin(Channel& channel, const SoundInfo& sound);
  // Null while it is being read.
  const SampleBuffer* EffectOf(const SoundInfo& sound);

  struct Effect {
    std::future<std::vector<std::int16_t>> reading;
    SampleBuffer buffer;
  };

  // First, so that it ends last: its jobs hold only what they share with it.
  SoundReader reader_;
  std::future<Output> opening_;
  Output output_;
  bool isPaused_ = false;
  std::map<const SoundInfo*, Effect> effects_;
  std::map<int, Channel> channels_;
};

}  // namespace bw
