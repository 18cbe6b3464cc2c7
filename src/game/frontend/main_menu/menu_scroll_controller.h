#pragma once

#include "engine/input/gesture_listener.h"
#include "game/shell/intro/title_view.h"
#include "game/shell/main_screen.h"

namespace bw {

class ScrollArea;

// The main menu's stack of screens: it snaps to a whole screen after every swipe. It stands at the world's origin.
class MenuScrollController : public GestureListener {
 public:
  using CurrentScreen = MainScreen;
  static constexpr char kObjectName[] = "MainController";
  // One screen in design units: 2272, and on a tall screen the whole view, so that a screen at rest shows nothing of
  // its neighbours.
  static float fixedScreenHeight();

  // Its local y is a screen's number times the screen height.
  Ref<GameObject> content;
  Ref<ScrollArea> scrollArea;
  // Above and below the content.
  Ref<GameObject> intro, footer;
  TitleView title;
  // The title waits for its first touch.
  bool firstLoad = false;
  Ref<GameObject> swipeArrow;
  CurrentScreen currentScreen = CurrentScreen::Start;

  // At once, as the scene opens.
  void MoveMenuToScreen(CurrentScreen screen);
  static CurrentScreen GetCurrentScreen(float y);
  void SnapToPosition();
  void MoveToScreen(CurrentScreen screen);
  // Keeps the title and the footer attached to content that stands at `y`.
  void MoveByScroll(float y);
  void MoveByTouch(float y) { MoveByScroll(y); }

 private:
  void Awake() override;
  void LateUpdate() override { MoveByScroll(content->localPosition.y); }
  void OnFingerDown(const Gesture&) override { StartRoutine(CoMoveMenu()); }
  void OnWheel(const Gesture&, float) override { StartRoutine(CoMoveMenu()); }

  void ShowTitle();
  void SnapIfSlowerThan(float speed);
  Routine CoMoveMenu();
};

}  // namespace bw
