#include "loudness/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bw::loudness {
namespace {

// The windows are read this often.
constexpr std::size_t kHopFrames = kRate / 100;
constexpr std::size_t kMomentaryFrames = kRate * 4 / 10;

struct Destroy {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, Destroy>;

double Read(int (*read)(ebur128_state*, double*), ebur128_state* state) {
  double value = 0;
  if (read(state, &value) != EBUR128_SUCCESS) throw std::runtime_error("the loudness meter failed");
  return value;
}

// Feeds the frames in hops, and after each reads the windows that end there.
class Windows {
 public:
  explicit Windows(Loudness& result) : meter_(ebur128_init(kChannels, kRate, EBUR128_MODE_I)), result_(result) {
    if (!meter_) throw std::runtime_error("cannot start the loudness meter");
    result_.loudest = -HUGE_VAL;
    result_.quietest = HUGE_VAL;
  }

  void Feed(std::span<const float> samples) {
    for (std::size_t at = 0; at < samples.size(); at += kHopFrames * kChannels) {
      const auto hop = samples.subspan(at, std::min(kHopFrames * kChannels, samples.size() - at));
      if (ebur128_add_frames_float(meter_.get(), hop.data(), hop.size() / kChannels) != EBUR128_SUCCESS) {
        throw std::runtime_error("the loudness meter failed");
      }
      fed_ += hop.size() / kChannels;
      const double momentary = Read(ebur128_loudness_momentary, meter_.get());
      result_.loudest = std::max(result_.loudest, momentary);
      if (fed_ >= kMomentaryFrames) result_.quietest = std::min(result_.quietest, momentary);
    }
  }

  double Integrated() const { return Read(ebur128_loudness_global, meter_.get()); }

 private:
  Meter meter_;
  Loudness& result_;
  std::size_t fed_ = 0;
};

}  // namespace

Loudness Measure(std::span<const float> samples, bool loops) {
  Loudness result;
  Windows windows(result);
  windows.Feed(samples);
  result.integrated = windows.Integrated();
  if (loops) windows.Feed(samples.first(std::min(samples.size(), kMomentaryFrames * kChannels)));
  // A sound shorter than a window has no window wholly within it.
  if (result.quietest == HUGE_VAL) result.quietest = result.loudest;
  return result;
}

}  // namespace bw::loudness
