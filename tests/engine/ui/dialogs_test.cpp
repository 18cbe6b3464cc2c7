/*
 * Checks that alerts block what lies behind them, appear one after another, and survive a change
 * of scene without calling owners that are gone. Press finds a button by its handler name and taps
 * its position through the real input path, so a covered button is found but does not react.
 * Callbacks note their names in `calls`, whose order is the result.
 */
#include "engine/ui/dialogs.h"

#include "engine/core/scenes.h"
#include "engine/graphics/graphics.h"
#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "fixtures/stage.h"

namespace bw {
namespace {

class Alerts : public Stage {
 protected:
  void TapAt(Vec3 world) {
    for (const auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up})
      input.Push({kind, camera.WorldToScreen(world)});
    Step();
  }

  void Press(std::string_view handler) {
    const auto buttons = world.root().GetInChildren<Button>();
    const auto button = std::ranges::find(buttons, handler, &Button::handler);
    ASSERT_NE(button, buttons.end()) << handler;
    TapAt((*button)->gameObject().position());
  }

  // The name is captured by value because the callback runs long after this call. The owner is the
  // object without which the callback must not run.
  AlertButton Noting(const std::string& name, const Object* owner = nullptr) {
    return {name, name, [this, name] { calls.push_back(name); }, owner};
  }

  Graphics graphics;
  Dialogs dialogs;
  std::vector<std::string> calls;
};

TEST_F(Alerts, TakeAllInputAndWaitTheirTurn) {
  GameObject& behind = NewObject();
  behind.localPosition.y = 1000;
  behind.Add<BoxCollider>(Vec2{100, 100});
  behind.Add<Button>().Bind("Behind", behind, Noting("Behind").call);
  ShowAlert({"Title", "Message", {Noting("Yes"), Noting("No")}});
  // An empty title and a huge message must not keep the alert from being shown or closed.
  ShowAlert({"", std::string(100'000, 'x'), {Noting("Second")}});

  // The first two taps on "Behind" each meet an open alert. "No" closes the first and brings up
  // the second, and the last tap gets through.
  for (const char* handler : {"Behind", "No", "Behind", "Second", "Behind"}) Press(handler);
  EXPECT_THAT(calls, testing::ElementsAre("No", "Second", "Behind"));
}

TEST_F(Alerts, OutliveTheSceneButDoNotCallIntoIt) {
  // The owner belongs to the scene that is about to be replaced.
  ShowAlert({"Title", "Message", {Noting("Ok", &NewObject())}});
  scenes::Register("Next", [](GameObject&) {});
  scenes::LoadAsync("Next");
  Step();
  Press("Ok");
  EXPECT_FALSE(dialogs.isAlertOpen());
  EXPECT_THAT(calls, testing::IsEmpty());
}

}  // namespace
}  // namespace bw
