#pragma once

#include <AL/al.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/sound_file.h"

namespace bw {

// Decoded sound in OpenAL's keeping.
class SampleBuffer {
 public:
  SampleBuffer() { alGenBuffers(1, &id_); }
  ~SampleBuffer() { alDeleteBuffers(1, &id_); }
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;

  void Fill(std::span<const std::int16_t> samples) const;
  ALuint id() const { return id_; }

 private:
  ALuint id_ = 0;
};

// One OpenAL source, heard until it is destroyed: an effect from its buffer, or a loop streamed from its file.
class Channel {
 public:
  Channel();
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  void Set(float gain, float pitch) const;
  void PlayOnce(const SampleBuffer& buffer, double startTime) const;
  void PlayLoop(SoundFile file, double startTime);
  // Tops up a loop's queue.
  void Feed();

 private:
  void QueueNextPiece(const SampleBuffer& buffer);
  ALint Get(ALenum property) const;

  ALuint source_ = 0;
  std::optional<SoundFile> stream_;
  std::vector<SampleBuffer> pieces_;
  size_t oldestPiece_ = 0;
};

}  // namespace bw
