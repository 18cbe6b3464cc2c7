#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/renderer.h"

namespace bw {

struct SpriteArt;

// Each particle draws its own value between the two; one number is a fixed value.
struct Range {
  constexpr Range(float value = 0) : from(value), to(value) {}
  constexpr Range(float low, float high) : from(low), to(high) {}
  float from, to;
};

struct Burst {
  // Seconds after Play.
  float time = 0;
  int count = 0;
};

// Made for designated initialisers: `{.sprite = "spark", .rate = 5, .lifetime = {0.5f, 1}, .speed = {40, 90}}`.
struct ParticleSettings {
  std::string sprite;
  bool additive = false;
  // Particles a second.
  float rate = 0;
  std::vector<Burst> bursts;
  // How long it emits after Play; 0 is until Stop.
  float duration = 0;
  // Plays whenever its object becomes active or comes out of a pool.
  bool autoPlay = true;

  // Particles are born anywhere in a box of this size around the object.
  Vec2 box{0, 0};
  Range lifetime = 1;
  Range speed = 0;
  // Degrees, counter-clockwise from the right: 90 is up.
  Range direction{0, 360};
  Vec2 gravity{0, 0};
  // How quickly the launch speed dies away, a second.
  float drag = 0;
  // Times the sprite's size, and what that is multiplied by at the end of the life.
  Range size = 1;
  float endSize = 1;
  // Degrees at birth, and degrees a second.
  Range rotation = 0;
  Range spin = 0;
  Color color = kWhite;
  // The shares of its life in which a particle fades in and out.
  float fadeIn = 0.1f;
  float fadeOut = 0.5f;
  // Particles stay where they were born when the object moves on.
  bool worldSpace = false;
};

// Emits small sprites. It has random numbers of its own, so it never disturbs the game's.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings particleSettings);

  // May be changed at any time, `rate` and `bursts` above all.
  ParticleSettings settings;
  // Switched off, it plays on without new particles.
  bool emitting = true;

  // Starts from time 0.
  void Play();
  // Living particles live on.
  void Stop() { isPlaying_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return isPlaying_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void Draw(DrawList& list, const Affine& toWorld) override;

 private:
  // All that is fixed at birth; where a particle is now follows from its age.
  struct Particle {
    double birth;
    float lifetime;
    Vec2 origin, velocity;
    float size, rotation, spin;
    // The object's transform at that moment.
    Affine toWorld;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void EmitDue(float seconds);
  float Roll(Range range);

  std::vector<Particle> particles_;
  std::uint32_t dice_ = 1;
  float playTime_ = 0;
  float owed_ = 0;
  bool isPlaying_ = false;
};

}  // namespace bw
