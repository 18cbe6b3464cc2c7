#include "engine/audio/channel.h"

#include <AL/alext.h>

namespace bw {
namespace {

// Two seconds are queued, so that a slow scene change does not interrupt the music.
constexpr int kPieces = 8;
constexpr int kFramesPerPiece = SoundFile::kRate / 4;

}  // namespace

void SampleBuffer::Fill(std::span<const std::int16_t> samples) const {
  alBufferData(id_, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), SoundFile::kRate);
}

Channel::Channel() {
  alGenSources(1, &source_);
  // The sounds are mixed already: left goes to the left and right to the right, with no placing in space.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Channel::~Channel() { alDeleteSources(1, &source_); }

void Channel::Set(float gain, float pitch) const {
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, pitch);
}

void Channel::PlayOnce(const SampleBuffer& buffer, double startTime) const {
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer.id()));
  alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(startTime));
  alSourcePlay(source_);
}

void Channel::PlayLoop(SoundFile file, double startTime) {
  if (file.frames() == 0) return;
  stream_ = std::move(file);
  stream_->Seek(startTime);
  pieces_ = std::vector<SampleBuffer>(kPieces);
  for (const SampleBuffer& piece : pieces_) QueueNextPiece(piece);
  alSourcePlay(source_);
}

void Channel::Feed() {
  if (!stream_) return;
  // Asked first: a source that stops after its played pieces were counted would play some of them again.
  const bool ranDry = Get(AL_SOURCE_STATE) == AL_STOPPED;
  for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint unqueued = 0;
    alSourceUnqueueBuffers(source_, 1, &unqueued);
    QueueNextPiece(pieces_[oldestPiece_]);
    oldestPiece_ = (oldestPiece_ + 1) % kPieces;
  }
  if (ranDry) alSourcePlay(source_);
}

void Channel::QueueNextPiece(const SampleBuffer& buffer) {
  std::vector<std::int16_t> samples = stream_->Read(kFramesPerPiece);
  if (samples.empty()) {
    stream_->Seek(0);
    samples = stream_->Read(kFramesPerPiece);
  }
  buffer.Fill(samples);
  const ALuint id = buffer.id();
  alSourceQueueBuffers(source_, 1, &id);
}

ALint Channel::Get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

}  // namespace bw
