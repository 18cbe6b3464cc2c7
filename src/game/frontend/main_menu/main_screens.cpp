/*
 * Furnishes the four screens of the house. Each builder layers pictures, lights, particles and
 * small motions around the origin of its screen, then stores its buttons, labels and locks in the
 * MainController. That controller must already hold its menuScrollController, because the sleeping
 * gnome is given it. The wall pictures rise in sort order from kWalls to kWalls + 4 on the way
 * down, so where two neighbours overlap the lower one lies on top. Whether the tutorial is done is
 * read during building, and the signs keep the places it chose.
 */
#include "game/frontend/main_menu/main_screens.h"

#include "engine/graphics/sprite_animator.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "game/frontend/decor/menu_decor.h"
#include "game/frontend/decor/scroll_decor.h"
#include "game/frontend/main_menu/locked_sign.h"
#include "game/frontend/main_menu/main_controller.h"
#include "game/frontend/main_menu/menu_scroll_controller.h"
#include "game/online/promo/cross_promo_button_controller.h"
#include "game/shell/decor/scenery.h"
#include "game/shell/fonts/font_outline_auto_applier.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

using namespace main_order;

constexpr ButtonLook kMainButton{.size = {700, 170}, .sprite = "buttonRed", .textSize = 76};
// Names only its size, so the sprite and text size are the defaults of ButtonLook.
constexpr ButtonLook kSideButton{.size = {530, 150}};
constexpr Color kVaultLight = Color::Hex(0x5fd8c4).WithA(0.35f);

// Returns the object and not its sprite, so that callers can hang arms, lights and components on
// it or animate it as a whole.
GameObject& AddProp(GameObject& parent, std::string_view sprite, Vec2 at, int order = kFigures) {
  return AddSprite(parent, sprite, {at, 0}, order).gameObject();
}

// A layer that scrolls `factor` times as fast as its screen.
GameObject& AddParallax(GameObject& screen, float factor) {
  // The picture hangs below an empty layer, so its own position stays free for placing and
  // swaying. Over one screen of 2272 units a factor of 0.94 moves the layer about 2136, which
  // leaves it 136 behind and makes it look far off; 1.1 runs 227 ahead and looks near.
  GameObject& layer = screen.AddChild("parallax");
  layer.Add<moveParallaxObj>().parallaxY = factor;
  return layer;
}

// A button whose picture, `pictureHeight` tall and just above it, can be pressed too.
LabelledButton AddSign(GameObject& screen, Vec2 at, float pictureHeight, const ButtonLook& look) {
  const LabelledButton sign = AddButton(screen, "", {at, 0}, kButtons, look);
  // Growing the height by the whole picture and raising the centre by half of it keeps the lower
  // edge where it was. For 560 the centre rises 280 and the upper edge 560.
  BoxCollider& collider = *sign.button.Get<BoxCollider>();
  collider.size.y += pictureHeight;
  collider.center.y += pictureHeight / 2;
  return sign;
}

// Until the first lesson only Play is offered; the signs of the others answer with a lock.
bool IsLockedForNewcomer() { return !Prefs().GetBool(pref::kTutorialDone); }

// The parts of a lock that the controller keeps, to show the number of wins. They refer to objects
// in the scene and own nothing.
struct Lock {
  GameObject& icon;
  Text& count;
};

// The caption is a child of the icon and so belongs to it, while the count is a child of the
// button itself and has to be handled separately. The caption stands 34 units below the button's
// lower edge: at -109 for a height of 150, at -119 for 170. The count stays empty until the
// controller fills it.
Lock AddLock(GameObject& button, float buttonHeight) {
  GameObject& icon = button.AddChild("lock");
  AddSprite(icon, "iconLock", {-105, 0, 0}, kButtons + 1).color = style::kBrass;
  AddOutline(
      AddText(icon, Translate("main.wins"), style::Label(520, 42), {0, -buttonHeight / 2 - 34, 0}, kButtons + 1));
  return {icon, AddText(button, "", style::Label(220, 68), {55, 0, 0}, kButtons + 1)};
}

