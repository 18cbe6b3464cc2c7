/*
 * Holds interleaved stereo floats and does the mixing, levelling and trimming on them. ReadRaw and
 * WriteRaw exchange headerless floats with other programs, and WriteFlac writes the final 16-bit
 * file. Levels come in as decibels and pass through Factor to become multipliers. SetPeak and
 * SetLoudness both end in Scale, which multiplies each sample by the same number.
 */
#include "sound/wave.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "loudness/loudness.h"

namespace bw::bake {
namespace {

constexpr double kInaudible = -54;  // decibels below the peak
constexpr double kSilence = 1e-5;
constexpr double kAttack = 0.0005;
constexpr double kRelease = 0.01;

// 20 dB is a factor of 10, and -6 dB about 0.5.
double Factor(double decibels) { return std::pow(10, decibels / 20); }
std::size_t Frames(double seconds) { return std::llround(seconds * Wave::kRate); }

}  // namespace

Wave Wave::ReadRaw(const Path& file) {
  Wave wave;
  wave.samples_.resize(file_size(file) / sizeof(float));
  if (wave.samples_.empty()) throw std::runtime_error("a layer is empty");
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(wave.samples_.data()), std::ssize(wave.samples_) * sizeof(float))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return wave;
}

void Wave::WriteRaw(const Path& file) const {
  WriteFile(file, {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)});
}

void Wave::WriteFlac(const Path& file) const {
  SF_INFO info{.samplerate = kRate, .channels = kChannels, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> out(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
  const auto count = static_cast<sf_count_t>(frames());
  if (!out || sf_writef_float(out.get(), samples_.data(), count) != count) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void Wave::Add(const Wave& other, double time, double decibels, double speed, double pan) {
  const std::size_t start = Frames(time);
  // Interpolation reads the frame after `place`, so the last one serves only as a neighbour: 101
  // frames give 50 at speed 2 and 200 at speed 0.5. `other` must not be empty, because frames() -
  // 1 is unsigned.
  const auto count = static_cast<std::size_t>(static_cast<double>(other.frames() - 1) / speed);
  samples_.resize(std::max(frames(), start + count) * kChannels);
  // Panning only turns down the far side: at 0.5 the left is halved and the right stays as it is.
  const double gains[kChannels] = {Factor(decibels) * std::min(1.0, 1 - pan),
                                   Factor(decibels) * std::min(1.0, 1 + pan)};
  for (std::size_t frame = 0; frame < count; ++frame) {
    const double place = static_cast<double>(frame) * speed;
    const auto before = static_cast<std::size_t>(place);
    for (int channel = 0; channel < kChannels; ++channel) {
      const double sample = std::lerp(other.samples_[before * kChannels + channel],
                                      other.samples_[(before + 1) * kChannels + channel], place - before);
      samples_[(start + frame) * kChannels + channel] += static_cast<float>(sample * gains[channel]);
    }
  }
}

void Wave::SetPeak(double decibels) {
  const double peak = Peak();
  // This also catches an empty wave, and keeps the division below away from zero.
  if (peak < kSilence) throw std::runtime_error("a layer is silent");
  Scale(Factor(decibels) / peak);
}

void Wave::SetLoudness(double lufs, bool loops, double ceiling) {
  static_assert(kRate == loudness::kRate && kChannels == loudness::kChannels);
  const loudness::Loudness measured = loudness::Measure(samples_, loops);
  const double now = loops ? measured.integrated : measured.loudest;
  // Digital silence reads as minus infinity, from which no factor can be derived.
  if (!std::isfinite(now)) throw std::runtime_error("there is nothing to hear");
  // The smaller factor wins. To go from -20 to -14 LUFS takes about 2, but with a peak of 0.7 and
  // a ceiling of -1.5 dB only 0.84 / 0.7 = 1.2 is allowed, and the sound stays quieter than asked.
  Scale(std::min(Factor(lufs - now), Factor(ceiling) / Peak()));
}

void Wave::Trim() {
  const double floor = Peak() * Factor(kInaudible);
  // A frame goes only if both channels are below the floor, and one frame is kept.
  while (frames() > 1 && std::max(std::abs(samples_.back()), std::abs(samples_.end()[-2])) < floor) {
    samples_.resize(samples_.size() - kChannels);
  }
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const std::size_t frame = i / kChannels;
    const double time = static_cast<double>(frame) / kRate;
    // The gain climbs from 0 over the first 0.5 ms, about 22 frames, and falls over the last 10
    // ms, 441 frames. The smallest of the three applies, so in a very short sound the ramps may
    // meet below 1.
    samples_[i] *= static_cast<float>(std::min({1.0, time / kAttack, (seconds() - time) / kRelease}));
  }
}

void Wave::Wrap(double loopSeconds) {
  const std::size_t size = Frames(loopSeconds) * kChannels;
  // A tail longer than the loop folds over repeatedly: with a loop of 10 seconds, what sounds at
  // 23 lands on 3. Writes stay below `size` and reads at or above it, so this works in place.
  for (std::size_t i = size; i < samples_.size(); ++i) samples_[i % size] += samples_[i];
  // This cuts off the folded tail, or fills a wave that is too short with silence.
  samples_.resize(size);
}

double Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Wave::Scale(double factor) {
  for (float& sample : samples_) sample *= static_cast<float>(factor);
}

}  // namespace bw::bake
