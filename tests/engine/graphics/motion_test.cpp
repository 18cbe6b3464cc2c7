/*
 * Runs bodies, sprite animations and particles for a counted number of frames and checks where
 * each stands afterwards. The body test begins and finishes frames of its own length, while the
 * others go through Step(). Only the last test draws; the rest read their results from the
 * components.
 */
#include "easel.h"
#include "engine/core/random.h"
#include "engine/graphics/body.h"
#include "engine/graphics/sprite_animator.h"

namespace bw {
namespace {

using Motion = Easel;

TEST_F(Motion, ABodyFliesTheSameArcAtAnyFrameRate) {
  for (const int rate : {30, 60, 144}) {
    auto& body = NewObject().Add<Body>();
    body.mass = 2;
    body.AddImpulse({200, 2000});
    for (int frame = 0; frame < rate; ++frame) {
      body.AddForce({0, -2000});
      world.BeginFrame(1.0 / rate);
      world.FinishFrame();
    }
    // The impulse on a mass of 2 gives a speed of 100, 1000, and the force takes 1000 a second off
    // the climb: after one second, 1000 - 500 = 500 up.
    EXPECT_LT(Length(Vec2(body.gameObject().localPosition) - Vec2{100, 500}), 0.1f) << rate;
  }
}

TEST_F(Motion, AnAnimatorLoopsOrRestsOnItsLastFrame) {
  Sprite& sprite = AddSprite(root, "");
  auto& animator = sprite.gameObject().Add<SpriteAnimator>(SpriteAnimation{"once", {"red", "tip", "frame"}, 10});
  animator.Add({"loop", {"red", "tip"}, 10, true});
  animator.PlayFromFrame(1);
  EXPECT_EQ(sprite.spriteName(), "tip");
  Step(60);
  EXPECT_EQ(sprite.spriteName(), "frame");
  EXPECT_FALSE(animator.isPlaying());

  animator.Play("loop");
  // At six steps a picture, 17 steps end within the third, which is red again, and one more begins
  // the fourth.
  Step(17);
  EXPECT_EQ(sprite.spriteName(), "red");
  Step();
  EXPECT_EQ(sprite.spriteName(), "tip");
}

TEST_F(Motion, ParticlesFollowRateAndBurstsAndLeaveTheGamesDiceAlone) {
  random::Seed(7);
  const float undisturbed = random::Float();
  random::Seed(7);

  ParticleSystem& system = AddParticles(root, {.sprite = "red", .rate = 5, .bursts = {{0, 3}, {1, 10}}, .lifetime = 3});
  Step(30);
  EXPECT_EQ(system.particleCount(), 3 + 2);
  system.settings.rate = 0;
  Step(60);
  EXPECT_EQ(system.particleCount(), 3 + 2 + 10);
  // With the rate back at 5, it is emitting alone that stops new particles while the old ones live
  // out their 3 seconds.
  system.settings.rate = 5;
  system.emitting = false;
  Step(180);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_EQ(random::Float(), undisturbed);
}

TEST_F(Motion, OnlyWorldSpaceParticlesStayBehind) {
  AddParticles(root, {.sprite = "red", .fadeIn = 0, .worldSpace = true}).Emit(1);
  AddParticles(root, {.sprite = "tip", .fadeIn = 0}).Emit(1);
  root.localPosition.x = 300;
  Step();
  Draw();
  EXPECT_EQ(PixelAt(0, 0), kRed);
  EXPECT_EQ(PixelAt(320, 0), kGreen);
}

}  // namespace
}  // namespace bw