// Bat and board are separate children of one bare button, so a tap on either counts for the same
// button. Only the bat sways; the board and its text hang still.
Button& AddSettingsBat(GameObject& screen) {
  Button& button = AddBareButton(screen, {380, 560}, {-330, 200, 0});
  GameObject& object = button.gameObject();
  object.name = BatTapAnim::kObjectName;
  Sprite& bat = AddSprite(object, "settingsBat1", {0, 250, 0}, kFigures);
  Animate(bat, {.seconds = 3, .sway = 3});
  object.Add<BatTapAnim>().bat = bat;
  AddSliced(object, "button", {420, 120}, {0, -215, 0}, kButtons);
  AddText(object, Translate("settings.title"), style::Label(320, 52), {0, -215, 0}, kButtons + 1);
  return button;
}

void AddSleepingGnome(GameObject& screen, MenuScrollController& scroller) {
  GameObject& gnome = AddProp(screen, "gnome", {210, -150});
  gnome.Add<GnomeSleep>().menuScrollController = scroller;
  Animate(gnome, {.seconds = 4, .swell = {0.008f, 0.03f}});
  // The snores belong to the screen and not to the gnome, so its breathing does not stretch them.
  // At 0.7 a second and 3.5 seconds each, two or three are in the air at a time.
  AddParticles(screen,
               {.sprite = "gnomeSnore",
                .rate = 0.7f,
                .lifetime = 3.5f,
                .speed = 70,
                .direction = {105, 120},
                .size = 0.5f,
                .endSize = 2.2f,
                .rotation = {-10, 15}},
               {190, 120, 0}, kFigures);
}

// The banner starts rolled up: a strip of cloth 40 wide with a roll 25 to either side of its
// middle. The animation gets the cloth, both roll sprites and their animators. Four frames at 4 a
// second turn a roll once a second.
void AddGuildBanner(GameObject& screen) {
  GameObject& object = screen.AddChild("banner", {0, 860, 0});
  object.SetScale(0.86f);
  auto& animation = object.Add<BannerRollAnimation>();
  animation.banner = AddTiled(object, "bannerCloth", {40, 184}, {0, 0, 0}, kFigures);
  const SpriteAnimation turning{.frames = NumberedFrames("bannerRoll", 4), .fps = 4};
  animation.rollLSprite = AddSprite(object, "bannerRoll0", {-25, 0, 0}, kFigures + 1);
  animation.rollRSprite = AddSprite(object, "bannerRoll0", {25, 0, 0}, kFigures + 1);
  animation.rollL = animation.rollLSprite->gameObject().Add<SpriteAnimator>(turning);
  animation.rollR = animation.rollRSprite->gameObject().Add<SpriteAnimator>(turning);
}

// Two objects share the work. The outer one carries the parallax, the inner one the picture and
// its rotation. Turning the outer one would swing the picture around the screen's middle, since it
// sits at {470, -600} from there.
void AddRollingBarrel(GameObject& screen) {
  GameObject& barrel = screen.AddChild("barrel");
  auto& parallax = barrel.Add<moveParallaxObj>();
  parallax.hasXParallax = parallax.isBarrel = true;
  parallax.parallaxX = 0.3f;
  AddProp(barrel, "cellarBarrel", {470, -600}).Add<RotateBarellFront>().barrel = barrel;
}

void AddWoodlouse(GameObject& screen) {
  GameObject& walker = screen.AddChild("woodlouse", {-470, -800, 0});
  Sprite& sprite = AddSprite(walker, "woodlouse");
  // The sway is on the sprite, so it does not disturb the position of the walker that carries it.
  Animate(sprite, {.seconds = 0.7f, .sway = 2});
  walker.Add<AsselWalkAnimationController>().assel = sprite;
  // The sprite was added without a sort order; this component holds the one meant for it, in front
  // of the other figures.
  walker.Add<DecorSortOrder>().sortingOrder = kFigures + 2;
}

