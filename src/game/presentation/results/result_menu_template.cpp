/*
 * Builds the result menu's object tree and hands its parts to ResultMenuController. What the roll
 * uncovers hangs under the masked sheet; the shadow, ropes, top rod, moving roll and coin hang on
 * the root, where the mask does not cut them. AddHeading has to run before AddScores, which takes
 * the rank text from its score row. What lies below the list is lowered by the extra length.
 */
#include "engine/graphics/build.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "game/presentation/results/result_item_controller.h"
#include "game/presentation/results/result_menu_controller.h"
#include "game/presentation/results/result_score_list.h"
#include "game/shell/menu/styles.h"
#include "game/shell/menu/widgets.h"

// The root hangs at the top of the screen. The shortest screen cuts off the first 220 units.
namespace bw {
namespace {

// bg takes kSheet, so the controller's Order(n) equals n + 1 in this numbering: a landed chest at
// Order(3) is 4, just above its slot at 3, and the gems at Order(10) stay behind the roll at 36.
enum Order { kShadow, kSheet, kPrint, kFittings, kRod = 6, kCoin, kRoll = 36 };

constexpr float kSheetWidth = 1120;
constexpr float kTop = -245;
// As drawn; a longer view lengthens the list by ResultMenuController::ExtraLength, and lowers what lies under it.
constexpr float kBottom = -2165;
constexpr float kRollScale = 0.94f;

Sprite& AddRoll(GameObject& parent, std::string_view sprite, float y, int order) {
  Sprite& roll = AddSprite(parent, sprite, {0, y, 0}, order);
  roll.gameObject().SetScale(kRollScale);
  return roll;
}

void AddHanging(ResultMenuController& menu) {
  GameObject& root = menu.gameObject();
  // Starts as CoDropIn needs it: large, low and transparent, to shrink, rise and fade in as the
  // scroll lands.
  menu.shadow = AddSliced(root, "softShadow", {1300, 260}, {0, -900, 0}, kShadow);
  menu.shadow->gameObject().SetScale(1.3f);
  menu.shadow->color.a = 0;
  for (const float x : {-585.0f, 585.0f}) {
    // The rope is 1200 long and centred 600 above kTop, so that its lower end meets the rod.
    AddTiled(root, "rope", {1200, 28}, {x, kTop + 600, 0}, kSheet).gameObject().localRotation = 90;
  }
  AddRoll(root, "resultRoll3", kTop, kRod);

  menu.rollUI = AddRoll(root, "resultRoll0", ResultMenuController::kRollUp, kRoll);
  std::vector<std::string> frames = NumberedFrames("resultRoll", 4);
  menu.rollAnim = menu.rollUI->gameObject().Add<SpriteAnimator>(SpriteAnimation{"rollOut", frames, 4});
  std::ranges::reverse(frames);
  // The same frames backwards, for rolling up.
  menu.rollAnim->Add({"rollIn", frames, 4});
}

void AddHeading(ResultMenuController& menu, GameObject& sheet) {
  GameObject& heading = sheet.AddChild("heading", {0, -440, 0});
  menu.resultHeaderText = AddText(heading, "", style::Heading(640, 84), {0, 86, 0}, kPrint);
  TextStyle verdict = style::Heading(640, 56);
  verdict.color = style::kRed;
  menu.resultText = AddText(heading, "", verdict, {0, 6, 0}, kPrint);
  menu.resultCoin = AddSprite(menu.gameObject(), "", {-440, -385, 0}, kCoin);
  menu.resultCoin->color.a = 0;

  menu.playerResultUI = Instantiate<ResultItemController>(BuildResultItem, sheet);
  menu.playerResultUI->gameObject().localPosition = {0, -570, 0};
  menu.playerResultUI->MarkAsOwn();
}

void AddScores(ResultMenuController& menu, GameObject& sheet, float extra) {
  AddSprite(sheet, "divider", {0, -676, 0}, kPrint);
  // A watermark, so that a short list does not leave the sheet bare.
  AddSprite(sheet, "guildLedger", {0, -1090 - extra / 2, 0}, kSheet).color.a = 0.16f;
  auto& list = sheet.Add<ResultScoreList>();
  // The top edge stays at -710 whatever the length: 730 high around -1075 ends at -1440, and with
  // 100 extra, 830 high around -1125 ends at -1540.
  list.scrollUI =
      AddScrollList(sheet, {ResultItemController::kWidth + 16, 730 + extra}, {0, -1075 - extra / 2, 0}, kPrint);
  TextStyle status = style::Line(980, 48);
  status.italic = true;
  list.errorText = AddText(sheet, "", status, {0, -1482 - extra, 0}, kFittings);
  list.playerRankText = menu.playerResultUI->rankText;
  menu.scoreList = list;
}

void AddChestSlots(ResultMenuController& menu, GameObject& sheet, float extra) {
  for (int slot = 0; slot < Chest::kInventorySlots; ++slot) {
    // Centres four slots: x is -393, -131, 131 and 393.
    const Vec3 at{(slot - 1.5f) * 262, -1725 - extra, 0};
    AddSprite(sheet, "resultSlot", at, kFittings).gameObject().SetScale(0.95f);
    // A separate object from the picture, so that a chest hung on it does not take on the 0.95
    // scale.
    menu.slots[slot] = sheet.AddChild("chestSlot", at);
  }
}

void AddExits(ResultMenuController& menu, GameObject& sheet, float extra) {
  const float y = -2022 - extra;
  menu.quitButton = AddRoundButton(sheet, "iconBack", {-432, y, 0}, kPrint);
  // The label stays blank until Awake picks its text by game mode.
  const LabelledButton play =
      AddButton(sheet, "", {-146, y, 0}, kPrint, {.size = {390, 140}, .sprite = "buttonRed", .textSize = 54});
  menu.playButton = play.button;
  menu.playText = play.label;
  menu.guildMasterButton =
      AddButton(sheet, Translate("button.guildmaster"), {288, y, 0}, kPrint, {.size = {450, 140}, .textSize = 54})
          .button;
}

}  // namespace

void BuildResultMenu(GameObject& root) {
  auto& menu = root.Add<ResultMenuController>();
  GameObject& sheet = root.AddChild("sheet");
  // No height yet, so the sheet stays covered until LateUpdate sizes the mask to the roll.
  menu.sheetMask = sheet.Add<Mask>(Vec2{1536, 0});
  const float extra = ResultMenuController::ExtraLength();
  const float bottom = kBottom - extra;
  menu.bg = AddSliced(sheet, "resultSheet", {kSheetWidth, kTop - bottom}, {0, (kTop + bottom) / 2, 0}, kSheet);
  AddRoll(sheet, "resultRoll3", bottom, kRod);
  AddHeading(menu, sheet);
  AddScores(menu, sheet, extra);
  AddChestSlots(menu, sheet, extra);
  AddExits(menu, sheet, extra);
  AddHanging(menu);
}

}  // namespace bw
