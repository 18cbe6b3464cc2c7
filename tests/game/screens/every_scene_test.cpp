#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "game/frontend/main_menu/menu_scroll_controller.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/presentation/results/result_menu_controller.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/intro/intro_controller.h"
#include "game/shell/main_screen.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"
#include "support/guild_player.h"
#include "support/heist_player.h"

namespace bw {
namespace {

using testing::IsEmpty;

// A tablet at 3:4 in two densities, a tall phone and the usual one.
constexpr std::array<std::pair<int, int>, 4> kSizes{{{600, 800}, {1536, 2048}, {1080, 2400}, {720, 1280}}};
// A language's texts have their own widths, so each is a layout of its own.
constexpr std::array<std::string_view, 6> kLanguageNames{"English", "German",   "Spanish",
                                                         "Russian", "Japanese", "ChineseSimplified"};

using Sight = std::tuple<std::pair<int, int>, std::string_view>;

// A rectangle in world units.
struct Box {
  Vec2 low, high;

  bool Overlaps(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }
};

Box ViewBox() {
  const Vec2 half = MainCamera().VisibleSize() / 2.0f;
  return {-half, half};
}

Box AroundCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

// Far enough inside the screen that its own edges show, and are not lost against the screen's.
bool ShowsWhole(const Box& box) {
  constexpr float kMargin = 12;
  const Box view = ViewBox();
  return box.low.x >= view.low.x + kMargin && box.low.y >= view.low.y + kMargin &&
         box.high.x <= view.high.x - kMargin && box.high.y <= view.high.y - kMargin;
}

// All that an object and its children paint, wrappings, badges and tilts included. A soft shadow may run off the
// screen, so it is left out; what casts it is not.
Box DrawnBox(GameObject& object) {
  std::vector<std::pair<Sprite*, float>> shadows;
  for (Sprite* sprite : object.GetInChildren<Sprite>()) {
    if (sprite->spriteName().ends_with("Shadow")) shadows.emplace_back(sprite, std::exchange(sprite->color.a, 0.0f));
  }
  DrawList list;
  list.Collect(object);
  for (const auto& [sprite, alpha] : shadows) sprite->color.a = alpha;
  Rect drawn = Rect::None();
  for (const DrawList::Quad& quad : list.quads()) {
    for (const Vec2 corner : quad.corners) drawn = drawn.Including(corner);
  }
  return {drawn.min, drawn.max};
}

std::string Describe(const Box& box) {
  return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", box.low.x, box.low.y, box.high.x, box.high.y);
}

GameObject& ObjectOf(GameObject& object) { return object; }
GameObject& ObjectOf(Component& component) { return component.gameObject(); }

// The sign that hangs from the house of the title, from its top edge down.
Box SignBox(GameObject& house) {
  for (const Sprite* sprite : house.GetInChildren<Sprite>()) {
    if (sprite->spriteName() == "titleSign")
      return AroundCenter(Vec2(sprite->gameObject().position()) - Vec2{0, 122}, {200, 265});
  }
  throw std::runtime_error("the house has no sign");
}

template <class T>
T& InScene() {
  const std::vector<T*> found = World::Current().root().GetInChildren<T>();
  if (found.empty()) throw std::runtime_error("nothing of that kind is in the scene");
  return *found.front();
}

// Every scene in turn, as a player finds it, on one screen and in one language. At each stop, once it has come to
// rest, nothing may have gone wrong, every button that a finger can reach must show whole, and what the scene is
// about must be in view. With BRASSWICK_SHOTS set to a folder, it leaves a picture of every stop there.
class EveryScene : public GameTest, public testing::WithParamInterface<Sight> {
 protected:
  void SetUp() override {
    const auto [width, height] = std::get<0>(GetParam());
    NewProfile({.game = {.screenWidth = width, .screenHeight = height}});
    Prefs().SetString(pref::kLanguage, std::string(std::get<1>(GetParam())));
    game->Start();
  }

  void Stop(const std::string& name, double settle = 1.5) {
    game->Wait(settle);
    EXPECT_THAT(Problems(), IsEmpty()) << name;
    EXPECT_THAT(Driver::ScreenProblems(), IsEmpty()) << name;
    ClearProblems();
    if (const char* folder = std::getenv("BRASSWICK_SHOTS")) {
      const auto [width, height] = std::get<0>(GetParam());
      Driver::Shot(fmt::format("{}/{}x{}-{}-{}.png", folder, width, height, std::get<1>(GetParam()), name));
    }
  }

  void OpenMainMenu(MainScreen screen) {
    if (scenes::ActiveName() == scene::kMain) game->GoToScene(scene::kLessons);
    RememberMainScreen(screen);
    game->GoToScene(scene::kMain);
  }

  void VisitGuildMaster(GuildMasterController::GuildMasterMenu menu, const std::string& name) {
    GuildMasterController::SetLastMenu(menu);
    game->GoToScene(scene::kGuildMaster);
    GuildPlayer(*game).Settle();
    Stop(name);
  }

  // Cards or slots of the table or of the guild master: all that they paint is in view.
  static void ExpectWhole(const auto& things, const std::string& where) {
    for (const auto& thing : things) {
      if (!thing) {
        ADD_FAILURE() << where << ": one is missing";
        continue;
      }
      GameObject& object = ObjectOf(*thing);
      const Box drawn = DrawnBox(object);
      EXPECT_TRUE(ShowsWhole(drawn)) << where << ": " << object.name << " paints " << Describe(drawn)
                                     << " in a view of " << Describe(ViewBox());
    }
  }

