#pragma once

#include <span>

// Loudness as the ear weighs it (ITU-R BS.1770), in LUFS; a stretch of digital silence reads as minus infinity.
// Shared by the sound baker, which levels each file by it, and by the check of the baked mix.
namespace bw::loudness {

inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;

struct Loudness {
  double integrated = 0;  // of the whole, gated as a programme is
  double loudest = 0;     // of the loudest 400 ms: how hard an effect strikes, or a theme at its loudest moment
  double quietest = 0;    // of the quietest 400 ms that lies wholly within the sound
};

// Measures stereo samples, interleaved, at kRate. The windows of a loop also run across its wrap.
Loudness Measure(std::span<const float> samples, bool loops);

}  // namespace bw::loudness
