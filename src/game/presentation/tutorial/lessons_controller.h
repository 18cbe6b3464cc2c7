#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Button;
class ScrollArea;

// The list from which the tutorial is played again, whole or one lesson at a time.
class LessonsController : public Component {
 public:
  // From the left edge and the top of `scrollContent`.
  static constexpr Vec2 kFirstRow{640, -500};
  static constexpr float kRowPitch = 550;

  Ref<GameObject> scrollContent;
  Ref<ScrollArea> scrollUI;
  Ref<Button> backButton;

  // Remembers how far the list was scrolled.
  void Leave(const char* sceneToLoad);

 private:
  void Start() override;
  void FitToScreen();
  void AddRows();
  void Back();
};

void BuildLessonsScene(GameObject& root);

}  // namespace bw
