#pragma once

#include <string>
#include <string_view>

#include "engine/core/ease.h"
#include "engine/core/game_object.h"
#include "game/shell/menu/back_key_target.h"

namespace bw {

class Button;
class MenuRopeAnimationController;
class Renderer;
class Text;

// The base of every menu that drops in on ropes. It opens once and closes once; while it is open nothing behind it can
// be touched, and from the moment it closes nothing on it. Its parent, if any, stands at the centre of the screen.
class RopeMenu : public Component, public BackKeyTarget {
 public:
  Ref<MenuRopeAnimationController> menuRopeAnimationController;
  // Bound to "Close" until the menu binds it otherwise.
  Ref<Button> closeButton;
  Ref<Text> titleText;
  Ref<Renderer> backdrop;

  Ease dropEase = Ease::InOutSine;
  Ease slideEase = Ease::InSine;
  bool swings = true;
  // Whether it switches the scene's buttons off as it opens and on as it closes.
  bool locksButtons = true;

  // Drops in from where it stands, which must be out of sight; the builder leaves it there.
  void Open();
  // Slides out and destroys itself.
  virtual void Close();
  // Either of the two, as a step that ends when the menu has come to rest.
  Routine CoToggleMenu(bool display);
  // From Open until Close.
  bool isOpen() const { return state_ == State::Open; }

  void OnBackKey() override { Close(); }

 protected:
  // When it has come down, unless it was closed on the way.
  virtual void OnOpened() {}
  virtual void OnClosing() {}
  // When it is out of sight, just before it is destroyed.
  virtual void OnClosed() {}

 private:
  enum class State { Waiting, Open, Closing };

  Routine CoDropIn();
  Routine CoSlideOut();
  void LockSceneButtons();
  void ReleaseSceneButtons() const;

  State state_ = State::Waiting;
};

struct RopeMenuLook {
  static constexpr int kDefaultOrder = 200;
  static constexpr int kContentLift = 5;

  // At most about 1120 by 1700, to fit every screen. The frame takes 60 all round, a title 130 at the top.
  Vec2 size{1080, 1400};
  // Without one there is no banner, and no `titleText`.
  std::string title;
  bool hasCloseButton = true;
  std::string_view panel = "panel";
  // The backdrop's. The panel and its fittings take the next four.
  int order = kDefaultOrder;

  // What lies on the panel starts here.
  int contentOrder() const { return order + kContentLift; }
};

// Gives `menu`, a component of a template's root, its backdrop, ropes, panel, title and close button. Answers the body
// that swings, centred on the panel: the content goes there.
GameObject& BuildRopeMenu(RopeMenu& menu, const RopeMenuLook& look);

}  // namespace bw
