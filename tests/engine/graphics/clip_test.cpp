/*
 * Builds clips from the game's art and checks their frames, named sequences, part poses and
 * colours. A test plays or seeks a sequence, steps the stage, collects a draw list where it needs
 * poses, and then reads the parts. Clips nest, so a sequence is often chosen on a part found by
 * name inside the built clip.
 */
#include "engine/graphics/clip.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/assets.h"
#include "fixtures/stage.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A stage with the game's own art. Two of its steps make one frame of a clip.
class Clips : public Stage {
 protected:
  Clip& Build(const std::string& name) {
    return Instantiate<Clip>([&name](GameObject& root) { BuildClip(root, name); });
  }
  // The list itself is thrown away; tests call this after changing a frame or sequence and before
  // reading a part's position, scale or colour.
  void Draw() { DrawList().Collect(); }

  Graphics graphics;
};

// Going through a Ref makes a missing child fail as an empty Ref when followed, not as a bare null
// pointer.
GameObject& Part(const Clip& clip, std::string_view name) { return *Ref(clip.gameObject().FindChild(name)); }

TEST_F(Clips, EverySpriteLoadsAndEveryClipBuilds) {
  const auto index = nlohmann::json::parse(ReadAsset("art/index.json"));
  for (const auto& [name, entry] : index.at("sprites").items()) {
    EXPECT_FALSE(graphics.art().Require(name)->Rasterize({1, 1}).empty()) << name;
  }
  // Keeps the loop below from passing on an empty list of names.
  ASSERT_THAT(ClipNames(), testing::Contains("CardEffectHidden"));
  for (const std::string& name : ClipNames()) Build(name);
  Draw();
}

TEST_F(Clips, ALoopReturnsToItsLoopFrameAndOtherSequencesRestOnTheirLast) {
  Clip& shouting = *Build("GuardAlertLight").FindPart("alert_light_clip");
  Clip& hiding = Build("CardEffectHidden");
  // Playing starts at frame 1, so the last frame is frameCount() - 1 frames away, at two steps
  // each. One frame more wraps to 8, not to 1.
  Step(2 * (shouting.frameCount() - 1));
  EXPECT_EQ(shouting.currentFrame(), shouting.frameCount());
  Step(2);
  EXPECT_EQ(shouting.currentFrame(), 8);
  Step(200);
  EXPECT_EQ(hiding.currentFrame(), hiding.frameCount());

  // A frame below the first is clamped to 1, and the clip stays there until Play; ten steps are
  // then five frames, from 1 to 6.
  hiding.GotoAndStop(-3);
  Step(10);
  EXPECT_EQ(hiding.currentFrame(), 1);
  hiding.Play();
  Step(10);
  EXPECT_EQ(hiding.currentFrame(), 6);
}

TEST_F(Clips, PartsGlideBetweenKeysAndGoHomeWhenTheSequenceChanges) {
  Clip& guard = Build("GuardIdleShadow");
  Clip& eyes = *guard.FindPart("idle_shadow_eyes_clip");
  const auto pupilsFor = [&](std::string_view direction) {
    eyes.Play(direction);
    Draw();
    return Part(guard, "pupils").position();
  };
  const Vec3 ahead = pupilsFor("ahead");
  EXPECT_LT(pupilsFor("left").x, ahead.x);
  EXPECT_GT(pupilsFor("up").y, ahead.y);
  // Exact equality: returning to a sequence must leave nothing of the directions played in
  // between.
  EXPECT_EQ(pupilsFor("ahead"), ahead);

  Step(20);
  Draw();
  const float breath = Part(guard, "body").localScale.y;
  // A single step is half a clip frame, so the growth shows that parts move between frames too.
  Step();
  Draw();
  EXPECT_GT(Part(guard, "body").localScale.y, breath);
}

