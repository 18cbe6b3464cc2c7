// The legs of the tour that are played at the table.
#include <span>

#include "engine/graphics/text.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/online/menus/login_request_menu_controller.h"
#include "game/presentation/hud/text_bubble.h"
#include "game/presentation/results/result_menu_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/data/equipment_upgrade_manager.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/scene_names.h"
#include "support/heist_player.h"
#include "support/tutorial_player.h"
#include "tour.h"

namespace bw {
namespace {

using Lesson = TutorialController::TutorialLesson;

// Between them they hold every card that has a description.
const StagedTable kTables[] = {
    {.board = "Door Dog> Owl_ / Guard_ @ Chest3 / Warden> Overseer^< Exit", .slots = "WaterArrow RopeArrow NoiseArrow"},
    {.board = "AlarmTrap LightTrap NoiseTrap / Sneak @ Hide / Treasure Traitor Torch",
     .slots = "Cloak BlackJack Boots"},
    {.board = ". . . / . @ . / . . .", .slots = "BlindingPowder NumbingPoison RagePoison"},
    {.board = ". . . / . @ . / . . .", .slots = "FocusPotion ClimbingGloves GuildSymbol"},
    {.board = ". . . / . @ . / . . .", .slots = "ShadowOil"},
};

constexpr std::array kFloaters{"chest.locked",   "chest.pickup",  "chest.inventory.full", "door.locked",
                               "guard.intruder", "door.picklock", "trap.disarm",          "dog.intruder",
                               "ability.failed", "owl.intruder",  "game.captured"};

}  // namespace

// Plays the whole tutorial and looks at each new bubble, then calls up by hand the bubbles and
// pages that such a run does not reach.
void Tour::SeeTutorial() {
  game->WaitForScene(scene::kIntro);
  Look("intro");
  TutorialPlayer pupil(*game);
  pupil.BeginAsNewcomer();
  std::string shown;
  // The condition serves as a hook that runs during play. It returns false on every path, so it
  // never cuts the tutorial short.
  pupil.PlayUntil([&] {
    if (Tutor().activeTutorialBubbles.empty()) return false;
    const std::string text = Tutor().activeTutorialBubbles.back()->text->text();
    // Stores the new text and compares the old one in a single step, so a bubble that stays up is
    // looked at once.
    if (std::exchange(shown, text) == text) return false;
    game->Wait(0.3);
    Look("tutorial");
    return false;
  });

  // What a good pupil never gets to read.
  for (const auto& [lesson, step] :
       {std::pair{Lesson::Sneak, 3}, {Lesson::Gold, 5}, {Lesson::all, 0}, {Lesson::all, 1}}) {
    Tutor().DisplayTutorialBubble(Vec3{}, lesson, step, false);
    Stop(fmt::format("tutorial.{}.{}", static_cast<int>(lesson), step));
    // Cleared each time, so that the next bubble stands alone.
    Tutor().RemoveTutorialBubbles();
  }
  Tutor().ShowMiniTut();
  for (const char* page : {"tutorial.10.2", "tutorial.10.3", "tutorial.10.4"}) {
    Stop(page);
    // A tap on the thief turns the page.
    game->Tap(Driver::ScreenPosition(Table().cardPlayer));
  }
}

void Tour::SeeHeist() {
  HeistPlayer player(*game);
  // A description is up only while the finger rests on the card, so the stop has to come between
  // down and up.
  const auto hold = [&](const Card& card, const std::string& term) {
    game->FingerDown(Driver::ScreenPosition(card));
    Stop(term);
    game->FingerUp();
  };
  player.Enter({.loadout = "0"});
  hold(*Table().cardPlayer, "game.move.desc");
  // The thief counts as explained from the start: his text is the one just read, and no card
  // description is looked for.
  std::set<CardType> explained{CardType::Player};
  for (const StagedTable& table : std::span(kTables).first(isThorough ? std::size(kTables) : 1)) {
    player.Stage(table);
    std::vector<Ref<Card>> cards = Table().cards.ByColumn();
    cards.insert(cards.end(), Table().inventoryCards.begin(), Table().inventoryCards.end());
    for (const Card* card : cards) {
      // Inventory slots may be empty, so the pointer is tested first. The insert succeeds once for
      // each type, and a card type that turns up on several tables is held only the first time.
      if (card && explained.insert(card->cardType).second)
        hold(*card, fmt::format("cardDesc.{}", Name(card->cardType)));
    }
  }
  // Cells are used in turn and start over after the last: on nine cells the tenth label goes to
  // cell 1 and the eleventh to cell 2. All are raised before the first stop, so one look can
  // gather them together.
  for (int cell = 0; const char* term : kFloaters) CardAt(cell++ % kCellCount + 1).ShowFloater(Translate(term));
  Stop(kFloaters.front());
  Stop(kFloaters.back());
  EquipmentUpgradeManager::Instance->ReportUpgradeComplete(CardType::WaterArrow, 0);
  Stop("upgrade.menu.upgrade");
  Peek("Pause", "pause.title");
  Instantiate<LoginRequestMenuController>(BuildLoginRequestMenu).Display("1007001000000050011");
  Stop("loginrequest.desc");
  game->PressWhenReady("No");

  player.Enter({.mode = GameMode::Contract, .thief = ContractThief::NoTakeBacks});
  for (int thief = 1; thief <= (isThorough ? Contract::kThiefCount : 1); ++thief) {
    // The thief is swapped under the running heist, since the description follows the contract's
    // current thief and no new heist is needed.
    ContractsManager::Instance->currentContracts.contracts[0].thiefID = thief;
    hold(*Table().cardPlayer, "contract.desc." + ThiefDataManager::Instance->thieves.thief.at(thief).name);
  }
}

void Tour::SeeResults() {
  HeistPlayer player(*game);
  // Enters, stages and walks one heist, then waits for its result. The win board picks up a chest
  // of 4 and leaves by the exit; on the loss board the first step meets an owl of 9 with only 4
  // stealth.
  const auto play = [&](const HeistChoice& choice, const std::string& board, std::string_view term) {
    player.Enter(choice);
    player.Stage({.board = board, .stealth = 4, .gold = 120});
    player.Tap("23");
    game->Hold(Driver::ScreenPosition(Table().cardPlayer));
    // The result menu does not exist until the heist is over, so it is tested before its flag is
    // read. A failed wait leaves only this lambda, and the next heist is still played.
    ASSERT_TRUE(
        game->WaitUntil([] { return Table().resultMenuController && Table().resultMenuController->canAdvanced; }));
    Stop(term);
  };
  const std::string win = "@ Chest4 Exit / . . . / . . .";
  const std::string loss = "@ Owl9< . / . Torch . / . . .";
  const HeistChoice castle{.castle = 1, .loadout = "0"};
  const HeistChoice daily{.mode = GameMode::Daily};
  const HeistChoice contract{.mode = GameMode::Contract, .thief = ContractThief::GrowingEquipment};

  // The win comes first, while the castle has no score from this leg that could keep it from being
  // a new record.
  play(castle, win, "result.highscore.new");
  play(castle, loss, "result.caught");
  play(daily, win, "result.succsessful");
  play(contract, win, "result.succsessful");
  // A short tour ends here, before any server fault is set.
  if (!isThorough) return;
  play(castle, "@ . Exit / . . . / . . .", "result.nochest");
  play(daily, loss, "result.caught");
  play(contract, loss, "result.caught");
  server.Break("upload", ServerFault::Error500);
  play(daily, win, "error.upload.failed");
  server.Break("", ServerFault::Down);
  play(contract, win, "error.nointernet");
  // The same server answers the legs that follow, so the faults must not outlast this one.
  server.Mend();
}

}  // namespace bw
