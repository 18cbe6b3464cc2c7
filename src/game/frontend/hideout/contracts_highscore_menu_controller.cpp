/*
 * Lets the player go through the contracts' score lists by day and by thief. CoDisplay opens the
 * menu and, after a pause, calls Setup with the present day. Setup works out that day's thieves,
 * fills the tabs and shows the first list, and StepDay comes back to it for another day. The list
 * controller makes the requests and reports through onSettled, which sets canUpdate and so frees
 * the buttons after a change of thief.
 */
#include "game/frontend/hideout/contracts_highscore_menu_controller.h"

#include <fmt/format.h>

#include "engine/platform/calendar.h"
#include "engine/platform/language.h"
#include "engine/platform/terms.h"
#include "game/frontend/hideout/contracts_highscore_ui_controller.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/contracts_score_item_controller.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

// Today and two days before it, so three days can be reached.
constexpr int kDaysBack = 2;
constexpr float kFadeSeconds = 0.2f;

ContractsHighscoreMenuController::Tab AddTab(GameObject& body, Vec3 at, int order) {
  Button& button = AddBareButton(body, {290, 370}, at);
  GameObject& tab = button.gameObject();
  Sprite& indicator = AddSprite(tab, "contractTab", {0, 0, 0}, order);
  Sprite& image = AddSprite(tab, "", {0, 28, 0}, order + 1);
  image.gameObject().SetScale(0.56f);
  // Both start transparent. Setup fades the image in, and UpdateIndicator the mark of the chosen
  // tab.
  image.color.a = indicator.color.a = 0;
  return {button, AddText(tab, "", style::Heading(230, 46), {0, -138, 0}, order + 1), image, indicator};
}

void AddList(ContractsHighscoreUIController& list, GameObject& body, int order) {
  constexpr float kWidth = ContractsScoreItemController::kWidth;
  // The panels leave a gap of 10 between them: the list's, 830 high, ends at -630, and the
  // player's, 150 high, begins at -640.
  constexpr Vec3 kList{0, -215, 0}, kOwnRow{0, -715, 0}, kBesideScrollbar{-14, 0, 0};
  const TextStyle status{.size = 46, .color = style::kCream, .italic = true, .box = {kWidth, 110}, .wrap = true};
  AddSliced(body, "panelDark", {1010, 830}, kList, order);
  list.scrollUI = AddScrollList(body, {kWidth, 790}, kList + kBesideScrollbar, order + 1);
  list.loadText = AddText(body, "", status, kList, order + 1);
  AddSliced(body, "panelDark", {1010, 150}, kOwnRow, order);
  list.playerLoadText = AddText(body, "", status, kOwnRow + kBesideScrollbar, order + 1);
}

}  // namespace

void ContractsHighscoreMenuController::Awake() {
  olderButton->Bind("Older", *this, [this] { StepDay(-1); });
  newerButton->Bind("Newer", *this, [this] { StepDay(1); });
  for (int index = 0; index < Contracts::kSlotCount; ++index) {
    // The index is captured by value, as the loop's variable is gone when the button is pressed.
    tabs[index].button->Bind(fmt::format("Contract{}", index), *this, [this, index] { ChooseThief(index); });
  }
  contractsHighscoreUIController->onSettled.Connect(*this, [this] { canUpdate = true; });
}

Routine ContractsHighscoreMenuController::CoDisplay() {
  contractsMenuController->SlideCornerButtons(true);
  Open();
  co_await Seconds{2};
  // The menu may have been closed during the wait. Without this test it would still send a
  // request.
  if (isOpen()) Setup(Calendar::Now());
}

void ContractsHighscoreMenuController::OnClosing() {
  contractsMenuController->SlideCornerButtons(false);
  contractsHighscoreUIController->scrollUI->content->SetActive(false);
}

// If today is Wednesday, Wednesday offers only the older arrow, Tuesday both, and Monday only the
// newer one. Dates are compared without their time of day, and today is read anew on each call.
void ContractsHighscoreMenuController::Setup(DateTime date) {
  currentDate = date;
  currentDateText->SetText(date.ToShortDate(DeviceLanguage()));
  const DateTime today = Calendar::Now().date();
  newerButton->gameObject().SetActive(date.date() < today);
  olderButton->gameObject().SetActive(date.date() > today.AddDays(-kDaysBack));

  // The thieves follow from the date, and a tab's index is also the index of its card. The cards
  // must therefore be replaced before ShowList picks one.
  currentThiefCards = ContractsManager::GeneratePossibleContracts(date);
  for (std::size_t index = 0; index < tabs.size(); ++index) {
    tabs[index].name->SetText(ThiefName(currentThiefCards[index]));
    tabs[index].image->SetSprite(ThiefPortrait(currentThiefCards[index]));
    tween::Fade(tabs[index].image, 1, kFadeSeconds, Ease::OutSine);
  }
  ShowList(0);
}

void ContractsHighscoreMenuController::StepDay(int days) {
  // Unlike a change of thief this leaves canUpdate true, so days can be stepped through quickly.
  // UpdateContract then drops the request of the day that was left.
  if (currentDate && canUpdate) Setup(currentDate->AddDays(days));
}

void ContractsHighscoreMenuController::ChooseThief(int index) {
  // The chosen tab has to be turned away before canUpdate is cleared, because no request would
  // follow to set it again.
  if (!currentDate || !canUpdate || index == selectedContractID) return;
  canUpdate = false;
  ShowList(index);
}

void ContractsHighscoreMenuController::ShowList(int index) {
  selectedContractID = index;
  UpdateIndicator(index);
  // currentDate must be set by now: Setup sets it, and ChooseThief turns back without it.
  contractsHighscoreUIController->UpdateContract(*currentDate, currentThiefCards[index]);
}

void ContractsHighscoreMenuController::UpdateIndicator(int index) {
  // The tabs are compared by address, so the loop has to take them by reference. A copy would
  // match none.
  for (const Tab& tab : tabs) tween::Fade(tab.indicator, &tab == &tabs[index] ? 1 : 0, kFadeSeconds, Ease::OutSine);
}

void BuildContractsHighscoreMenu(GameObject& root) {
  root.name = menu_name::kContractHighscore;
  auto& menu = root.Add<ContractsHighscoreMenuController>();
  menu.dropEase = Ease::OutSine;
  const RopeMenuLook look{.size = {1120, 1700}, .title = Translate("trophy.title")};
  GameObject& body = BuildRopeMenu(menu, look);
  const int order = look.contentOrder();

  constexpr float kDateY = 640;
  menu.currentDateText = AddText(body, "", style::Heading(380, 60), {0, kDateY, 0}, order);
  menu.newerButton = AddRoundButton(body, "iconArrow", {290, kDateY, 0}, order, 110);
  menu.olderButton = AddRoundButton(body, "iconArrow", {-290, kDateY, 0}, order, 110);
  // Both arrows use the same picture, turned half round for the older day.
  menu.olderButton->gameObject().FindChild("iconArrow")->localRotation = 180;
  // Hidden until Setup knows which days can be reached.
  for (const Ref<Button>& arrow : {menu.newerButton, menu.olderButton}) arrow->gameObject().SetActive(false);

  for (int index = 0; index < Contracts::kSlotCount; ++index) {
    // The tabs stand at -310, 0 and 310. Each is 290 wide, which leaves 20 between them.
    menu.tabs[index] = AddTab(body, {310 * (index - 1), 392, 0}, order);
  }
  menu.contractsHighscoreUIController = root.Add<ContractsHighscoreUIController>();
  AddList(*menu.contractsHighscoreUIController, body, order);
}

}  // namespace bw
