/*
 * Throws a gem or shard into the air, lets it bounce on a ground line of its own and then fades it
 * out. The Build functions assemble the object, and Setup picks a shape and starts CheckBounce,
 * which runs the whole life of the piece: Launch, a shadow for each frame, a Bounce at each touch
 * of the line, and CoRemove. The body is kinematic outside the flight, so gravity acts only
 * between Launch and the last bounce.
 */
#include "game/presentation/effects/debris.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/body.h"
#include "engine/graphics/build.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/effects/add_fake_gravity.h"

namespace bw {
namespace {

constexpr int kShapes = 4;
constexpr float kShadowDrop = 40;
// From this height on a piece casts no shadow.
constexpr float kMaxShadowHeight = 250;

Debris& BuildPiece(GameObject& root) {
  auto& debris = root.Add<Debris>();
  debris.body = root.Add<Body>();
  debris.body->mass = 1.25f;
  root.Add<AddFakeGravity>();
  debris.shadowTransform = root.AddChild("shadow");
  debris.shadow = AddSprite(*debris.shadowTransform, "");
  // Flattened, so that it reads as lying on the table.
  debris.shadow->gameObject().localScale = {1, 0.4f};
  debris.sprite = AddSprite(root, "");
  // The piece stays invisible until Launch scales it up.
  root.SetScale(0);
  return debris;
}

}  // namespace

void Debris::SetOrder(int order) {
  sprite->sortingOrder = order;
  shadow->sortingOrder = order - 1;
}

void Debris::Start() {
  // Pooled pieces are set up by OnSpawned instead, so Setup does not run twice for them.
  if (isResultDiamond) Setup();
}

void Debris::Setup() {
  const std::string shape = fmt::format("{}{}", isGem ? "gem" : "glas", random::Int(0, kShapes));
  sprite->SetSprite(shape);
  shadow->SetSprite(shape);
  sprite->color = kWhite;
  shadow->color = kBlack.WithA(0);
  sprite->gameObject().localRotation = 1;
  canBounce = 0;
  canMoveTowards = false;
  body->isKinematic = true;
  gameObject().SetScale(0);
  StartRoutine(CheckBounce());
}

Routine Debris::CheckBounce() {
  // Gives the maker time to place the piece, since Launch measures the ground line from its
  // position.
  co_await Seconds{0.05f};
  const bool toLeft = random::Int(1, 101) < 50;
  Launch(toLeft);
  Vec2 impulse;
  impulse.y = random::Int(850, 2200);
  impulse.x = random::Int(59, 100) * (toLeft ? -1 : 1);
  for (const int bounces = random::Int(3, 6); canBounce < bounces;) {
    CastShadow(gameObject().localPosition.y - bounceHeight);
    co_await NextFrame{};
    if (gameObject().localPosition.y > bounceHeight) continue;
    Bounce(impulse);
    // Bounces lose height: an upward impulse of 2000 is followed by 1000, then 500.
    impulse /= 2;
  }
  shadowTransform->localPosition = {0, -kShadowDrop, 0};
  body->isKinematic = true;
  body->velocity = {0, 0};
  co_await CoRemove();
}

void Debris::Launch(bool toLeft) {
  const int sideways = random::Int(55, toLeft ? -625 : 650);
  const int upwards = random::Int(2811, 3550);
  // Puts the line anywhere from 500 above the start to 200 below it.
  bounceHeight = gameObject().localPosition.y - random::Int(-500, 200);
  body->isKinematic = false;
  body->AddImpulse({sideways, upwards});
  tween::Rotate(sprite, random::Int(0, toLeft ? 50 : -50), 0.5f, Ease::OutSine);
  tween::Scale(this, random::Float(0.55f, 0.95f), 0.2f, Ease::OutSine);
}

void Debris::Bounce(Vec2 impulse) {
  // Cancels the fall first, or it would eat into the impulse.
  body->velocity.y = 0;
  // Moves the line below the piece. Left where it was, it would still count as touched in the next
  // frame and set off another bounce.
  bounceHeight = gameObject().localPosition.y - random::Int(15, 55);
  body->AddImpulse(impulse);
  Audio().Play("gem");
  ++canBounce;
}

// The shadow hangs lower and shrinks as the piece climbs: at a height of 100 it sits 140 below, at
// a scale of 1 - 100 / 250 = 0.6. On or under the line only the scale changes.
void Debris::CastShadow(float height) {
  ScaleShadow(std::abs(height));
  if (height <= 0) return;
  shadow->color = kBlack.WithA(0.8f);
  shadowTransform->localPosition = {0, -kShadowDrop - height, 0};
}

void Debris::ScaleShadow(float distanceFromGround) {
  shadowTransform->SetScale(1 - Clamp01(distanceFromGround / kMaxShadowHeight));
}

// Ends at once unless canMoveTowards is set, so it has to be started during the fade, after
// CoRemove raises the flag.
Routine Debris::CoMoveToWardsPlayer() {
  constexpr float kRate = 3;
  const Ref<Card> thief = Table().cardPlayer;
  while (canMoveTowards) {
    const Vec2 here = gameObject().position();
    if (glm::distance(here, Vec2(thief->position())) > 1) {
      const Vec2 gold = thief->cardPlayerUI->goldIcon->gameObject().position();
      // Covers a share of the remaining way, about 5% in a frame of 1/60 second, and follows the
      // icon if it moves.
      gameObject().SetPosition({Lerp(here, gold, Clamp01(clock::DeltaTime() * kRate)), 0});
    }
    co_await NextFrame{};
  }
}

Routine Debris::CoRemove() {
  co_await Seconds{isResultDiamond ? random::Float(1, 2.5f) : 0.5f};
  tween::Fade(sprite, 0, 1, Ease::OutSine);
  tween::Fade(shadow, 0, 1, Ease::OutSine);
  canMoveTowards = true;
  // As long as the two fades, which leaves the pull toward the gold exactly that window.
  co_await Seconds{1};
  canMoveTowards = false;
  isResultDiamond ? Destroy(this) : Despawn(this);
}

void BuildGem(GameObject& root) { BuildPiece(root); }
void BuildShard(GameObject& root) { BuildPiece(root).isGem = false; }
void BuildResultGem(GameObject& root) { BuildPiece(root).isResultDiamond = true; }

}  // namespace bw
