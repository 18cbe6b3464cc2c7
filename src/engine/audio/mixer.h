#pragma once

#include <AL/alc.h>

#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/channel.h"

namespace bw {

// Keeps the sound libraries from printing to the terminal. It writes the environment, so a program with threads
// calls it before the first of them starts.
void QuietenSoundLibraries();

// Makes heard, through OpenAL, what the audio manager says is playing. It decides nothing.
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
  void Start(Channel& channel, const Cue& cue);

  std::future<Output> opening_;
  Output output_;
  bool isPaused_ = false;
  std::map<const SoundInfo*, SampleBuffer> effects_;
  std::map<int, Channel> channels_;
};

}  // namespace bw
