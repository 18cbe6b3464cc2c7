#include "engine/audio/channel.h"

#include <AL/alext.h>

#include "engine/core/log.h"

namespace bw {
namespace {

// Two seconds are queued, so that a slow scene change does not interrupt the music.
constexpr int kPieces = 8;

void Fill(ALuint buffer, std::span<const std::int16_t> samples) {
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               SoundFile::kRate);
}

}  // namespace

void SampleBuffer::Fill(std::span<const std::int16_t> samples) const { bw::Fill(id_, samples); }

Channel::Channel(double startTime) : startTime_(startTime) {
  alGenSources(1, &source_);
  // The sounds are mixed already: left goes to the left and right to the right, with no placing in space.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Channel::~Channel() { alDeleteSources(1, &source_); }

void Channel::Set(float gain, float pitch) const {
  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, pitch);
}

void Channel::PlayOnce(const SampleBuffer& buffer) {
  hasBegun_ = true;
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer.id()));
  alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(startTime_));
  alSourcePlay(source_);
}

void Channel::PlayLoop(SoundReader& reader, const std::filesystem::path& file) {
  hasBegun_ = true;
  file_ = file;
  stream_.emplace(reader, file, startTime_, kPieces);
  pieces_ = std::vector<SampleBuffer>(kPieces);
  for (const SampleBuffer& piece : pieces_) unqueued_.push_back(piece.id());
  Feed();
}

void Channel::Feed() {
  if (!stream_) return;
  // Asked first: a source that stops after its played pieces were counted would play some of them again.
  const ALint state = Get(AL_SOURCE_STATE);
  for (int played = Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint id = 0;
    alSourceUnqueueBuffers(source_, 1, &id);
    unqueued_.push_back(id);
  }
  while (!unqueued_.empty()) {
    const std::optional<std::vector<Stream::Piece>> pieces = stream_->Take();
    if (!pieces) break;
    if (pieces->empty()) {
      ReportProblem("unreadable sound: " + file_.string());
      stream_.reset();
      return;
    }
    for (const Stream::Piece& piece : *pieces) {
      const ALuint id = unqueued_.front();
      unqueued_.pop_front();
      Fill(id, piece);
      alSourceQueueBuffers(source_, 1, &id);
    }
  }
  if ((state == AL_INITIAL || state == AL_STOPPED) && Get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

ALint Channel::Get(ALenum property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

}  // namespace bw
