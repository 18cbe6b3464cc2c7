/*
 * Emits particles and draws them from their age alone. Update drops the dead and, while playing,
 * lets EmitDue turn bursts and rate into calls of Emit, which rolls each particle's values once.
 * Draw then works out place, size and opacity afresh from the clock, so nothing about a particle
 * is stepped from frame to frame.
 */
#include "engine/graphics/particle_system.h"

#include <numbers>

#include "engine/core/clock.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"

namespace bw {
namespace {

constexpr int kMostParticles = 500;

float Opacity(const ParticleSettings& settings, float progress) {
  const float in = settings.fadeIn > 0 ? progress / settings.fadeIn : 1;
  const float out = settings.fadeOut > 0 ? (1 - progress) / settings.fadeOut : 1;
  // The lower ramp wins. With fades of 0.1 and 0.5, progress 0.05 gives 0.5 by the first, and 0.75
  // gives 0.5 by the second.
  return Clamp01(std::min(in, out));
}

// How far a launch at speed 1 has carried a particle.
float Reach(float drag, float age) { return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age; }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings particleSettings) : settings(std::move(particleSettings)) {}

void ParticleSystem::Awake() {
  Graphics::Current().art().Require(settings.sprite);
  // Neighbouring seeds would start with nearly the same draws.
  constexpr std::uint32_t kSpread = 0x9e3779b9;
  // Raised before use, so that a count of 0 does not give seed 0, from which Roll's shifts would
  // never get away.
  dice_ = ++Graphics::Current().particleSystemsMade * kSpread;
}

void ParticleSystem::OnEnable() {
  if (settings.autoPlay) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  isPlaying_ = true;
  playTime_ = 0;
  owed_ = 0;
}

void ParticleSystem::Update() {
  const double now = clock::Now();
  // Comes before the playing check, so that particles still die after Stop.
  std::erase_if(particles_, [now](const Particle& particle) { return now >= particle.birth + particle.lifetime; });
  if (!isPlaying_) return;
  // Must run before the time moves on, as EmitDue looks ahead from the old `playTime_`.
  if (emitting) EmitDue(clock::DeltaTime());
  playTime_ += clock::DeltaTime();
  if (settings.duration > 0 && playTime_ >= settings.duration) Stop();
}

void ParticleSystem::EmitDue(float seconds) {
  for (const Burst& burst : settings.bursts) {
    // The span includes its start but not its end, so a burst on the border of two frames fires
    // once, and one at time 0 in the first.
    if (burst.time >= playTime_ && burst.time < playTime_ + seconds) Emit(burst.count);
  }
  // Carries the fraction over: at rate 4 and 0.125 seconds a frame, 0.5 emits nothing, then 1.0
  // emits one.
  owed_ += settings.rate * seconds;
  const int count = static_cast<int>(owed_);
  owed_ -= count;
  Emit(count);
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not owed for later.
  for (; count > 0 && particleCount() < kMostParticles; --count) {
    const float direction = Roll(settings.direction) * std::numbers::pi_v<float> / 180;
    particles_.push_back({.birth = clock::Now(),
                          .lifetime = Roll(settings.lifetime),
                          .origin = settings.box * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})},
                          .velocity = Vec2{std::cos(direction), std::sin(direction)} * Roll(settings.speed),
                          .size = Roll(settings.size),
                          .rotation = Roll(settings.rotation),
                          .spin = Roll(settings.spin),
                          .toWorld = settings.worldSpace ? gameObject().ToWorld() : Affine{}});
  }
}

// A xorshift generator.
float ParticleSystem::Roll(Range range) {
  dice_ ^= dice_ << 13;
  dice_ ^= dice_ >> 17;
  dice_ ^= dice_ << 5;
  // Scales 32 bits to a share from 0 to 1. A fixed range uses up a roll as well.
  return Lerp(range.from, range.to, std::ldexp(static_cast<float>(dice_), -32));
}

void ParticleSystem::Draw(DrawList& list, const Affine& toWorld) {
  const SpriteArt* art = particles_.empty() ? nullptr : Graphics::Current().art().Require(settings.sprite);
  if (!art) return;
  const DrawList::Paint paint{.picture = art, .additive = settings.additive};
  const Color tint{color.r * settings.color.r, color.g * settings.color.g, color.b * settings.color.b,
                   color.a * settings.color.a};
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(clock::Now() - particle.birth);
    const float progress = age / particle.lifetime;
    // Drag slows only the launch, which levels off at velocity / drag; gravity keeps its full
    // pull.
    const Vec2 at =
        particle.origin + particle.velocity * Reach(settings.drag, age) + settings.gravity * age * age / 2.0f;
    const Vec2 scale{particle.size * Lerp(1.0f, settings.endSize, progress)};
    const Affine place = Affine::From({at, 0}, particle.rotation + particle.spin * age, scale);
    list.Add(paint, art->bounds, DrawList::kWhole, (settings.worldSpace ? particle.toWorld : toWorld) * place,
             tint.WithA(tint.a * Opacity(settings, progress)));
  }
}

}  // namespace bw
