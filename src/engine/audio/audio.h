#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_index.h"
#include "engine/core/service.h"

namespace bw {

class Mixer;

enum class AudioMode {
  Device,    // the default output; silence when there is none
  Silent,    // nothing is opened or decoded
  Loopback,  // mixed on request, by AudioManager::Render
};

struct PlayOptions {
  float volume = 1;
  float delay = 0;      // seconds before it is heard
  float startTime = 0;  // seconds into the sound
  float pitch = 1;
  float fadeIn = 0;  // seconds
};

// Plays sounds by name. What plays and how loudly is decided here, on the game's clock, so the answers are the same
// with and without a device. Themes and ambiences belong to the category Music and loop.
class AudioManager : public Service<AudioManager> {
 public:
  static constexpr int kVoicesPerSound = 4;

  explicit AudioManager(AudioMode mode);
  AudioManager(AudioMode mode, const std::filesystem::path& folder);
  ~AudioManager();

  // In a muted category the sound runs its course unheard. A looping sound that already plays just carries on.
  void Play(std::string_view name, const PlayOptions& options = {});
  // Does nothing while the sound's category is muted: the way to start a theme or an ambience.
  void PlayUnlessMuted(std::string_view name, const PlayOptions& options = {});
  // Harmless when the sound does not play.
  void Stop(std::string_view name, float fadeOut = 0);
  // False from the moment of Stop, so that a theme which is fading out can be started again.
  bool IsPlaying(std::string_view name) const;

  void SetVolume(AudioCategory category, float volume);
  float Volume(AudioCategory category) const { return volumes_[static_cast<size_t>(category)]; }
  void SetMuted(AudioCategory category, bool muted) { SetVolume(category, muted ? 0.0f : 1.0f); }
  bool IsMuted(AudioCategory category) const { return Volume(category) == 0; }

  void Update(float deltaTime);

  const SoundIndex& sounds() const { return index_; }
  // The names of the last few hundred sounds that were started, oldest first.
  const std::deque<std::string>& played() const { return played_; }
  void ClearPlayed() { played_.clear(); }
  // Loopback mode only: the next `frames` of the mix, left and right interleaved.
  std::vector<float> Render(int frames);

 private:
  struct Voice;

  const SoundInfo* Find(std::string_view name) const;
  void MakeRoomFor(const SoundInfo& sound);
  void SendToMixer();

  SoundIndex index_;
  std::unique_ptr<Mixer> mixer_;
  std::vector<Voice> voices_;
  int nextVoiceId_ = 0;
  std::array<float, 2> volumes_{1, 1};
  std::deque<std::string> played_;
};

inline AudioManager& Audio() { return AudioManager::Current(); }

}  // namespace bw
