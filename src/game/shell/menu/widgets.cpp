/*
 * Assembles buttons, banners, lists and scene frames as small trees of child objects. Labelled,
 * round and back buttons all rest on the bare one, so the collider, the press and the tag are
 * decided in one place. The builders answer a reference to what the caller goes on to bind, fill
 * or hang things from.
 */
#include "game/shell/menu/widgets.h"

#include "engine/graphics/mask.h"
#include "engine/ui/scrollbar.h"
#include "game/shell/camera_resize_controller.h"
#include "game/shell/menu/back_button_controller.h"
#include "game/shell/menu/button_press.h"
#include "game/shell/menu/rope_menu.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr Vec3 kNearer{0, 0, -1};

// Shows a list's scrollbar only while there is something to scroll to.
class ScrollbarSwitch : public Component {
 public:
  explicit ScrollbarSwitch(Scrollbar& bar) : bar_(bar) {}

 private:
  // This reads the bar's area every frame, so the area must be set before the first update.
  void LateUpdate() override { bar_->gameObject().SetActive(bar_->area->MaxOffset() > 0); }

  Ref<Scrollbar> bar_;
};

Scrollbar& AddScrollbar(GameObject& parent, float height, float x, int order) {
  constexpr float kThumbLength = 130;
  const float travel = height - kThumbLength;
  // The origin is the thumb's place at the top of the track. For a height of 1000 the travel is
  // 870 and the origin lies 435 above the middle; the track, shifted down by 435, is centred
  // again.
  GameObject& object = parent.AddChild("scrollbar", {x, travel / 2, -1});
  // The touch area is 70 wide against the track's 28, so a finger need not hit the track exactly.
  object.Add<BoxCollider>(Vec2{70, height}, Vec2{0, -travel / 2});
  AddSliced(object, "scrollTrack", {28, height}, {0, -travel / 2, 0}, order);
  auto& bar = object.Add<Scrollbar>();
  bar.thumb = AddSliced(object, "scrollThumb", {32, kThumbLength}, {0, 0, 0}, order + 1).gameObject();
  bar.length = travel;
  return bar;
}

// Walks up through the parents, so a button is recognised however deep it lies in the menu. The
// RopeMenu component must already be on its object when buttons are added.
bool IsOnMenu(const GameObject& object) {
  return object.Get<RopeMenu>() || (object.parent() && IsOnMenu(*object.parent()));
}

void AddIcon(GameObject& button, std::string_view name, float x, float scale, int order) {
  Sprite& icon = AddSprite(button, name, {x, 0, 0}, order);
  icon.color = style::kCream;
  icon.gameObject().SetScale(scale);
}

}  // namespace

Button& AddBareButton(GameObject& parent, Vec2 size, Vec3 at) {
  GameObject& object = parent.AddChild("button", at + kNearer);
  // This is decided once, while building: a button moved under a menu later keeps its tag.
  if (!IsOnMenu(parent)) object.tag = kButtonTag;
  object.Add<BoxCollider>(size);
  object.Add<buttonPress>();
  return object.Add<Button>();
}

LabelledButton AddButton(GameObject& parent, std::string caption, Vec3 at, int order, const ButtonLook& look) {
  constexpr float kMargin = 52;
  const float iconRoom = look.icon.empty() ? 0 : 90;
  Button& button = AddBareButton(parent, look.size, at);
  GameObject& object = button.gameObject();
  AddSliced(object, look.sprite, look.size, {0, 0, 0}, order);
  // With the default width of 560 the icon's centre is at 52 + (90 - 560) / 2 = -183. The label is
  // then 366 wide and centred at 45, which leaves 52 free on the right as well.
  if (!look.icon.empty()) AddIcon(object, look.icon, kMargin + (iconRoom - look.size.x) / 2, 0.75f, order + 1);
  const TextStyle label = style::Label(look.size.x - 2 * kMargin - iconRoom, look.textSize);
  return {button, AddText(object, std::move(caption), label, {iconRoom / 2, 0, 0}, order + 1)};
}

Button& AddRoundButton(GameObject& parent, std::string_view icon, Vec3 at, int order, float diameter) {
  constexpr float kDrawnDiameter = 160;
  Button& button = AddBareButton(parent, {diameter, diameter}, at);
  // The sprite is scaled to match the collider: a diameter of 130 gives 130 / 160 = 0.8125.
  AddSprite(button.gameObject(), "buttonRound", {0, 0, 0}, order).gameObject().SetScale(diameter / kDrawnDiameter);
  AddIcon(button.gameObject(), icon, 0, 0.85f * diameter / kDrawnDiameter, order + 1);
  return button;
}

Text& AddBanner(GameObject& parent, std::string title, float width, Vec3 at, int order) {
  GameObject& banner = AddSliced(parent, "banner", {width, 180}, at, order).gameObject();
  return AddText(banner, std::move(title), style::Label(width - 280, 62), {0, 3, 0}, order + 1);
}

ScrollArea& AddScrollList(GameObject& parent, Vec2 size, Vec3 at, int order) {
  GameObject& list = parent.AddChild("list", at + kNearer);
  GameObject& window = list.AddChild("window", {0, size.y / 2, 0});
  // The window's origin is the list's top edge, so the mask and the collider are shifted down by
  // half the height to cover the list.
  window.Add<Mask>(size, Vec2{0, -size.y / 2});
  window.Add<BoxCollider>(size, Vec2{0, -size.y / 2});
  auto& area = window.Add<ScrollArea>();
  area.content = window.AddChild("content");
  area.visibleLength = size.y;

  Scrollbar& bar = AddScrollbar(list, size.y, size.x / 2 + 22, order);
  bar.area = area;
  // The switch sits on the list and not on the bar, so that it does not depend on the object it
  // switches off.
  list.Add<ScrollbarSwitch>(bar);
  return area;
}

GameObject& AddSceneFrame(GameObject& root) {
  GameObject& anchor = root.AddChild("TopAnchor");
  root.Add<CameraResizeController>().Anchor = anchor;
  return anchor;
}

Button& AddBackButton(GameObject& topAnchor, int order, std::string sceneToOpen) {
  Button& button = AddRoundButton(topAnchor, "iconBack", {-510, -125, -20}, order);
  // Without a scene nothing is bound here, and the caller gives the button its handler.
  if (!sceneToOpen.empty()) button.gameObject().Add<backButtonController>(button, std::move(sceneToOpen));
  return button;
}

}  // namespace bw
