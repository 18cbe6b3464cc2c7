/*
 * Checks how the view is fitted to a screen's shape, how shakes exclude one another, and how a
 * rope is curved between its two ends. The expected numbers are worked out by hand and compared
 * with what the camera, the shaken objects and the line's points hold afterwards.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/platform/device.h"
#include "game/shell/menu/draw_rope_org.h"
#include "game/shell/ui_utility.h"
#include "support/game_test.h"

namespace bw {
namespace {

using Screen = GameTest;

TEST_F(Screen, FitsEveryShape) {
  using enum UIUtility::DeviceType;
  // In the second row the half view is 640 * 2340 / 1080 = 1386.67, and the offset is what the
  // full view has beyond the design height: 2773.33 - 2272 = 501.33.
  const struct {
    int width, height, designHeight;
    float halfView, offset;
    UIUtility::DeviceType at300Dpi;
  } cases[] = {
      {1080, 1920, 2272, 1136, 0, Tablet},   {1080, 2340, 2272, 1386.67f, 501.33f, Phone},
      {1080, 2052, 2272, 1216, 160, Tablet}, {1536, 2048, 2048, 1024, 0, Tablet},
      {640, 960, 1920, 1024, 0, Phone},
  };
  for (const auto& screen : cases) {
    SCOPED_TRACE(screen.height);
    NewProfile({.game = {.screenWidth = screen.width, .screenHeight = screen.height}});
    game->Start();
    Device::Current().dotsPerInch = 300;
    EXPECT_EQ(UIUtility::GetScreenHeight(), screen.designHeight);
    EXPECT_NEAR(MainCamera().orthographicSize, screen.halfView, 0.01);
    EXPECT_NEAR(UIUtility::GetScreenOffset(), screen.offset, 0.01);
    EXPECT_EQ(UIUtility::GetDeviceType(), screen.at300Dpi);
  }
}

GameObject& Shake(float seconds) {
  GameObject& object = Instantiate([](GameObject&) {});
  object.Add<Component>().StartRoutine(UIUtility::CoShake(10, seconds, object));
  return object;
}

TEST_F(Screen, OneShakeRunsAtATimeAndASceneChangeDoesNotJamIt) {
  constexpr Vec3 kRest{0, 0, 0};
  game->GoToScene("MainScene");
  EXPECT_NE(Shake(60).localPosition, kRest);
  EXPECT_EQ(Shake(1).localPosition, kRest);

  // The first shake still has nearly all its 60 seconds to go here. If it went on counting as
  // running after its scene is gone, the next one would never move.
  game->GoToScene("MapScene");
  const GameObject& later = Shake(1);
  EXPECT_NE(later.localPosition, kRest);
  game->Wait(1.1);
  EXPECT_EQ(later.localPosition, kRest);
}

TEST_F(Screen, ARopeSagsWhenLevelAndStaysStraightWhenUpright) {
  GameObject& root = Instantiate([](GameObject&) {});
  GameObject& end = root.AddChild("end", {700, 0, 0});
  DrawRopeOrg& rope = AddRope(root, root.AddChild("start"), end, 960, 0);
  rope.RedrawRope();
  // Point 5 is the middle of the eleven, at half of 700 across, and hangs 490000 / 2800 = 175
  // below the ends.
  EXPECT_EQ(rope.lineR->points.at(5), Vec2(350, -700 * 700 / (8 * 350)));

  end.localPosition = {0, -3000, 0};
  rope.RedrawRope();
  for (int i = 0; i <= 10; ++i) EXPECT_NEAR(rope.lineR->points.at(i).y, -300 * i, 0.1);
}

}  // namespace
}  // namespace bw
