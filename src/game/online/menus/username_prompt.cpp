/*
 * Builds the name prompt that its subclasses share, and handles its two ways out. The OK button
 * and the field's Enter both lead to SaveUserName; the cancel button and the back key both lead to
 * Cancle. Each way out first tests that the menu is open, so a second press during the closing
 * does nothing.
 */
#include "game/online/menus/username_prompt.h"

#include "engine/platform/terms.h"
#include "engine/ui/text_field.h"
#include "game/online/user.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

constexpr int kLongestName = 16;

// The placeholder and the typed label share one place and sort order, with the caret one above
// them. The field gets the focus at once, so typing needs no tap first.
void AddNameField(UsernamePrompt& menu, GameObject& body, const std::string& placeholder, int order) {
  constexpr Vec2 kSize{820, 140};
  // Leaves 40 free at each side of the field: 820 - 80 = 740.
  constexpr float kRoom = kSize.x - 80;
  GameObject& object = AddSliced(body, "field", kSize, {0, -150, -1}, order).gameObject();
  object.Add<BoxCollider>(kSize);
  menu.emptyText = AddText(object, placeholder,
                           {.size = 52, .color = style::kFadedInk.WithA(0.55f), .italic = true, .box = {kRoom, 0}},
                           {0, 0, 0}, order + 1);

  TextStyle typed = style::Line(kRoom, 52);
  typed.foreign = true;
  auto& field = object.Add<TextField>();
  field.label = AddText(object, "", typed, {0, 0, 0}, order + 1);
  field.placeholder = menu.emptyText->gameObject();
  field.caret = AddRect(object, style::kRed, {4, 68}, {0, 0, 0}, order + 2).gameObject();
  field.maxLength = kLongestName;
  field.hasFocus = true;
  field.onEnter.Connect(menu, [&menu] { menu.SaveUserName(); });
  menu.textInput = field;
}

}  // namespace

// With an empty field this only gives the focus back, so the player can go on typing; with a name,
// the focus stays off while the menu closes.
void UsernamePrompt::SaveUserName() {
  if (!isOpen()) return;
  // Pressing the button took the focus away.
  textInput->hasFocus = textInput->text().empty();
  if (textInput->text().empty()) return;
  user::StoreName(textInput->text());
  usernameInputDone = true;
  Close();
  // Comes last, because a listener may start work that needs the name, which is stored by now.
  onNamed.Emit();
}

// An OnCancelled override runs with the ID already forgotten and before the menu starts to close.
void UsernamePrompt::Cancle() {
  if (!isOpen()) return;
  user::ForgetID();
  OnCancelled();
  Close();
}

// Give `termPrefix` without a final dot: "daily.username" yields "daily.username.desc" and
// "daily.username.input".
void BuildUsernamePrompt(UsernamePrompt& menu, const std::string& termPrefix) {
  menu.gameObject().name = menu_name::kUsername;
  const RopeMenuLook look{.size = {1040, 1060}, .title = Translate("username.title"), .hasCloseButton = false};
  GameObject& body = BuildRopeMenu(menu, look);
  const int order = look.contentOrder();
  AddSprite(body, "guildLedger", {0, 280, 0}, order).gameObject().SetScale(0.55f);
  menu.descText = AddText(body, Translate(termPrefix + ".desc"), style::Body({840, 220}, 52), {0, 55, 0}, order);
  AddNameField(menu, body, Translate(termPrefix + ".input"), order);

  menu.cancleButton =
      AddButton(body, Translate("username.cancel"), {-215, -350, 0}, order, {.size = {390, 140}}).button;
  menu.cancleButton->Bind("Cancle", menu, &UsernamePrompt::Cancle);
  menu.okButton =
      AddButton(body, Translate("button.ok"), {215, -350, 0}, order, {.size = {390, 140}, .sprite = "buttonRed"})
          .button;
  menu.okButton->Bind("SaveUserName", menu, &UsernamePrompt::SaveUserName);
}

}  // namespace bw
