/*
 * Feeds finger, key and wheel events into a stage and checks the gestures, clicks and scrolling
 * that come of them. Send() turns a world position into a screen position, pushes one event and
 * steps, while events pushed straight into the input wait for the next step and go in together.
 * The Ear sits on an object of its own without a collider and hears gestures whatever they land
 * on, and all buttons share one click counter.
 */
#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text_field.h"
#include "fixtures/stage.h"

namespace bw {
namespace {

using testing::ElementsAre;
using enum InputEvent::Kind;

struct Ear : GestureListener {
  void Hear(std::string word, const Gesture& gesture) {
    heard.push_back(gesture.selection ? word + " " + gesture.selection->name : word);
  }
  void OnFingerDown(const Gesture& gesture) override { Hear("down", gesture); }
  void OnFingerUp(const Gesture& gesture) override { Hear("up", gesture); }
  void OnTap(const Gesture& gesture) override { Hear("tap", gesture); }
  void OnLongPress(const Gesture& gesture) override { Hear("hold", gesture); }
  // Updates are left out, so a drag adds the same two entries however long it lasts.
  void OnDrag(const Gesture& gesture, DragPhase phase) override {
    if (phase != DragPhase::Updated) Hear(phase == DragPhase::Started ? "drag" : "drop", gesture);
  }

  std::vector<std::string> heard;
};

class Touch : public Stage {
 protected:
  // The frames run with the finger where this event left it, so a larger count makes it rest
  // there.
  void Send(InputEvent::Kind kind, Vec2 world = {}, int frames = 1) {
    input.Push({kind, camera.WorldToScreen({world, 0})});
    Step(frames);
  }
  GameObject& Box(std::string name, Vec3 at, Node parent = {}) {
    GameObject& box = NewObject(parent);
    box.name = std::move(name);
    box.localPosition = at;
    box.Add<BoxCollider>(Vec2{200, 200});
    return box;
  }
  void CountClicks(GameObject& object) {
    object.Add<Button>().Bind("Click", object, [this] { ++clicks; });
  }

  Ear& ear = NewObject().Add<Ear>();
  int clicks = 0;
};

TEST_F(Touch, TellsTapsHoldsAndDragsApart) {
  Box("a", {0, 0, 0});
  Box("b", {400, 0, 0});
  Send(Down);
  Send(Up, {10, 10});
  Send(Down, {}, 70);
  Send(Up);
  Send(Down);
  // As many frames as the hold above, but a finger that has begun to drag no longer counts as
  // holding.
  Send(Move, {400, 0}, 70);
  Send(Up, {400, 0});
  EXPECT_THAT(ear.heard, ElementsAre("down a", "up a", "tap a", "down a", "hold a", "up a",  //
                                     "down a", "drag a", "drop b", "up b"));
}

TEST_F(Touch, ADialogEndsARunningDragOnNothingAndShutsOthersOut) {
  Box("a", {0, 0, 0});
  Send(Down);
  Send(Move, {90, 0});
  // At 90 the finger is still over a, which reaches to 100, yet the drag must end without a
  // selection.
  input.modal = NewObject();
  Step();
  Send(Up);
  Send(Down);
  input.Push({.kind = Text, .text = "a"});
  Send(Back);
  EXPECT_THAT(ear.heard, ElementsAre("down a", "drag a", "drop", "up"));
  EXPECT_FALSE(input.backReleased());
  EXPECT_EQ(input.typed(), "");
}

TEST_F(Touch, PicksTheNearestEnabledCollider) {
  GameObject& near = Box("near", {0, 0, -1});
  Box("far", {0, 0, 0});
  GameObject& later = Box("later", {0, 0, 0});
  EXPECT_EQ(Pick({0, 0, 0}), &near);
  near.Get<BoxCollider>()->enabled = false;
  EXPECT_EQ(Pick({0, 0, 0}), &later);
  // Turned by 45 degrees, the box reaches about 141 along x, so 130 hits it, while the unturned
  // one ends at 100.
  later.localRotation = 45;
  EXPECT_EQ(Pick({130, 0, 0}), &later);
}

TEST_F(Touch, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  CountClicks(Box("button", {0, 0, 0}));
  // Only the last pair clicks: both its ends lie on the button, which spans -100 to 100, and
  // sliding 160 between them does no harm.
  for (const auto& [from, to] : {std::pair{0, 300}, {300, 0}, {-80, 80}}) {
    Send(Down, {from, 0});
    Send(Up, {to, 0});
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(Touch, ASwipeFromAButtonScrollsGlidesAndSpringsBack) {
  GameObject& window = Box("window", {0, 0, 0});
  auto& area = window.Add<ScrollArea>();
  area.content = window.AddChild("content");
  area.visibleLength = 200;
  area.contentLength = 600;
  CountClicks(Box("button", {0, 0, 0}, area.content));

  Send(Down);
  for (float y : {50, 100, 150}) Send(Move, {0, y});
  EXPECT_FLOAT_EQ(area.offset(), 150);
  Send(Up, {0, 150}, 200);
  // The content can move by 600 - 200 = 400, and the glide has to come to rest exactly there.
  EXPECT_EQ(area.offset(), 400);
  EXPECT_FALSE(area.isSwiping());
  EXPECT_EQ(clicks, 0);

  input.Push({Wheel, camera.WorldToScreen({}), 1});
  Step(200);
  EXPECT_LT(area.offset(), 200);
}

TEST_F(Touch, WhatIsSwitchedOffUnderTheFingerLetsGo) {
  GameObject& window = Box("window", {0, 0, 0});
  auto& area = window.Add<ScrollArea>();
  area.content = window.AddChild("content");
  CountClicks(Box("button", {0, 0, 0}, area.content));
  Send(Down);
  window.SetActive(false);
  Send(Up);

  // This press comes while the window is off, so switching the window on again must not bring it
  // to life.
  Send(Down);
  window.SetActive(true);
  EXPECT_FALSE(area.isPressed());
  Send(Up);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Touch, ATextFieldCountsAndErasesWholeCharacters) {
  auto& field = Box("field", {0, 0, 0}).Add<TextField>();
  field.maxLength = 3;
  input.Push({.kind = Text, .text = "unfocused"});
  Step();
  Send(Down);
  // Three characters fit, so the z is dropped, and Backspace then takes all three bytes of 猫 at
  // once.
  input.Push({.kind = Text, .text = "aж猫z"});
  Send(Backspace);
  EXPECT_EQ(field.text(), "aж");
}

}  // namespace
}  // namespace bw