// The arm is a child of the body, so `shoulder` is measured from the goblin and the arm follows
// its breathing. The body takes twice as long as the arm: an arm of 1.6 seconds gives a breath of
// 3.2.
GameObject& AddGoblin(GameObject& screen, const std::string& name, Vec2 at, Vec2 shoulder, Motion arm) {
  GameObject& goblin = AddProp(screen, name, at, kFigures + 1);
  Animate(goblin, {.seconds = arm.seconds * 2, .swell = {0, 0.015f}});
  Animate(AddProp(goblin, name + "Arm", shoulder, kFigures + 2), arm);
  return goblin;
}

}  // namespace

void BuildRooftops(GameObject& screen, MainController& main) {
  AddProp(AddParallax(screen, 0.94f), "rooftopsFar", {0, 0}, kDistance);
  AddProp(screen, "rooftops", {0, 0}, kWalls);
  // One above kDistance, the smoke passes in front of the far roofs and behind the near ones.
  AddSmoke(screen, {450, 440}, kDistance + 1);
  AddLight(screen, {-330, 270}, 620, kWalls + 1);
  AddLight(screen, {-300, -640}, 520, kWalls + 1);
  Animate(AddProp(screen, "catTail", {-250, -735}), {.seconds = 3.2f, .sway = 14});
  AddSleepingGnome(screen, *main.menuScrollController);

  // The bat moves in after the tutorial.
  if (IsLockedForNewcomer()) Animate(AddProp(screen, "belfryBell", {-330, 450}), {.seconds = 3, .sway = 5});
  // Built for a newcomer too, so the controller has a settings button in either case.
  main.settingsButton = AddSettingsBat(screen);
  main.GPloginButton = AddRoundButton(screen, "iconUser", {300, -630, 0}, kButtons, 170);
  // In a corner, where a newcomer does not take it for the way in.
  AddMoreGamesButton(screen, {-520, -900, 0}, kButtons);
}

void BuildStreet(GameObject& screen, MainController& main) {
  AddProp(screen, "street", {0, 0}, kWalls + 2);
  AddGuildBanner(screen);
  for (const float x : {-520.0f, 520.0f}) {
    GameObject& lantern = AddProp(screen, "streetLantern", {x, 590});
    // The phases come out at about -0.35 and 0.35, so the two lanterns do not swing in step. Each
    // light is a child of its lantern and swings along.
    Animate(lantern, {.seconds = 3.6f, .phase = x / 1500, .sway = 4});
    AddLight(lantern, {0, -150}, 560, kLight);
  }
  AddFlame(screen, {-462, -400}, 0.55f, kFigures);
  AddLight(screen, {-462, -380}, 300, kLight);
  main.dailyPost = AddProp(screen, "dailyPost", {345, -300});
  Animate(main.dailyPost, {.seconds = 2.6f, .sway = 3});

  constexpr Vec2 kUnderTheMap{0, 50};
  const LabelledButton map = AddSign(screen, kUnderTheMap, 560, kMainButton);
  main.mapButton = map.button;
  main.mapText = map.label;

  // While it is the only button, it takes the place of honour.
  constexpr Vec2 kLessonsWindow{-320, -690};
  constexpr Vec2 kDailyWindow{320, -690};
  // Both branches yield the same kind of button, so the controller needs no second case. The
  // bigger sign has the place, size and look of the map's sign, which is built either way.
  const LabelledButton lessons = IsLockedForNewcomer() ? AddSign(screen, kUnderTheMap, 560, kMainButton)
                                                       : AddSign(screen, kLessonsWindow, 380, kSideButton);
  main.lessonsButton = lessons.button;
  main.lessonsText = lessons.label;

  const LabelledButton daily = AddSign(screen, kDailyWindow, 380, kSideButton);
  const Lock lock = AddLock(daily.button.gameObject(), kSideButton.size.y);
  main.dailyButton = daily.button;
  main.dailyText = daily.label;
  main.dailyLockedIcon = lock.icon;
  main.dailyLockedText = lock.count;
  if (IsLockedForNewcomer()) {
    // A newcomer's lessons sign stands under the map, which leaves its usual window empty, so that
    // window gets a locked sign like the daily one. Size and picture height repeat those given to
    // AddSign and must change with them.
    for (const Vec2 window : {kLessonsWindow, kDailyWindow}) AddLockedSign(screen, window, kSideButton.size, 380);
  }
}

