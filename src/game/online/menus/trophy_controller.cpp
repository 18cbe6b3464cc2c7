/*
 * Fetches a castle's top scores and lists them as rows, with a status line for loading, failure
 * and an empty board. CoDisplay requests them at once when signed in; otherwise it starts a
 * sign-in, and OnLogin goes on from there. Two flags work as latches: canCheckForAutoLogin lets
 * one sign-in signal through, and canRequestHighscores holds back further requests until
 * DisplayScores has the answer.
 */
#include "game/online/menus/trophy_controller.h"

#include "engine/core/strings.h"
#include "engine/platform/terms.h"
#include "game/frontend/map/map_controller.h"
#include "game/online/game_service_manager.h"
#include "game/online/menus/trophy_item_controller.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

// Indexed by ErrorType, so the order must follow the enum's. Each name completes a "trophy.error."
// term.
constexpr std::array kErrorNames{"loading", "authFailed", "leaderboardEmpty", "noinet", "leaderboardLoadFail",
                                 "empty",   "login"};

// Keeps letters, digits and whitespace and drops the rest: "Red_Fox 7!" becomes "RedFox 7".
std::string PlainName(std::string alias) {
  std::erase_if(alias, [](char each) { return !IsLetterOrDigit(each) && kWhitespace.find(each) == std::string::npos; });
  return alias;
}

}  // namespace

void TrophyController::OnEnable() {
  GameServiceManager::Instance->OnLogin.Connect(*this, [this] { OnLogin(); });
}

void TrophyController::OnDisable() {
  // The manager may be gone before this menu, so it is tested first.
  if (GameServiceManager::Instance) GameServiceManager::Instance->OnLogin.Disconnect(*this);
}

void TrophyController::OnClosing() {
  scrollUI->content->SetActive(false);
  mapController->LowerBackButton();
}

Routine TrophyController::CoDisplay(LeaderBoardType leaderBoardType) {
  // Stored before the sign-in starts, because the OnLogin signal carries no argument and the
  // handler reads the castle from here.
  requestedLeaderBoardType = leaderBoardType;
  if (GameServiceManager::Instance->IsSignedIn()) {
    canRequestHighscores = true;
    RequestHighscore(leaderBoardType);
  } else {
    // Raised before AutoLogin, so that a signal given during that call still counts.
    canCheckForAutoLogin = true;
    GameServiceManager::Instance->AutoLogin();
  }
  // The co_await makes this function a coroutine; without one it would have to return a Routine
  // itself.
  co_await NextFrame{};
}

// Reading the flag also lowers it, so one signal is used for each wait, and sign-ins or sign-outs
// that this menu did not ask for are passed over.
void TrophyController::OnLogin() {
  if (!std::exchange(canCheckForAutoLogin, false)) return;
  if (GameServiceManager::Instance->IsSignedIn()) {
    RequestHighscore(requestedLeaderBoardType);
  } else {
    DisplayErrorText(ErrorType::authFailed);
  }
}

// A call while the latch is down changes nothing, not even requestedLeaderBoardType.
void TrophyController::RequestHighscore(LeaderBoardType leaderboardType) {
  if (!std::exchange(canRequestHighscores, false)) return;
  requestedLeaderBoardType = leaderboardType;
  DisplayErrorText(ErrorType::loading);
  CoDisplayHighscoreForLeaderboard(leaderboardType);
}

// Naming this menu as the owner keeps the captured `this` valid, since no answer comes once the
// owner has gone.
void TrophyController::CoDisplayHighscoreForLeaderboard(LeaderBoardType leaderboardType) {
  GameServiceManager::Instance->GetTopScoresForLeaderboard(Name(leaderboardType), *this,
                                                           [this](const auto& scores) { DisplayScores(scores); });
}

void TrophyController::RequestHighscore(std::string_view leaderboardType) {
  if (const auto type = ParseLeaderBoardType(leaderboardType)) RequestHighscore(*type);
}

void TrophyController::DisplayErrorText(ErrorType type) {
  errorText->SetText(Translate(std::string("trophy.error.") + kErrorNames[static_cast<int>(type)]));
}

void TrophyController::DisplayScores(const std::optional<GameServices::Scores>& scores) {
  canRequestHighscores = true;
  if (!scores) return DisplayErrorText(ErrorType::leaderboardLoadFail);
  int rank = 0;
  // The rank rises for each entry, even one that AddRow leaves out: if the second cannot be
  // unpacked, the rows read 1, 3, 4.
  for (const LeaderboardScore& entry : *scores) AddRow(++rank, entry);
  scrollUI->contentLength = TrophyItemController::kSpacing * static_cast<float>(highscoreItems.size());
  DisplayErrorText(scores->empty() ? ErrorType::leaderboardEmpty : ErrorType::empty);
}

// An entry that does not unpack gets no row. The position counts the rows made so far, so a
// skipped entry leaves no gap: with two rows present, the next hangs at -570.
void TrophyController::AddRow(int rank, const LeaderboardScore& entry) {
  const auto run = PackedLeaderboardScore::Unpack(entry.value);
  if (!run) return;
  auto& row = Instantiate<TrophyItemController>(BuildTrophyItem, scrollUI->content);
  row.gameObject().localPosition = {0, -TrophyItemController::kSpacing * static_cast<float>(highscoreItems.size()), 6};
  row.MoveToLayer(errorText->sortingOrder);
  row.Display(rank, run->score, run->chest, PlainName(entry.alias));
  row.DisplayEquipment(run->equipment);
  highscoreItems.emplace_back(row);
}

// mapController is not set here, yet OnClosing calls it, so whoever builds the menu must set it
// before the menu closes.
void BuildTrophyMenu(GameObject& root) {
  root.name = "TrophyMenu";
  root.Add<TrophyMenuController>();
  auto& menu = root.Add<TrophyController>();
  const RopeMenuLook look{.size = {1100, 1600}, .title = Translate("trophy.title")};
  GameObject& body = BuildRopeMenu(menu, look);
  const int order = look.contentOrder();
  menu.descText = AddText(body, "", style::Heading(880, 70), {0, 585, 0}, order);
  AddSprite(body, "divider", {0, 515, 0}, order);
  menu.errorText = AddText(body, Translate("trophy.error.loading"), style::Body({800, 400}), {0, 0, 0}, order);
  menu.scrollUI = AddScrollList(body, {890, 1200}, {-8, -125, 0}, order);
}

}  // namespace bw