  // The title: its prompt never sits on the sign as the house rises past it.
  void SeeIntro() {
    game->WaitForScene(scene::kIntro);
    const IntroController& intro = InScene<IntroController>();
    for (int look = 1; look <= 20; ++look) {
      game->Wait(0.5);
      const Box prompt = AroundCenter(Vec2(intro.prompt->gameObject().position()), intro.prompt->size());
      if (intro.prompt->color.a > 0) EXPECT_FALSE(prompt.Overlaps(SignBox(*intro.house))) << look * 0.5 << " s";
    }
    Stop("intro", 0);
  }

  // The main menu: each screen alone, nothing of the one above or below in view.
  void SeeMainMenu() {
    Prefs().SetBool(pref::kTutorialDone, true);
    Prefs().SetBool(pref::kFirstGameDone, true);
    Prefs().SetInt(pref::kTotalWins, 25);
    for (const MainScreen screen : {MainScreen::Start, MainScreen::Map, MainScreen::GuildMaster, MainScreen::Vault}) {
      OpenMainMenu(screen);
      Stop(fmt::format("main{}", static_cast<int>(screen)));
      const MenuScrollController& menu = InScene<MenuScrollController>();
      for (const int neighbour : {static_cast<int>(screen) - 1, static_cast<int>(screen) + 1}) {
        if (neighbour < 0 || neighbour > static_cast<int>(MainScreen::Vault)) continue;
        // Beyond the seam where the pictures of two screens meet, each reaches 1136 above and below its middle.
        const float middle = menu.content->position().y - MenuScrollController::fixedScreenHeight() * neighbour;
        EXPECT_FALSE(AroundCenter({0, middle}, {1600, 2272}).Overlaps(ViewBox())) << neighbour;
      }
      // The title above the first screen goes on into its roofs, but its sign stays out of sight.
      if (screen == MainScreen::Start) EXPECT_FALSE(SignBox(*menu.title.house).Overlaps(ViewBox()));
    }
    OpenMainMenu(MainScreen::Start);
    game->PressWhenReady("Settings");
    Stop("settings");
  }

  // The map, the lessons and the hideout, the last with its first pop-up and without.
  void SeeMenus() {
    for (const char* name : {scene::kMap, scene::kLessons, scene::kHideout}) {
      game->GoToScene(name);
      Stop(name);
    }
    // The hideout first explains itself.
    game->PressWhenReady("Close");
    Stop("contracts");
  }

  // A heist: the board and the tray whole, and the arm that holds the tray out of sight.
  void SeeHeist() {
    HeistPlayer player(*game);
    player.Enter({.loadout = "0"});
    player.Stage(
        {.board = "Guard2 Torch Guard / . @ Sneak / Chest4 Exit Treasure", .slots = "Cloak1 Boots2 BlackJack3"});
    Stop("heist");
    ExpectWhole(Table().cards.ByColumn(), "board");
    ExpectWhole(Table().inventoryCards, "tray");
    const GameObject& arm = *Table().inventoryController->armAnchor;
    EXPECT_LT(arm.ToWorld().Apply({0, 110, 0}).y, ViewBox().low.y);
    game->PressWhenReady("Pause");
    Stop("pause");
    game->PressWhenReady("Close");
  }

  // The result: its scroll hangs down to near the bottom.
  void SeeResult() {
    HeistPlayer player(*game);
    player.Stage({.board = "@ Chest4 Exit / . . . / . . .", .stealth = 4, .gold = 120});
    player.Tap("23");
    game->Hold(Driver::ScreenPosition(Table().cardPlayer));
    ASSERT_TRUE(
        game->WaitUntil([] { return Table().resultMenuController && Table().resultMenuController->canAdvanced; }));
    Stop("result");
    const SlicedSprite& sheet = *Table().resultMenuController->bg;
    const float sheetBottom = sheet.gameObject().ToWorld().Apply({0, -sheet.dimensions.y / 2, 0}).y;
    EXPECT_GT(sheetBottom, ViewBox().low.y);
    EXPECT_LT(sheetBottom, ViewBox().low.y + MainCamera().VisibleSize().y / 10);
  }

  // The guild master: the loadout, empty and with cards locked and not, and the chests on their shelf, whole.
  void SeeGuildMaster() {
    Prefs().SetString(pref::kSelectedEquipmentCards, "");
    VisitGuildMaster(GuildMasterController::GuildMasterMenu::equipment, "loadout");
    ExpectWhole(GuildPlayer::Carousel().inventorySlots, "empty loadout");
    Prefs().SetString(pref::kSelectedEquipmentCards, "0,1,2");
    VisitGuildMaster(GuildMasterController::GuildMasterMenu::equipment, "equipment");
    ExpectWhole(GuildPlayer::Carousel().inventoryCards, "loadout");
    ExpectWhole(GuildPlayer::Carousel().inventorySlots, "loadout");
    for (Inventory& slot : ChestDataManager::Instance->inventory()) slot = {{true, 0, 4}, slot.slot};
    VisitGuildMaster(GuildMasterController::GuildMasterMenu::chests, "chests");
    ExpectWhole(GuildPlayer::Workshop().inventoryCards, "chests");
    ExpectWhole(GuildPlayer::Workshop().inventorySlots, "chests");
  }
};

TEST_P(EveryScene, ShowsWhole) {
  SeeIntro();
  SeeMainMenu();
  SeeMenus();
  SeeHeist();
  SeeResult();
  SeeGuildMaster();
}

std::string SightName(const testing::TestParamInfo<Sight>& info) {
  const auto [size, language] = info.param;
  return fmt::format("{}x{}{}", size.first, size.second, language);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScene,
                         testing::Combine(testing::ValuesIn(kSizes), testing::ValuesIn(kLanguageNames)), SightName);

}  // namespace
}  // namespace bw
