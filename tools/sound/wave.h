#pragma once

#include <cstddef>
#include <vector>

#include "common/files.h"

namespace bw::bake {

// Stereo sound in memory, and the little arithmetic that the baker does itself.
class Wave {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  // Raw floats are how waves travel to and from the tools.
  static Wave ReadRaw(const Path& file);
  void WriteRaw(const Path& file) const;
  void WriteFlac(const Path& file) const;

  double seconds() const { return static_cast<double>(frames()) / kRate; }

  // Mixes `other` in from `time` on, played at `speed`; `pan` runs from -1 (left) to 1.
  void Add(const Wave& other, double time, double decibels, double speed = 1, double pan = 0);
  // Throws if there is nothing to hear.
  void SetPeak(double decibels);
  // Brings the loudness in LUFS of the whole of a loop, or of the loudest 400 ms of a sound that plays once, to `lufs`,
  // or as near as `ceiling` lets the peaks go.
  void SetLoudness(double lufs, bool loops, double ceiling);
  // Drops the inaudible end and smooths both edges.
  void Trim();
  // Lays whatever rings on past `loopSeconds` over the beginning, so that the end runs into it without a seam.
  void Wrap(double loopSeconds);

 private:
  std::size_t frames() const { return samples_.size() / kChannels; }
  double Peak() const;
  void Scale(double factor);

  std::vector<float> samples_;
};

}  // namespace bw::bake
