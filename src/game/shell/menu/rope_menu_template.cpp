/*
 * Builds a rope menu's object tree: the root carries the backdrop and the hooks, while the body
 * carries the panel, knots, rings, title and close button. Since the swing moves just the body,
 * the hooks keep their place and the knots go with it. Draw orders rise from the backdrop upwards,
 * and the body stands one unit nearer than the backdrop.
 */
#include "game/shell/camera_resize_controller.h"
#include "game/shell/menu/draw_rope_org.h"
#include "game/shell/menu/menu_rope_animation_controller.h"
#include "game/shell/menu/rope_menu.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

void AddRopes(GameObject& root, GameObject& body, const RopeMenuLook& look) {
  // Once the root has come down to 0, the hooks are 200 above the top of the view, out of sight.
  const float hookY = CameraResizeController::VisibleHeight() / 2 + 200;
  const float ringY = look.size.y / 2 + 14;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * (look.size.x / 2 - 140);
    GameObject& hook = root.AddChild("hook", {x, hookY, body.localPosition.z});
    GameObject& knot = body.AddChild("knot", {x, ringY + 24, 0});
    AddRope(root, hook, knot, hookY - ringY, look.order + 1);
    AddSprite(body, "ropeRing", {x, ringY, 0}, look.order + 3);
  }
}

}  // namespace

GameObject& BuildRopeMenu(RopeMenu& menu, const RopeMenuLook& look) {
  GameObject& root = menu.gameObject();
  const Vec2 corner = look.size / 2.0f;
  // This leaves the panel's lower edge 100 above the view: with a visible height of 2000 and a
  // panel 1400 high, the root stands at 1800 and the edge at 1100.
  root.localPosition = {0, CameraResizeController::VisibleHeight() / 2 + corner.y + 100, 0};

  // What is drawn on top is also touched first.
  const auto depth = static_cast<float>(-look.order);
  menu.backdrop = AddRect(root, Color::Hex(0x05060f).WithA(0), kBeyondAnyScreen, {0, 0, depth}, look.order);
  menu.backdrop->gameObject().Add<BoxCollider>(kBeyondAnyScreen);

  GameObject& body = root.AddChild("body", {0, 0, depth - 1});
  menu.menuRopeAnimationController = root.Add<MenuRopeAnimationController>();
  menu.menuRopeAnimationController->menuBody = body;
  AddRopes(root, body, look);
  AddSliced(body, look.panel, look.size, {0, 0, 0}, look.order + 2);
  if (!look.title.empty()) {
    menu.titleText = AddBanner(body, look.title, look.size.x - 200, {0, corner.y - 60, 0}, look.order + 3);
  }
  if (look.hasCloseButton) {
    menu.closeButton = AddRoundButton(body, "iconClose", {corner - 25.0f, -2}, look.order + 3, 130);
    menu.closeButton->Bind("Close", menu, &RopeMenu::Close);
  }
  return body;
}

}  // namespace bw
