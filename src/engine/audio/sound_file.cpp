/*
 * Reads stereo 16-bit samples at one fixed rate through libsndfile.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <cmath>

namespace bw {

SoundFile::SoundFile(const std::filesystem::path& path) : file_(nullptr, sf_close) {
  SF_INFO info{};
  file_.reset(sf_open(path.c_str(), SFM_READ, &info));
  // Another rate or channel count leaves frames_ at 0, as if unreadable.
  if (file_ && info.channels == kChannels && info.samplerate == kRate) frames_ = info.frames;
}

void SoundFile::Seek(double seconds) {
  // In a sound of 10 seconds, 12 leads to 2.
  if (frames_ > 0) sf_seek(file_.get(), std::llround(seconds * kRate) % frames_, SEEK_SET);
}

std::vector<std::int16_t> SoundFile::Read(std::int64_t frames) {
  if (frames_ == 0) return {};
  std::vector<std::int16_t> samples(frames * kChannels);
  samples.resize(sf_readf_short(file_.get(), samples.data(), frames) * kChannels);
  return samples;
}

}  // namespace bw
