#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/build.h"
#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "game/shell/menu/styles.h"

// The pieces that scenes and menus are built from. Each draws at `order` and the one above it, and stands one unit
// nearer than `at`, so that it is touched before whatever it lies on. Controllers bind the handlers.
namespace bw {

// For sheets and shields, also on an object that moves by a screen or two.
inline constexpr Vec2 kBeyondAnyScreen{8000, 12000};

// An object that is a button and shows nothing yet: a collider, the press and, unless it is on a rope
// menu, the tag "button".
Button& AddBareButton(GameObject& parent, Vec2 size, Vec3 at);

struct ButtonLook {
  Vec2 size{560, 140};
  // "buttonRed" for what a screen is mainly for.
  std::string_view sprite = "button";
  // Optional: stands left of the caption.
  std::string_view icon;
  float textSize = 60;
};

struct LabelledButton {
  Button& button;
  Text& label;
};

LabelledButton AddButton(GameObject& parent, std::string caption, Vec3 at, int order, const ButtonLook& look = {});
Button& AddRoundButton(GameObject& parent, std::string_view icon, Vec3 at, int order, float diameter = 150);

// A red ribbon with a title on it.
Text& AddBanner(GameObject& parent, std::string title, float width, Vec3 at, int order);

// A masked list of `size` centred on `at`, with a scrollbar just outside its right edge that shows when there is more
// than fits. Rows go under its `content`, downwards from (0, 0) at the top edge; then set its `contentLength`.
ScrollArea& AddScrollList(GameObject& parent, Vec2 size, Vec3 at, int order);

// Fits the camera to the screen, and answers an anchor in the middle of the view's top edge. Call it first.
GameObject& AddSceneFrame(GameObject& root);
// In the top left corner. Given a scene, it is bound to "Back" and leads there.
Button& AddBackButton(GameObject& topAnchor, int order, std::string sceneToOpen = {});

}  // namespace bw
