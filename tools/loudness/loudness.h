#pragma once

#include <ebur128.h>

#include <memory>
#include <span>
#include <vector>

// Loudness as the ear weighs it (ITU-R BS.1770), in LUFS; a stretch of digital silence reads as minus infinity.
// The sound baker levels each file by it, and the tests measure the mix with it.
namespace bw::loudness {

inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;

struct Loudness {
  double integrated = 0;  // of the whole, gated as a programme is
  double loudest = 0;     // of the loudest 400 ms: how hard an effect strikes, or a theme at its loudest moment
  double quietest = 0;    // of the quietest 400 ms that lies wholly within the sound
};

// Measures stereo samples, interleaved, at kRate, as they come.
class Meter {
 public:
  Meter();

  void Feed(std::span<const float> samples);
  // The windows of a loop also run across its wrap, into its beginning again. Feed no more afterwards.
  Loudness Result(bool loops);

 private:
  struct Destroy {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
  };

  // Takes in the 400 ms that end here.
  void ReadWindow();

  std::unique_ptr<ebur128_state, Destroy> state_;
  std::vector<float> opening_;
  std::size_t frames_ = 0;
  Loudness result_;
};

Loudness Measure(std::span<const float> samples, bool loops);

}  // namespace bw::loudness