TEST_F(Clips, AColourMultipliesWithTheFadesOfASequence) {
  Clip& hiding = Build("CardEffectHidden");
  const auto veilAt = [&](int frame) {
    hiding.GotoAndStop(frame);
    Draw();
    return Part(hiding, "veil").Get<Sprite>()->color;
  };
  hiding.SetColor({1, 0, 0, 0.5f});
  // At frame 10 the veil is not faded, so the tint comes through unchanged; on the last frame a
  // fade of 0 wins over the tint's 0.5.
  EXPECT_EQ(veilAt(10), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(veilAt(hiding.frameCount()).a, 0);

  // The old clip has to be gone first, or its quads could appear in the list that must be empty.
  Destroy(hiding);
  Step();
  Build("cardAnimationMagpie").SetColor(kWhite.WithA(0));
  DrawList list;
  list.Collect();
  EXPECT_THAT(list.quads(), testing::IsEmpty());
}

// "Guard", "Idle" and "Light" name the clip GuardIdleLight with the parts idle_light_clip and
// idle_light_eyes_clip. The Overseer is listed twice because its eyes are separate parts.
TEST_F(Clips, EveryWatcherHasEyesForEachStateLookAndDirection) {
  const std::pair<const char*, const char*> states[] = {{"Idle", "idle"}, {"Distract", "distract"}, {"Alert", "alert"}},
                                            looks[] = {{"Light", "light"}, {"Shadow", "shadow"}},
                                            watchers[] = {{"Guard", "eyes"},     {"Warden", "eyes"},
                                                          {"Dog", "eyes"},       {"Owl", "eyes"},
                                                          {"Overseer", "eyesL"}, {"Overseer", "eyesR"}};
  for (const auto& [watcher, pair] : watchers) {
    for (const auto& [stateWord, state] : states) {
      for (const auto& [lookWord, look] : looks) {
        const Clip& clip = Build(fmt::format("{}{}{}", watcher, stateWord, lookWord));
        EXPECT_TRUE(clip.FindPart(fmt::format("{}_{}_clip", state, look))) << clip.assetName();
        Clip* eyes = clip.FindPart(fmt::format("{}_{}_{}_clip", state, look, pair));
        // Stops the test here because the pointer is followed on the next line.
        ASSERT_TRUE(eyes) << clip.assetName();
        // There is no expectation on Play itself; an unknown sequence shows up among the reported
        // problems.
        for (const char* direction : {"left", "right", "up", "down"}) eyes->Play(direction);
      }
    }
  }
}

TEST_F(Clips, AThiefShowsOneStateInOneLook) {
  Clip& thief = Build("cardAnimationThief7");
  const auto shown = [&thief] {
    std::vector<std::string> figures;
    for (const Clip* clip : thief.gameObject().GetInChildren<Clip>()) {
      // Keeps the clips whose object bears the name of their asset, which leaves out parts named
      // for their role, such as "door_clip".
      if (clip->gameObject().name == clip->assetName()) figures.push_back(clip->assetName());
    }
    return figures;
  };
  EXPECT_THAT(shown(), ElementsAre("Thief7IdleShadow"));
  EXPECT_FALSE(Part(thief, "door_clip").activeInHierarchy());

  thief.FindPart("_CARD_ANIMATION_clip")->Play("caught");
  thief.FindPart("state_caught_clip")->Play("light");
  EXPECT_THAT(shown(), ElementsAre("Thief7CaughtLight"));
  EXPECT_TRUE(Part(thief, "door_clip").activeInHierarchy());
}

// An unknown clip still builds, with a single frame, and an unknown sequence is reported too, so a
// missing asset does not stop the caller.
TEST_F(Clips, WhatIsMissingIsReported) {
  EXPECT_EQ(Build("Nobody").frameCount(), 1);
  Build("TorchIdleLight").Play("dance");
  Draw();
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Nobody"), HasSubstr("dance")));
  ClearProblems();
}

}  // namespace
}  // namespace bw
