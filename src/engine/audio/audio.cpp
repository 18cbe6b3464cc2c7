/*
 * Keeps a list of voices that age on the game's clock, so what plays is known without asking a
 * device. Play adds a voice, Stop marks the voices of a sound as ending, and Update advances them
 * all and drops those that are over. Each of these ends in SendToMixer, which hands the mixer the
 * full list of voices past their delay; in Silent mode there is no mixer, and the list is kept all
 * the same.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace bw {
namespace {

constexpr size_t kPlayedKept = 512;
// The device lags behind the game's clock, most of all after a long frame. An effect is left this long to ring out.
constexpr double kRingOut = 0.5;
// Long enough not to click.
constexpr float kQuickFade = 0.03f;

}  // namespace

// One playing of a sound.
struct AudioManager::Voice {
  int id;
  const SoundInfo* sound;
  PlayOptions options;
  // These start values read the options, which must therefore be declared above them. A fadeIn of
  // 2 starts at 0 and gains 0.5 a second.
  double position = options.startTime;
  float fade = options.fadeIn > 0 ? 0.0f : 1.0f;
  float fadePerSecond = options.fadeIn > 0 ? 1 / options.fadeIn : 0;
  bool stopped = false;

  bool Waits() const { return options.delay > 0; }
  bool Plays(const SoundInfo* which) const {
    return sound == which && !stopped && (sound->loops || position < sound->seconds);
  }
  // A stopped voice lives until its fade reaches 0; an effect of 2 seconds that is left alone goes
  // at 2.5. A loop ends only by Stop.
  bool IsOver() const { return (stopped && fade == 0) || (!sound->loops && position >= sound->seconds + kRingOut); }

  void Advance(float deltaTime) {
    if (Waits()) {
      options.delay -= deltaTime;
      return;
    }
    position += deltaTime * options.pitch;
    fade = std::clamp(fade + fadePerSecond * deltaTime, 0.0f, 1.0f);
  }

  void Stop(float fadeOut) {
    stopped = true;
    if (fadeOut > 0 && !Waits()) {
      // The steeper fall wins: after Stop(0.5) at full fade the rate is -2, and a later Stop(1)
      // does not slow it.
      fadePerSecond = std::min(fadePerSecond, -fade / fadeOut);
    } else {
      // A waiting voice is cut too, because Advance would not move its fade.
      fade = fadePerSecond = 0;
    }
  }
};

AudioManager::AudioManager(AudioMode mode) : AudioManager(mode, AssetFolder() / "sound") {}

AudioManager::AudioManager(AudioMode mode, const std::filesystem::path& folder)
    : index_(LoadSoundIndex(folder)), mixer_(mode == AudioMode::Silent ? nullptr : std::make_unique<Mixer>(mode)) {}

AudioManager::~AudioManager() = default;

void AudioManager::Play(std::string_view name, const PlayOptions& options) {
  const SoundInfo* sound = Find(name);
  if (!sound || (sound->loops && IsPlaying(name))) return;
  MakeRoomFor(*sound);
  voices_.push_back({nextVoiceId_++, sound, options});
  played_.emplace_back(name);
  if (played_.size() > kPlayedKept) played_.pop_front();
  SendToMixer();
}

void AudioManager::PlayUnlessMuted(std::string_view name, const PlayOptions& options) {
  const SoundInfo* sound = Find(name);
  if (sound && !IsMuted(sound->category)) Play(name, options);
}

void AudioManager::Stop(std::string_view name, float fadeOut) {
  const SoundInfo* sound = Find(name);
  for (Voice& voice : voices_) {
    if (voice.sound == sound) voice.Stop(fadeOut);
  }
  SendToMixer();
}

bool AudioManager::IsPlaying(std::string_view name) const {
  const SoundInfo* sound = Find(name);
  return std::ranges::any_of(voices_, [sound](const Voice& voice) { return voice.Plays(sound); });
}

void AudioManager::SetVolume(AudioCategory category, float volume) {
  volumes_[static_cast<size_t>(category)] = volume;
  SendToMixer();
}

void AudioManager::Update(float deltaTime) {
  for (Voice& voice : voices_) voice.Advance(deltaTime);
  std::erase_if(voices_, [](const Voice& voice) { return voice.IsOver(); });
  SendToMixer();
}

std::vector<float> AudioManager::Render(int frames) { return mixer_->Render(frames); }

const SoundInfo* AudioManager::Find(std::string_view name) const {
  const auto entry = index_.find(name);
  if (entry != index_.end()) return &entry->second;
  ReportProblem("missing sound: " + std::string(name));
  return nullptr;
}

// The oldest voice gives way, having the least left to say.
void AudioManager::MakeRoomFor(const SoundInfo& sound) {
  const auto plays = [&sound](const Voice& voice) { return voice.Plays(&sound); };
  // New voices are added at the back, so the first match is the oldest. Stopped ones do not count
  // and may still be fading beside the four.
  if (std::ranges::count_if(voices_, plays) >= kVoicesPerSound) std::ranges::find_if(voices_, plays)->Stop(kQuickFade);
}

void AudioManager::SendToMixer() {
  if (!mixer_) return;
  std::vector<Mixer::Cue> cues;
  for (const Voice& voice : voices_) {
    // Left out until its delay is over, for the mixer starts a cue as soon as it is given.
    if (voice.Waits()) continue;
    const float gain = voice.options.volume * voice.fade * Volume(voice.sound->category);
    cues.push_back({voice.id, voice.sound, voice.position, gain, voice.options.pitch});
  }
  mixer_->Follow(cues);
}

}  // namespace bw
