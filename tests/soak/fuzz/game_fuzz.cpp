// The whole game, started and played on whatever its readers let through.
#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/graphics/bitmap.h"
#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "fixtures/scripted_server.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/load_manager.h"
#include "game/shell/main_screen.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "soak/fuzz/documents.h"
#include "soak/fuzz/fuzzer.h"
#include "support/guild_visit.h"
#include "support/heist_player.h"
#include "support/monkey.h"

namespace bw::soak {
namespace {

using Lines = std::vector<std::string>;

// The buttons to press, if they turn up, on the way to everything that shows a record or a reply.
struct Route {
  const char* scene;
  std::vector<const char*> handlers;
  // Remembered just before the route's scene is opened.
  MainScreen screen = MainScreen::Start;
};
// One game walks these in order, so whatever a route unlocks or changes is still there for the
// next.
const Route kRoutes[] = {
    {scene::kMain, {"Yes"}},
    {scene::kMain, {"Settings", "Statistics"}},
    {scene::kMain, {"Toggle", "OpenGame"}},
    {scene::kMain, {"Daily", "Switch"}, MainScreen::Map},
    {scene::kMap, {"Highscores", "Yes"}},
    {scene::kGuildMaster, {"OpenEquipment", "Unlock"}},
    {scene::kHideout, {"Close", "StolenGoods"}},
    {scene::kHideout, {"Unlock", "Highscore", "Older"}},
};

std::string Joined(const Lines& lines) { return fmt::to_string(fmt::join(lines, "\n")); }

// The name decides where a text goes: a page of the server, the cloud file or a preference. For a
// preference the text decides the type: '5 is stored as a string, 5 as an int and 0.5 as a float.
// A damaged number such as x7 ends as the float 0, since strtof finds nothing to read.
void Stage(const std::string& line, ScriptedServer& server, const Driver& game) {
  const std::string name = line.substr(0, line.find('='));
  const std::string text =
      Replace(line.substr(std::min(name.size() + 1, line.size())), documents::kServer, server.address());
  if (name.starts_with('/')) {
    server.Answer(name, {text});
  } else if (name == documents::kCloud) {
    if (!WriteFile(game.dataDir() / "cloud" / "BrasswickCloudSave", text)) throw std::runtime_error("no cloud folder");
  } else if (text.starts_with('\'')) {
    Prefs().SetString(name, text.substr(1));
  } else if (const std::optional<int> number = ParseInt(text)) {
    Prefs().SetInt(name, *number);
  } else {
    Prefs().SetFloat(name, std::strtof(text.c_str(), nullptr));
  }
}

void PressIfOffered(Driver& game, const std::string& handler) {
  // Looks up to five times, half a second apart, so a button that is missing costs 2.5 seconds and
  // no failure.
  for (int looks = 0; looks < 5 && !Driver::FindButton(handler); ++looks) game.Wait(0.5);
  if (!Driver::FindButton(handler)) return;
  game.Wait(1);
  // Looked up again, since it may have moved or gone during the pause.
  if (const std::optional<ScreenButton> button = Driver::FindButton(handler)) game.Tap(button->position);
  game.Wait(1);
}

// The game may well end up elsewhere: it turns back from a heist that has no deck.
void HeadFor(const char* scene, Driver& game, Monkey& monkey) {
  LoadManager::Instance->ChangeScene(scene);
  game.Wait(1.5);
  monkey.AwaitInput();
}

// With whatever deck, loadout and saved table the profile holds; then a win, to have it booked and uploaded.
void PlayHeist(Driver& game, Monkey& monkey) {
  HeadFor(scene::kGame, game, monkey);
  monkey.Play(20);
  monkey.AwaitInput();
  // The monkey may have left the heist or ended it, and a board can be staged only on a table that
  // takes input. The instance is checked before the table is asked for.
  if (!GameController::Instance || !Table().TakesInput() || CurrentGameMode() == GameMode::Tutorial) return;
  HeistPlayer player(game);
  // A small board with the chest and the exit close by makes the win quick, whatever the board was
  // before. Gold is raised to at least 20: 7 becomes 20, and 350 stays.
  player.Stage({.board = "@ Chest1 Exit / . . . / . . .", .gold = std::max(Table().gold, 20)});
  player.Tap("23");
  player.Move();
  game.Wait(9);
}

void Tour(Driver& game, unsigned seed) {
  Monkey monkey(game, seed);
  monkey.relaunches = false;
  game.Start();
  game.Wait(3);
  // Odd seeds open the promotion and even ones close it, so both ways are tried over many inputs.
  PressIfOffered(game, seed % 2 ? "OpenPromo" : "ClosePromo");
  PressIfOffered(game, "LoadGame");
  game.Wait(1);
  PlayHeist(game, monkey);

  for (const Route& route : kRoutes) {
    RememberMainScreen(route.screen);
    HeadFor(route.scene, game, monkey);
    for (const char* handler : route.handlers) PressIfOffered(game, handler);
    monkey.Play(4);
    monkey.AwaitInput();
  }
  while (Input().modal) PressIfOffered(game, Driver::Buttons().at(0).handler);
  game.Wait(2);
  Prefs().SetBool(pref::kContractEquipment, false);
  OpenChest(game);

  // One seed in three plays the daily heist, the others a contract. The mode and the heist's id
  // are set together, since they must agree.
  const bool isDaily = seed % 3 == 0;
  SetGameMode(isDaily ? GameMode::Daily : GameMode::Contract);
  HeistDataManager::Instance->currentHeistID = isDaily ? kDailyHeistID : kContractHeistID;
  PlayHeist(game, monkey);
}

// Leaves the name and its equals sign alone, so that Stage still knows where the text belongs. A
// JSON record gets 0 to 2 changes; a plain value gets one in a sixth of the cases.
void MutateValue(std::string& line, std::mt19937& dice) {
  const std::size_t start = line.find('=') + 1;
  std::string text = line.substr(start);
  const bool isRecord = text.find('{') != std::string::npos;
  for (int left = isRecord ? dice() % 3 : dice() % 6 == 0; left > 0; --left) MutateJson(text, dice);
  // Raw byte changes can bring in a newline, which would shift the lines after it out of their
  // places.
  std::erase(text, '\n');
  line = line.substr(0, start) + text;
}

// A tour takes seconds, so it is given many changes at once.
[[noreturn]] void FuzzGame(const Lines& fixed, const Lines& changing, const Batch& batch) {
  const auto run = [&fixed](const std::string& input) {
    ScriptedServer server;
    server.Answer("/picture.png", {Bitmap({200, 300}).EncodePng()});
    // Derived from the input, so that a kept input repeats its own tour.
    const unsigned seed = std::hash<std::string>()(input);
    // Created after the server, whose address it needs, and thus destroyed before it.
    Driver game({.game = {.addresses = {.server = server.address(), .promo = server.address() + "/promotion.json"}},
                 .seed = seed});
    // The fixed lines come first, so a changing line of the same name replaces theirs. All are in
    // place before Tour starts the game.
    for (const std::string& line : Split(Joined(fixed) + '\n' + input, '\n')) Stage(line, server, game);
    Tour(game, seed);
  };
  const auto mutate = [&changing](std::string& input, std::mt19937& dice) {
    Lines lines = Split(input, '\n');
    // Cuts or pads the input, so that line i always belongs to changing[i].
    lines.resize(changing.size());
    // Each line has three chances in four of starting again from its sample; otherwise it keeps
    // its earlier changes and gathers more.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Or soon every record would be past reading, and the game would only ever play on fresh ones.
      if (dice() % 4 > 0) lines[i] = changing[i];
      MutateValue(lines[i], dice);
    }
    input = Joined(lines);
  };
  // The samples form a single input, as one tour reads all of them together.
  Fuzz({{Joined(changing)}, run, mutate}, batch);
}

}  // namespace

Tally FuzzRecords(const Batch& batch) { FuzzGame({}, documents::Records(batch.seed), batch); }

// The player's records stay sound here, and only the replies change.
Tally FuzzReplies(const Batch& batch) {
  FuzzGame(documents::Records(batch.seed), documents::Replies(batch.seed), batch);
}

}  // namespace bw::soak
