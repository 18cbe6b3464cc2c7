#include "engine/graphics/draw_merger.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

namespace bw {
namespace {

// Two textures, told apart only by their addresses.
void* const kSheet = reinterpret_cast<void*>(0x10);
void* const kOther = reinterpret_cast<void*>(0x20);
constexpr Rect kScreen{{0, 0}, {100, 100}};

struct Step {
  void* texture;
  Vec2 at;
  Rect clip = kScreen;
};

// Each draw as its texture's letter and how many squares of 10 it holds.
std::string Merged(const std::vector<Step>& steps) {
  DrawMerger merger;
  for (const Step& step : steps) {
    const Rect square{step.at, step.at + Vec2{10, 10}};
    merger.Add({step.texture, 1, step.clip}, std::span(&square, 1));
  }
  std::string drawn;
  for (const DrawMerger::Draw& draw : merger.draws()) {
    drawn += fmt::format("{}{} ", draw.kind.texture == kSheet ? 'S' : 'O', draw.areas.size());
  }
  return drawn;
}

TEST(DrawMerger, JoinsADrawToAnEarlierOneOfItsKindOnlyPastDrawsThatItDoesNotOverlap) {
  const struct {
    const char* what;
    std::vector<Step> steps;
    const char* drawn;
  } kCases[] = {
      {"apart", {{kSheet, {0, 0}}, {kOther, {50, 50}}, {kSheet, {20, 0}}}, "S2 O1 "},
      {"on what lies between", {{kSheet, {0, 0}}, {kOther, {50, 50}}, {kSheet, {55, 55}}}, "S1 O1 S1 "},
      // No pixel is painted by both.
      {"edge to edge", {{kSheet, {0, 0}}, {kOther, {10, 0}}, {kSheet, {20, 0}}}, "S2 O1 "},
      {"past two kinds", {{kSheet, {0, 0}}, {kOther, {50, 50}}, {kOther, {70, 70}}, {kSheet, {20, 0}}}, "S2 O2 "},
      {"another clip", {{kSheet, {0, 0}}, {kSheet, {20, 0}, {{0, 0}, {50, 50}}}}, "S1 S1 "},
      {"wholly clipped away", {{kSheet, {0, 0}}, {kOther, {60, 60}, {{0, 0}, {50, 50}}}}, "S1 "},
      // The clip keeps the middle draw to the left half, away from the last.
      {"overlap only outside the clip",
       {{kSheet, {0, 0}}, {kOther, {45, 0}, {{0, 0}, {50, 100}}}, {kSheet, {52, 0}}},
       "S2 O1 "},
  };
  for (const auto& [what, steps, drawn] : kCases) EXPECT_EQ(Merged(steps), drawn) << what;
}

TEST(DrawMerger, StartsEachFrameAfresh) {
  DrawMerger merger;
  const Rect square{{0, 0}, {10, 10}};
  EXPECT_EQ(merger.Add({kSheet, 1, kScreen}, std::span(&square, 1)), 0);
  merger.Clear();
  EXPECT_EQ(merger.Add({kOther, 1, kScreen}, std::span(&square, 1)), 0);
  ASSERT_EQ(merger.draws().size(), 1);
  EXPECT_EQ(merger.draws()[0].kind.texture, kOther);
  EXPECT_EQ(merger.draws()[0].areas.size(), 1);
}

}  // namespace
}  // namespace bw
