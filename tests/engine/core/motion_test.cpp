/*
 * Checks how transforms and tweens move objects over frames of a sixtieth of a second, and that
 * easing curves are continuous. Intermediate positions are compared with a tolerance, but end
 * values exactly, so a finished tween has to land on its target without leftover rounding.
 */
#include "engine/core/tween.h"
#include "fixtures/stage.h"

namespace bw {
namespace {

using Motion = Stage;

// The child lies (0, 20) from the parent; turning that back by 90 degrees gives (20, 0), and
// halving it for the scale gives (10, 0). Depth is only shifted, 0 - (-3) = 3, not scaled.
TEST_F(Motion, ReparentingKeepsTheWorldPose) {
  GameObject& parent = NewObject();
  parent.localPosition = {100, 50, -3};
  parent.localRotation = 90;
  parent.SetScale(2);
  GameObject& child = NewObject();
  child.localPosition = {100, 70, 0};
  child.SetParent(parent);
  EXPECT_NEAR(child.localPosition.x, 10, 1e-4);
  EXPECT_NEAR(child.localPosition.y, 0, 1e-4);
  EXPECT_EQ(child.localPosition.z, 3);
  EXPECT_EQ(child.localRotation, -90);
  EXPECT_EQ(child.localScale, Vec2(0.5f, 0.5f));
}

TEST_F(Motion, ATweenStartsFromWhereTheFrameLeftItsObjectAndLandsExactly) {
  GameObject& object = NewObject();
  tween::MoveLocalX(object, 0.3f, 0.2f, Ease::Linear);
  // Set after the tween was made, yet it counts as the start: halfway from 100.3 to 0.3 is 50.3.
  // From 350 to 10 the short way passes 0, where the long way would pass 180.
  object.localPosition.x = 100.3f;
  object.localRotation = 350;
  tween::Rotate(object, 10, 0.2f, Ease::Linear);
  Step(6);
  EXPECT_NEAR(object.localPosition.x, 50.3f, 1e-3);
  EXPECT_NEAR(object.localRotation, 0, 1e-3) << "the short way round";
  Step(6);
  EXPECT_EQ(object.localPosition.x, 0.3f);
  EXPECT_FALSE(tween::IsTweening(&object));
}

TEST_F(Motion, KillStopsOneObjectsTweensWhereTheyStand) {
  GameObject& stopped = NewObject();
  GameObject& other = NewObject();
  for (GameObject* object : {&stopped, &other}) tween::MoveLocalY(object, 60, 1, Ease::Linear);
  Step(30);
  tween::Kill(stopped);
  Step(30);
  EXPECT_NEAR(stopped.localPosition.y, 30, 1e-3);
  EXPECT_EQ(other.localPosition.y, 60);
}

TEST_F(Motion, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  GameObject& object = NewObject();
  object.SetScale(5);
  tween::ShakeScale(object, 1, {.strength = 20}, Ease::Linear);
  float farthest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    farthest = std::max(farthest, Length(object.localScale - Vec2{5, 5}));
  }
  // The lower bound proves that the object really shook; the upper one leaves 0.01 for rounding.
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(10), testing::Le(20.01f)));
  EXPECT_EQ(object.localScale, Vec2(5, 5));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // Relies on OutBounce having the highest value of the enumeration. A thousandth of the time may
  // change the value by no more than 0.01.
  for (int curve = 0; curve <= static_cast<int>(Ease::OutBounce); ++curve) {
    float previous = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float value = Evaluate(static_cast<Ease>(curve), step / 1000.0f);
      ASSERT_NEAR(value, previous, 0.01f) << "curve " << curve << " at " << step;
      previous = value;
    }
    EXPECT_EQ(previous, 1);
  }
}

}  // namespace
}  // namespace bw
