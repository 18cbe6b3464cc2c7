/*
 * Turns a tree of layers into one finished wave. Render and Make call each other down the tree:
 * Make has the Workbench produce a tune or a synth, or mixes the parts through Place, and Render
 * then sets the peak to 0 dB. The free Render at the end fits the result to its length before it
 * sets the loudness, since wrapping and trimming both change the samples.
 */
#include "sound/render.h"

#include <cmath>
#include <random>

#include "sound/workbench.h"

namespace bw::bake {
namespace {

constexpr double kCeiling = -1.5;

// How the scattered copies of a layer differ from each other.
constexpr double kScatterSemitones = 2.5;
constexpr double kScatterDecibels = -9;
constexpr double kScatterPan = 0.5;

class Renderer {
 public:
  Wave Render(const Layer& layer) {
    Wave wave = Make(layer);
    // With each layer's peak at 0 dB, the gain used in Place is a level relative to full scale.
    wave.SetPeak(0);
    return wave;
  }

 private:
  Wave Make(const Layer& layer) {
    if (layer.source == Layer::Source::Synth) return workbench_.Synthesise(layer.synth, layer.effects);
    if (layer.source == Layer::Source::Abc) return workbench_.Apply(layer.effects, workbench_.Perform(layer.abc));
    Wave mix;
    for (const Layer& part : layer.parts) Place(part, mix);
    return workbench_.Apply(layer.effects, std::move(mix));
  }

  // Each scattered copy has a share of the time to itself, so that they neither clump nor leave long gaps.
  void Place(const Layer& layer, Wave& mix) {
    const Wave wave = Render(layer);
    const Placement& where = layer.placement;
    for (const double time : where.times) mix.Add(wave, time, layer.gain);
    for (int copy = 0; copy < where.scattered; ++copy) {
      // Four copies from 0 to 8 get 2 seconds each, so copy 1 falls between 2 and 4.
      const double time = std::lerp(where.from, where.to, (copy + Between(0, 1)) / where.scattered);
      const double gain = layer.gain + Between(0, kScatterDecibels);
      const double speed = std::exp2(Between(-kScatterSemitones, kScatterSemitones) / 12);
      mix.Add(wave, time, gain, speed, Between(-kScatterPan, kScatterPan));
    }
  }

  double Between(double from, double to) {
    return std::lerp(from, to, static_cast<double>(random_()) / std::mt19937::max());
  }

  Workbench workbench_;
  // The default seed, in a new Renderer for each sound, repeats the same scatter at every bake.
  // Adding or reordering draws changes it.
  std::mt19937 random_;
};

}  // namespace

Wave Render(const Sound& sound) {
  Wave wave = Renderer().Render(sound.mix);
  const bool loops = sound.loopSeconds > 0;
  if (loops) {
    wave.Wrap(sound.loopSeconds);
  } else {
    wave.Trim();
  }
  wave.SetLoudness(sound.level, loops, kCeiling);
  return wave;
}

}  // namespace bw::bake
