/*
 * Turns the list of cues into OpenAL sources, one Channel for each cue id. The output opens on
 * another thread and is taken over by IsOpen, which Follow and Render ask first; until then cues
 * are ignored. Follow drops the channels whose cues are gone, makes the new ones and begins each
 * as soon as it can: loops stream from their file, while effects are decoded once and shared
 * through effects_.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace bw {
namespace {

constexpr ALCint kDeviceAttributes[] = {ALC_FREQUENCY, SoundFile::kRate, 0};
constexpr ALCint kLoopbackAttributes[] = {ALC_FREQUENCY,
                                          SoundFile::kRate,
                                          ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          0};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Without a sound card these two libraries would print ten lines between them.
void QuietenSoundLibraries() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  // A value that the environment already holds is kept.
  setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
}

Mixer::Mixer(AudioMode mode) : reader_(mode == AudioMode::Loopback) {
  QuietenSoundLibraries();
  opening_ = std::async(std::launch::async, Open, mode);
  // Rendering on request needs the output from the first call on.
  if (mode == AudioMode::Loopback) opening_.wait();
}

void Mixer::Follow(std::span<const Cue> cues) {
  if (!IsOpen()) return;
  SetPaused(Device::Exists() && Device::Current().isMinimized);
  std::erase_if(channels_, [cues](const auto& entry) {
    return std::none_of(cues.begin(), cues.end(), [&entry](const Cue& cue) { return cue.id == entry.first; });
  });
  for (const Cue& cue : cues) {
    // The position counts only when the channel is made; for a known id it is ignored.
    Channel& channel = channels_.try_emplace(cue.id, cue.position).first->second;
    channel.Set(cue.gain, cue.pitch);
    // Tried again each frame while an effect is still being decoded.
    if (!channel.HasBegun()) Begin(channel, *cue.sound);
    channel.Feed();
  }
}

std::vector<float> Mixer::Render(int frames) {
  std::vector<float> samples(static_cast<size_t>(frames) * SoundFile::kChannels);
  if (IsOpen()) alcRenderSamplesSOFT(alcGetContextsDevice(output_.get()), samples.data(), frames);
  return samples;
}

void Mixer::CloseOutput::operator()(ALCcontext* context) const {
  // The device has to be asked for while the context still exists, and closed after it.
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

Mixer::Output Mixer::Open(AudioMode mode) {
  const bool loopback = mode == AudioMode::Loopback;
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;
  Output output(alcCreateContext(device, loopback ? kLoopbackAttributes : kDeviceAttributes));
  if (!output) alcCloseDevice(device);
  return output;
}

bool Mixer::IsOpen() {
  // Taking the result leaves the future invalid, so this runs once: a failed opening warns a
  // single time and the mixer stays silent for good.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    output_ = opening_.get();
    alcMakeContextCurrent(output_.get());
    if (!output_) Warn("there is no sound device; playing in silence");
  }
  return output_ != nullptr;
}

// A minimised game falls silent: mixing would cost more than all else that it still does.
void Mixer::SetPaused(bool isPaused) {
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  ALCdevice* device = alcGetContextsDevice(output_.get());
  isPaused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

void Mixer::Begin(Channel& channel, const SoundInfo& sound) {
  if (sound.loops) return channel.PlayLoop(reader_, sound.file);
  // An effect of 1 second that is first followed at 1.2 has nothing left to play.
  if (channel.startTime() >= sound.seconds) return channel.PlayNothing();
  if (const SampleBuffer* buffer = EffectOf(sound)) channel.PlayOnce(*buffer);
}

const SampleBuffer* Mixer::EffectOf(const SoundInfo& sound) {
  const auto [entry, isNew] = effects_.try_emplace(&sound);
  Effect& effect = entry->second;
  if (isNew) {
    effect.reading = reader_.Read([file = sound.file] {
      SoundFile decoder(file);
      return decoder.Read(decoder.frames());
    });
  }
  // Valid until the samples are taken, so the buffer is filled once, and an unreadable file is
  // reported once and leaves it empty.
  if (effect.reading.valid()) {
    if (!IsReady(effect.reading)) return nullptr;
    const std::vector<std::int16_t> samples = effect.reading.get();
    if (samples.empty()) ReportProblem("unreadable sound: " + sound.file.string());
    effect.buffer.Fill(samples);
  }
  return &effect.buffer;
}

}  // namespace bw
