/*
 * Shows a banner that slides into view, rests and slides out again. BuildUpgradeCompleteMenu must
 * come first, since CoDisplay draws on the panel and text that it attaches. The tweens run on
 * their own while the routine times its steps by waiting.
 */
#include "game/shell/data/upgrade_complete_menu_controller.h"

#include <fmt/format.h>

#include "engine/core/tween.h"
#include "engine/platform/terms.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

constexpr Vec3 kHidden{0, 500, 0};
constexpr Vec3 kResting{0, -200, 0};

std::string Caption(CardType type, int task) {
  // Tasks count from 0 in code and from 1 on screen.
  return Translate("upgrade.menu.upgrade", fmt::arg("card", Translate(fmt::format("cardType.{}", Name(type)))),
                   fmt::arg("task", task + 1));
}

}  // namespace

Routine UpgradeCompleteMenuController::CoDisplay(CardType type, int task) {
  gameObject().localPosition = kHidden;
  bg->sortingOrder = Table().layerManager->GetNextHighestSortLayer() + 25;
  // One layer above the panel, or the panel could cover the words.
  text->sortingOrder = bg->sortingOrder + 1;
  text->SetText(Caption(type, task));

  tween::MoveLocal(this, kResting, 1.0f, Ease::InOutSine);
  // The wait includes the one-second slide, which leaves three seconds at rest.
  co_await Seconds{4.0f};
  tween::MoveLocal(this, kHidden, 0.5f, Ease::InSine);
  // Slightly longer than the slide of 0.5 seconds, so that the banner is away before it is
  // destroyed.
  co_await Seconds{0.6f};
  Destroy(this);
}

void BuildUpgradeCompleteMenu(GameObject& root) {
  root.name = "UpgradeCompleteMenu";
  auto& banner = root.Add<UpgradeCompleteMenuController>();
  banner.bg = AddSliced(root, "panel", {940, 290});
  banner.text = AddText(root, "", style::Heading(760, 58));
}

}  // namespace bw
