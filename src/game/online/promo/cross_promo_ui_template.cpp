/*
 * Builds the more-games panel and hands its backdrop, list and status text to the controller,
 * which moves and fills them later. The layout is worked out from the top of the view downwards:
 * the head has a fixed height, the list follows, and the links are centred in what remains. On a
 * tall screen everything from the head down starts lower by a fixed shift.
 */
#include "engine/graphics/camera.h"
#include "engine/platform/terms.h"
#include "game/game.h"
#include "game/online/promo/cross_promo_ui_controller.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

using Panel = CrossPromoUIController;

constexpr int kOrder = 300;
constexpr int kContentOrder = kOrder + 10;
constexpr float kWidth = 1180;
constexpr float kHeadHeight = 800;
constexpr float kListHeight = 825;
constexpr float kTallScreenShift = 120;

void AddHead(Panel& panel, GameObject& head) {
  AddSprite(head, "magpiePortrait", {0, -300, 0}, kOrder + 2);
  AddBanner(head, Translate("moregames.title"), 900, {0, -570, 0}, kOrder + 3);
  AddText(head, Translate("moregames.desc"), style::Line(940, 46), {0, -708, 0}, kContentOrder);
  // This is 24 above the lower end of the head, where the list begins; its twin lies 24 below the
  // list.
  AddSprite(head, "divider", {0, 24 - kHeadHeight, 0}, kOrder + 4);
  AddRoundButton(head, "iconClose", {kWidth / 2 - 150, -170, 0}, kContentOrder, 130)
      .Bind("Close", panel, &Panel::Close);
}

void AddLinks(Panel& panel, GameObject& foot) {
  const bool hasChat = !Game::Current().addresses().chat.empty();
  const auto addLink = [&](const char* term, std::string_view icon, float y) -> Button& {
    return AddButton(foot, Translate(term), {0, y, 0}, kContentOrder, {.size = {760, 130}, .icon = icon}).button;
  };
  // Two buttons of 130 at 75 and -75 leave 20 between them. Without a chat address the newsletter
  // stands alone in the middle, and no button leads to Discord().
  addLink("moregames.newsletter", "iconLetter", hasChat ? 75 : 0).Bind("Newsletter", panel, &Panel::Newsletter);
  if (hasChat) addLink("moregames.chat", "iconChat", -75).Bind("Discord", panel, &Panel::Discord);
}

}  // namespace

void BuildCrossPromoUI(GameObject& root) {
  root.name = menu_name::kCrossPromo;
  root.localPosition.z = -kOrder;
  auto& panel = root.Add<Panel>();
  // Starts fully transparent, since the controller fades it in. Its collider catches the taps that
  // miss the panel.
  panel.backdrop = AddRect(root, Color::Hex(0x05060f).WithA(0), kBeyondAnyScreen, {0, 0, 0}, kOrder);
  panel.backdrop->gameObject().Add<BoxCollider>(kBeyondAnyScreen);

  const float height = MainCamera().VisibleSize().y;
  const float shift = UIUtility::IsTallScreen() ? kTallScreenShift : 0;
  // With a view height of 1920, no shift and an offset of 0, the list is 825 high and runs from
  // 160 down to -665.
  const float listHeight = kListHeight - shift + UIUtility::GetScreenOffset();
  const float listTop = height / 2 - shift - kHeadHeight;
  const float listBottom = listTop - listHeight;
  // Moving the centre down by half the shift takes the whole shift off the top. The bottom edge
  // stays 10 above the edge of the view.
  AddSliced(root, "panel", {kWidth, height - shift - 20}, {0, -shift / 2, 0}, kOrder + 1);
  AddHead(panel, root.AddChild("topOverlay", {0, height / 2 - shift, -1}));

  const Vec3 listCentre{0, listTop - listHeight / 2, -1};
  panel.scrollUI = AddScrollList(root, {970, listHeight}, listCentre, kContentOrder);
  // The loading text stays until the controller has the server's reply or an error. The rows also
  // take their sorting order from this text.
  panel.statusText =
      AddText(root, Translate("trophy.error.loading"), style::Body({860, 400}), listCentre, kContentOrder);
  panel.statusText->color = style::kFadedInk;
  AddSprite(root, "divider", {0, listBottom - 24, 0}, kOrder + 4);
  AddLinks(panel, root.AddChild("links", {0, (listBottom - height / 2) / 2 + 8, -1}));

  // The lock on the scene's buttons must pass these by.
  for (const Button* button : root.GetInChildren<Button>()) button->gameObject().tag.clear();
}

}  // namespace bw
