#pragma once

#include <AL/al.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/stream.h"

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

// One OpenAL source, heard until it is destroyed: an effect from its buffer, or a loop streamed from its file. Either
// begins where the sound stood when the channel was made, however long its samples took to come.
class Channel {
 public:
  explicit Channel(double startTime);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  void Set(float gain, float pitch) const;
  // Whether it has been given its sound, or has been told that it has none.
  bool HasBegun() const { return hasBegun_; }
  double startTime() const { return startTime_; }
  void PlayOnce(const SampleBuffer& buffer);
  void PlayLoop(SoundReader& reader, const std::filesystem::path& file);
  void PlayNothing() { hasBegun_ = true; }
  // Queues what the stream has read of a loop, and starts it again if it has run dry.
  void Feed();

 private:
  ALint Get(ALenum property) const;

  ALuint source_ = 0;
  double startTime_;
  bool hasBegun_ = false;
  std::filesystem::path file_;
  std::optional<Stream> stream_;
  std::vector<SampleBuffer> pieces_;
  // Of `pieces_`, those that wait for samples.
  std::deque<ALuint> unqueued_;
};

}  // namespace bw
