/*
 * Registers the recipes from which the pool builds visual effects, each under the name it is
 * spawned by. Small functions such as Rings, Puff and Flames return particle settings, and Timed
 * and Sprung wrap such settings into templates that return to the pool by themselves or wait for a
 * controller. Effects that need sprites, offsets or several components have a Build function of
 * their own. AddEffectTemplates ties it together and must run before any of these names is
 * spawned.
 */
#include "game/presentation/effects/effect_templates.h"

#include "engine/core/pool.h"
#include "engine/graphics/build.h"
#include "engine/graphics/sprite_animator.h"
#include "game/presentation/effects/debris.h"
#include "game/presentation/effects/end_bird_animation.h"
#include "game/presentation/effects/particle_controllers.h"
#include "game/presentation/effects/sorting_layer_exposed.h"
#include "game/presentation/effects/timers.h"

namespace bw {
namespace {

constexpr Color kFire = Color::Hex(0xff9a2e);
constexpr Color kGleam = Color::Hex(0xffe9b0);
// The same purple that tints the icons of enemies, traps and light sources on the cards.
constexpr Color kDanger = Color::Rgb(140, 157, 248);
constexpr Color kAlarm = Color::Hex(0xff6a4a);
constexpr Color kWater = Color::Hex(0xa9dcf5);
constexpr Color kNight = Color::Hex(0x14102a);
constexpr Range kAnyAngle{0, 360};

using Emitters = std::vector<ParticleSettings>;

// An effect that plays its emitters, back to front, and returns to its pool after `seconds`.
Template Timed(float seconds, Emitters emitters) {
  // Captures copies, because the template is kept and run long after the settings passed in are
  // gone.
  return [=](GameObject& root) {
    root.Add<SortingLayerExposed>();
    root.Add<PoolAfterTime>(seconds);
    for (const ParticleSettings& emitter : emitters) AddParticles(root, emitter);
  };
}

// A trap's effect, which waits for its controller to play it.
template <class Controller>
Template Sprung(ParticleSettings back, ParticleSettings front) {
  back.autoPlay = front.autoPlay = false;
  return [=](GameObject& root) {
    auto& effect = root.Add<Controller>();
    // The order counts: back() on the next line must be the front emitter, which gets the name
    // that the controller defines for it.
    effect.sys = {AddParticles(root, back), AddParticles(root, front)};
    effect.sys.back()->gameObject().name = Controller::kFront;
  };
}

// A run of six pictures that ends on none.
SpriteAnimator& AddFlourish(GameObject& root, std::string_view stem, float fps) {
  SpriteAnimation run{.frames = NumberedFrames(stem, 6), .fps = fps};
  // The empty seventh frame clears the picture, so the last one does not stay on screen until the
  // object is pooled.
  run.frames.emplace_back();
  root.Add<Sprite>();
  return root.Add<SpriteAnimator>(run);
}

// Rings that spread from the centre, one after the other.
ParticleSettings Rings(Color color, float reach, std::vector<Burst> bursts = {{0, 1}}) {
  // endSize is a multiple of the starting size, hence the division: a reach of 2 gives 8, and 8 *
  // 0.25 is 2 again.
  constexpr float kStart = 0.25f;
  return {.sprite = "effectRing",
          .bursts = std::move(bursts),
          .lifetime = 0.6f,
          .size = kStart,
          .endSize = reach / kStart,
          .color = color,
          .fadeOut = 0.8f};
}

// One burst in all directions that soon comes to rest.
ParticleSettings Puff(std::string sprite, Color color, int count, float speed, Range size = {0.4f, 0.9f}) {
  // Starting speeds vary between half and full, which spreads the burst into a cloud instead of a
  // ring, and the drag then slows it.
  return {.sprite = std::move(sprite),
          .bursts = {{0, count}},
          .lifetime = {0.5f, 0.9f},
          .speed = {speed / 2, speed},
          .drag = 3,
          .size = size,
          .endSize = 0.4f,
          .rotation = {-30, 30},
          .color = color};
}

// Directions are in degrees with 90 pointing up, so the flames rise within 15 degrees of vertical.
// A rate of 36 over 0.7 seconds makes about 25 of them.
ParticleSettings Flames(float rate, Vec2 box, Range size) {
  return {.sprite = "particleFlame",
          .additive = true,
          .rate = rate,
          .duration = 0.7f,
          .box = box,
          .lifetime = {0.4f, 0.75f},
          .speed = {120, 340},
          .direction = {75, 105},
          .size = size,
          .endSize = 0.3f,
          .color = kFire};
}

// About ten flies, 14 a second for 0.7 seconds. The last are gone by 0.7 + 1.2 = 1.9 seconds,
// within the 2 that FlyParticle allows.
ParticleSettings Flies() {
  return {.sprite = "particleFly",
          .rate = 14,
          .duration = 0.7f,
          .box = {120, 60},
          .lifetime = {0.8f, 1.2f},
          .speed = {200, 460},
          .direction = {20, 160},
          .drag = 1.5f,
          .size = {0.7f, 1.2f},
          .rotation = {-30, 30},
          .spin = {-120, 120}};
}

ParticleSettings Twinkle() {
  return {.sprite = "particleSpark",
          .additive = true,
          .bursts = {{0, 1}},
          .lifetime = 0.8f,
          .size = 1.3f,
          .endSize = 0.5f,
          .spin = 90,
          .color = kGleam,
          .fadeIn = 0.4f};
}

// The smoke that the thief leaves behind on a step in that direction.
ParticleSettings Trail(float degrees) {
  // The smoke drifts against the step, within 15 degrees: a step up at 90 sends it between 255 and
  // 285, which is down. In world space it stays behind when the effect moves on.
  return {.sprite = "particleSmoke",
          .rate = 45,
          .duration = 0.3f,
          .box = {200, 320},
          .lifetime = {0.4f, 0.7f},
          .speed = {120, 260},
          .direction = {degrees + 165, degrees + 195},
          .drag = 2,
          .size = {0.6f, 1.1f},
          .endSize = 1.6f,
          .rotation = kAnyAngle,
          .color = kNight.WithA(0.45f),
          .worldSpace = true};
}

void BuildSpark(GameObject& root) {
  root.Add<SortingLayerExposed>();
  root.Add<RemoveSparkParticle>();
  AddParticles(root, Twinkle());
}

void BuildGrowth(GameObject& root) {
  AddFlourish(root, "chestLevel", 12);
  // Runs the timed template on this same root, which adds the burst, the sorting component and the
  // return to the pool to the picture run.
  Timed(kEffectTime, {Puff("particleStar", kGleam, 7, 420, {0.3f, 0.6f})})(root);
}

void BuildWaterSplash(GameObject& root) {
  auto& splash = root.Add<waterSplashController>();
  splash.anim = AddFlourish(root, "waterSplash", 14);
  // AddFlourish has put the Sprite on the root, so this has to follow it.
  splash.sprite = root.Get<Sprite>();
  splash.part = AddParticles(root, Puff("particleDrop", kWater, 16, 760));
  root.Add<PoolAfterTime>(kEffectTime);
}

// Has neither a duration nor a timer and burns until its owner ends it; CardUI switches the
// emitters on and off with the light. The embers start 150 above a root that sits 55 below its
// parent, so 95 above the parent.
void BuildTorchEmbers(GameObject& root) {
  root.localPosition = {0, -55, 0};
  root.Add<SortingLayerExposed>();
  // From the flame, which burns well above the object.
  ParticleSettings embers{.sprite = "particleDot",
                          .additive = true,
                          .rate = 5,
                          .box = {70, 40},
                          .lifetime = {0.8f, 1.4f},
                          .speed = {50, 110},
                          .direction = {70, 110},
                          .size = {0.12f, 0.26f},
                          .endSize = 0.3f,
                          .color = kGleam};
  AddParticles(root, embers, {0, 150, 0});
}

// Runs without a timer for as long as the mark is needed: slow smoke behind, footprints in front.
void BuildShadowStep(GameObject& root) {
  root.Add<SortingLayerExposed>();
  AddParticles(root,
               {.sprite = "particleSmoke",
                .rate = 7,
                .box = {200, 240},
                .lifetime = {1.2f, 1.8f},
                .speed = {20, 50},
                .direction = {60, 120},
                .size = {0.8f, 1.3f},
                .endSize = 1.4f,
                .rotation = kAnyAngle,
                .spin = {-20, 20},
                .color = kDanger.WithA(0.3f),
                .fadeIn = 0.3f},
               {0, -50, 0});
  // At 2.5 a second and 1.6 seconds of life, about four footprints show at a time. Each climbs
  // some 208 units, from -130 to about 78.
  AddParticles(root,
               {.sprite = "particleFootprint",
                .rate = 2.5f,
                .box = {90, 10},
                .lifetime = 1.6f,
                .speed = 130,
                .direction = 90,
                .rotation = {-12, 12},
                .color = kWhite.WithA(0.85f),
                .fadeIn = 0.2f},
               {0, -130, 0});
}

void BuildEndBird(GameObject& root) {
  auto& flight = root.Add<EndBirdAnimation>();
  flight.shadow = AddSprite(root, "endBirdShadow", {90, -140, 0});
  // The sorting component goes on the feathers' own object and not on the root, and the flight
  // keeps that component as its part.
  flight.part = AddParticles(root, {.sprite = "particleFeather",
                                    .rate = 22,
                                    .duration = 2,
                                    .box = {500, 300},
                                    .lifetime = {1.4f, 2.4f},
                                    .speed = {30, 140},
                                    .gravity = {0, -160},
                                    .size = {0.8f, 1.6f},
                                    .rotation = kAnyAngle,
                                    .spin = {-90, 90},
                                    .color = Color::Hex(0xdfe6ff),
                                    .worldSpace = true})
                    .gameObject()
                    .Add<SortingLayerExposed>();
  flight.bird = AddSprite(root, "endBird");
}

}  // namespace

// BuildResultGem is absent because result gems are made and destroyed without the pool.
void AddEffectTemplates(Pool& pool) {
  pool.AddTemplate("flameParticle", BuildTorchEmbers);
  pool.AddTemplate("shadowStepPart", BuildShadowStep);
  pool.AddTemplate("endBird", BuildEndBird);
  pool.AddTemplate("diamond", BuildGem);
  pool.AddTemplate("glas", BuildShard);

  pool.AddTemplate("sparkParticle", BuildSpark);
  // The third ring starts at 0.5 and lives 0.6 seconds, so kEffectTime must not drop below 1.1 or
  // it is cut short.
  pool.AddTemplate("PlayerStealthWarningPart",
                   Timed(kEffectTime, {Rings(kDanger, 1.4f, {{0, 1}, {0.25f, 1}, {0.5f, 1}})}));
  pool.AddTemplate("abilityParticle", Timed(kEffectTime, {Rings(kWhite, 2), Puff("particleSpark", kGleam, 18, 900)}));
  pool.AddTemplate("chestLevelAnim", BuildGrowth);
  pool.AddTemplate("waterSplashAnim", BuildWaterSplash);

  pool.AddTemplate("FlyParticle", Timed(2, {Rings(kGleam, 3, {{0, 1}, {0.2f, 1}, {0.4f, 1}}), Flies()}));
  // Rings at the back, sparks in front; the fire trap below has its flames at the back and the
  // ring in front.
  pool.AddTemplate("AlertParticle", Sprung<AlertParticleController>(Rings(kAlarm, 1.8f, {{0, 1}, {0.2f, 1}}),
                                                                    Puff("particleSpark", kGleam, 12, 600)));
  pool.AddTemplate("FireTrapParticle",
                   Sprung<FireTrapParticleController>(Flames(36, {200, 120}, {1.2f, 2.4f}), Rings(kFire, 4)));
  pool.AddTemplate("LittleFireParticle", Timed(kEffectTime, {Flames(24, {220, 300}, {0.6f, 1.2f})}));

  // Counter-clockwise from the right.
  float degrees = 0;
  // The names must stay in this order, as each takes the next 45 degrees: UpLeft is fourth and
  // gets 135.
  for (const char* dir : {"Right", "UpRight", "Up", "UpLeft", "Left", "DownLeft", "Down", "DownRight"}) {
    // Smoke is given off for 0.3 seconds and lives at most 0.7, so it is gone at 1.0, just before
    // the effect is pooled.
    pool.AddTemplate(std::string("MoveParticle") + dir, Timed(1.1f, {Trail(degrees)}));
    degrees += 45;
  }
}

}  // namespace bw
