/*
 * Measures loudness with libebur128 while samples arrive in pieces of any length. Feed hands them
 * on in hops of 10 ms, and after each full hop ReadWindow updates the loudest and quietest
 * readings. Result adds the figure for the whole and, for a loop, plays the opening in once more.
 */
#include "loudness/loudness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bw::loudness {
namespace {

// The windows are read this often.
constexpr std::size_t kHop = kRate / 100 * kChannels;
// 44100 * 4 / 10 * 2 is 35280 samples, or 17640 frames.
constexpr std::size_t kWindow = kRate * 4 / 10 * kChannels;

void Check(int error) {
  if (error != EBUR128_SUCCESS) throw std::runtime_error("the loudness meter failed");
}

double Read(int (*read)(ebur128_state*, double*), ebur128_state* state) {
  double value = 0;
  Check(read(state, &value));
  return value;
}

}  // namespace

Meter::Meter() : state_(ebur128_init(kChannels, kRate, EBUR128_MODE_I)) {
  if (!state_) throw std::runtime_error("cannot start the loudness meter");
  result_.loudest = -HUGE_VAL;
  result_.quietest = HUGE_VAL;
}

void Meter::Feed(std::span<const float> samples) {
  const std::size_t kept = std::min(samples.size(), kWindow - opening_.size());
  opening_.insert(opening_.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(kept));
  // The hops are counted from the first sample, wherever the pieces that are fed begin and end.
  while (!samples.empty()) {
    // This is what the current hop still lacks: after 100 frames, 882 - 200 = 682 samples. Pieces
    // must hold whole frames.
    const std::size_t hop = std::min(samples.size(), kHop - frames_ * kChannels % kHop);
    Check(ebur128_add_frames_float(state_.get(), samples.data(), hop / kChannels));
    frames_ += hop / kChannels;
    samples = samples.subspan(hop);
    if (frames_ * kChannels % kHop == 0) ReadWindow();
  }
}

Loudness Meter::Result(bool loops) {
  if (frames_ * kChannels % kHop != 0) ReadWindow();
  // This is read before the opening is fed again, or the opening would count twice.
  result_.integrated = Read(ebur128_loudness_global, state_.get());
  // The samples are moved out first, because Feed appends to opening_ and must not read from the
  // vector it is growing.
  if (loops) Feed(std::vector<float>(std::move(opening_)));
  // A sound shorter than a window has no window wholly within it.
  if (result_.quietest == HUGE_VAL) result_.quietest = result_.loudest;
  return result_;
}

void Meter::ReadWindow() {
  const double momentary = Read(ebur128_loudness_momentary, state_.get());
  result_.loudest = std::max(result_.loudest, momentary);
  if (frames_ * kChannels >= kWindow) result_.quietest = std::min(result_.quietest, momentary);
}

Loudness Measure(std::span<const float> samples, bool loops) {
  Meter meter;
  meter.Feed(samples);
  return meter.Result(loops);
}

}  // namespace bw::loudness