void BuildCellar(GameObject& screen, MainController& main) {
  AddProp(screen, "cellar", {0, 0}, kWalls + 3);
  Animate(AddProp(screen, "cellarEyes", {0, 215}), {.seconds = 5, .drift = {16, 0}});
  for (const float x : {-400.0f, 400.0f}) {
    AddFlame(screen, {x, 215}, 1.5f, kFigures);
    AddLight(screen, {x, 270}, 760, kLight);
  }
  AddMotes(screen, {0, 100}, {1100, 1000}, kCandlelight.WithA(0.7f), kLight);
  AddRollingBarrel(screen);
  AddWoodlouse(screen);
  Animate(AddProp(AddParallax(screen, 1.1f), "cellarKeys", {-470, 900}, kForeground), {.seconds = 4, .sway = 2.5f});

  constexpr Vec2 kAtTheDoor{0, -600};
  const LabelledButton guild = AddSign(screen, kAtTheDoor, 1000, kMainButton);
  // The sign itself is built as well, so guildmasterButton and guildmasterText are set even while
  // the lock is shown.
  if (IsLockedForNewcomer()) AddLockedSign(screen, kAtTheDoor, kMainButton.size, 1000);
  main.guildmasterButton = guild.button;
  main.guildmasterText = guild.label;
}

void BuildVault(GameObject& screen, MainController& main) {
  AddProp(screen, "vault", {0, 0}, kWalls + 4);
  Animate(AddProp(screen, "vaultWheel", {0, 130}), {.seconds = 7, .sway = 25});
  AddLight(screen, {-480, 480}, 600, kLight, kVaultLight);
  AddLight(screen, {490, 400}, 600, kLight, kVaultLight);
  AddMotes(screen, {0, 100}, {1200, 1200}, kVaultLight.WithA(0.8f), kLight);
  // Three stars a second that live 0.8 seconds make two or three at a time, scattered over a strip
  // 1200 wide.
  AddParticles(screen,
               {.sprite = "particleStar",
                .rate = 3,
                .box = {1200, 160},
                .lifetime = 0.8f,
                .size = {0.4f, 0.8f},
                .color = style::kCream,
                .fadeIn = 0.5f},
               {0, -440, 0}, kFigures);
  main.goblinAnim1 = AddGoblin(screen, "goblinCounter", {-420, -400}, {30, 170}, {.seconds = 1.6f, .sway = 14});
  main.goblinAnim2 = AddGoblin(screen, "goblinLookout", {440, -430}, {-30, 230}, {.seconds = 3, .sway = 7});

  constexpr Vec2 kAtTheVault{0, -660};
  const LabelledButton hideout = AddSign(screen, kAtTheVault, 1050, kMainButton);
  if (IsLockedForNewcomer()) AddLockedSign(screen, kAtTheVault, kMainButton.size, 1050);
  const Lock lock = AddLock(hideout.button.gameObject(), kMainButton.size.y);
  main.hideoutButton = hideout.button;
  main.hideoutButtonText = hideout.label;
  main.hideoutLockedIcon = lock.icon;
  main.hideoutLockedText = lock.count;
}

}  // namespace bw
