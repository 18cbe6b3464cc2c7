/*
 * Builds the contract sheet and the score slate on the hideout's floor, and links their
 * controllers with the menu's. Texts and sprites made empty here are placeholders whose references
 * go to the controllers. Both the panel and the slate start inactive. The waiting note hangs on
 * the floor itself, outside the panel, so it can be seen while the panel is off. The lock and play
 * parts share places on the sheet, so only one of them should be active at a time.
 */
#include "engine/core/tween.h"
#include "engine/graphics/particle_system.h"
#include "engine/platform/terms.h"
#include "game/frontend/hideout/contracts_info_ui_controller.h"
#include "game/frontend/hideout/contracts_layer_manager.h"
#include "game/frontend/hideout/contracts_lock_ui_controller.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/contracts_play_ui_controller.h"
#include "game/frontend/hideout/contracts_score_item_controller.h"
#include "game/frontend/hideout/contracts_score_ui_controller.h"
#include "game/frontend/hideout/hideout_decor.h"
#include "game/frontend/hideout/hideout_scene.h"
#include "game/shell/decor/idle_motion.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

using namespace hideout_order;

// One above the sheet, so that the writing is drawn over it.
constexpr int kWriting = kSheet + 1;
constexpr float kWritingWidth = 700;
// Used by both parts: the lock part has a plain label here, the play part a button with the same
// term.
constexpr Vec3 kEquipmentLabel{-165, 992, 0};
// The hint, the Unlock button and the Play button all stand here. Moving one alone would break the
// exchange between them.
constexpr Vec3 kMainButton{0, 672, 0};
constexpr ButtonLook kMainLook{.size = {500, 120}, .sprite = "buttonRed", .textSize = 56};

// The seal that comes down on a contract as it is paid.
class WaxSeal : public Component {
 private:
  void Start() override { StartRoutine(CoStamp()); }

  // The seal shrinks from 2.6 times its size to 1 in 0.15 seconds, rests until the first second is
  // over and then fades for 0.4, so it is gone after 1.4 seconds.
  Routine CoStamp() {
    const Ref<Sprite> seal = AddSprite(gameObject(), "contractSeal", {0, 60, 0}, kButtons);
    seal->gameObject().SetScale(2.6f);
    tween::Scale(seal, 1, 0.15f, Ease::InSine);
    // The burst waits 0.15 seconds, which is when the seal lands. The longest drops end at 1.05
    // seconds, before the seal has faded.
    AddParticles(gameObject(),
                 {.sprite = "particleDrop",
                  .bursts = {{0.15f, 26}},
                  .lifetime = {0.5f, 0.9f},
                  .speed = {350, 800},
                  .gravity = {0, -1500},
                  .size = {0.3f, 0.7f},
                  .spin = {-200, 200},
                  .color = style::kRed},
                 {0, 60, 0}, kButtons - 1);
    co_await Seconds{1};
    tween::Fade(seal, 0, 0.4f, Ease::OutSine);
    co_await Seconds{0.4f};
    Destroy(this);
  }
};

// It also keeps a double tap from the Play button, which has taken the Unlock button's place.
void BuildWaxSeal(GameObject& root) {
  root.Add<WaxSeal>();
  // The collider is as large as a main button and centred on the root, so the root has to stand at
  // the button's place for it to cover Play.
  root.AddChild("shield", {0, 0, -1}).Add<BoxCollider>(kMainLook.size);
}

// Buttons of the sheet and the slate should be made through this, since the shared tag is what
// marks them as one group. A plain AddButton leaves it out.
Button& AddBoardButton(GameObject& parent, const char* term, Vec3 at, int order, const ButtonLook& look) {
  Button& button = AddButton(parent, Translate(term), at, order, look).button;
  button.gameObject().tag = kContractButtonTag;
  return button;
}

// Hangs the thieves' pictures in a row, with slot 1 in the middle: the slots 0, 1 and 2 stand at
// minus one spacing, 0 and plus one spacing.
ContractsSelectionUIController& AddStrip(GameObject& strip) {
  constexpr int kItem = ContractsSelectionUIController::kItemOrder;
  auto& selection = strip.Add<ContractsSelectionUIController>();
  for (int slot = 0; slot < Contracts::kSlotCount; ++slot) {
    const float x = ContractsInfoUIController::kSlotSpacing * (slot - 1);
    GameObject& peg = AddSprite(strip, "contractPeg", {x, 1866, 0}, kItem + 2).gameObject();
    // The phases 0, 0.3 and 0.6 keep the pegs from swaying in step.
    Animate(peg, {.seconds = 5, .phase = slot * 0.3f, .sway = 0.7f});
    AddSliced(peg, "softShadow", {400, 560}, {8, -276, 0}, kItem - 1);
    // The shadow and the slot are children of the peg and sway with it. The name's ribbon hangs on
    // the strip and keeps still.
    selection.thiefSlots[slot] = peg.AddChild("slot", {0, -258, 0});
    GameObject& ribbon = strip.AddChild("name", {x, 1352, 0});
    ribbon.SetScale(0.74f);
    selection.thiefNameTexts[slot] = AddBanner(ribbon, "", 620, {0, 0, 0}, kItem + 2);
  }
  return selection;
}

// The part for a contract that is still locked: price, progress bar, and a hint or the Unlock
// button.
ContractsLockUIController& AddLock(GameObject& part) {
  constexpr float kBarY = 776;
  auto& lock = part.Add<ContractsLockUIController>();
  AddText(part, Translate("guildmaster.equipment"), style::Line(300, 44), kEquipmentLabel, kWriting).color =
      style::kFadedInk;
  TextStyle price = style::Body({kWritingWidth, 96}, 39);
  price.bold = true;
  lock.lockDescText = AddText(part, "", price, {0, 864, 0}, kWriting);
  lock.castleEmblem = AddSprite(part, "", {-254, kBarY, 0}, kWriting);
  lock.castleEmblem->gameObject().SetScale(0.42f);
  lock.progressBarBg = AddSprite(part, "contractBarBg", {0, kBarY, 0}, kWriting);
  // The bar starts with no width, at the same centre as its background. The number is drawn one
  // order higher, so it stays readable on the filled part.
  lock.progressBar = AddSliced(part, "contractBar", {0, 48}, {0, kBarY, 0}, kWriting + 1);
  lock.progressText = AddText(part, "", style::Label(300, 42), {0, kBarY, 0}, kWriting + 2);

  TextStyle hint = style::Body({640, 110}, 36);
  hint.color = style::kFadedInk;
  hint.italic = true;
  // The hint lies exactly under the Unlock button, so just one of the two should be visible.
  lock.hintText = AddText(part, Translate("contract.hint"), hint, kMainButton, kWriting);
  lock.unlockButton = AddBoardButton(part, "contract.unlock", kMainButton, kWriting, kMainLook);
  // A child of the button, so it appears and disappears with it. The button is 500 by 120 with its
  // lower right corner at 250, -60, and the pointer sits close to that corner.
  GameObject& overTheEnd = lock.unlockButton->gameObject().AddChild("pointer", {232, -66, 0});
  lock.indicatorAnimation =
      AddSprite(overTheEnd, "contractPointer", {0, 0, 0}, kWriting + 3).gameObject().Add<IndicatorAnimation>();
  return lock;
}

ContractsPlayUIController& AddPlay(GameObject& part) {
  auto& play = part.Add<ContractsPlayUIController>();
  play.equipmentButton =
      AddBoardButton(part, "guildmaster.equipment", kEquipmentLabel, kWriting, {.size = {360, 104}, .textSize = 44});
  play.timeLeftText = AddText(part, "", style::Body({kWritingWidth, 140}, 54), {0, 828, 0}, kWriting);
  play.playButton = AddBoardButton(part, "button.play", kMainButton, kWriting, kMainLook);
  return play;
}

}  // namespace

// The order of the steps matters: the strip object has to exist before AddStrip fills it, and the
// selection controller before the layer manager is given it.
void BuildContractPanel(GameObject& floor, ContractsMenuController& menu) {
  AddSprite(floor, "contractSheet", {0, 935, 0}, kSheet);
  menu.waitingNote =
      AddText(floor, Translate("error.load"), style::Line(kWritingWidth), {0, 935, 0}, kWriting).gameObject();

  GameObject& panel = floor.AddChild("panel");
  auto& info = panel.Add<ContractsInfoUIController>();
  info.contractsMenuController = menu;
  info.thiefSlotUI = panel.AddChild("strip");
  info.thiefDescText = AddText(panel, "", style::Body({kWritingWidth, 208}, 43), {0, 1155, 0}, kWriting);
  for (int slot = 0; slot < kLoadoutSize; ++slot) {
    // The icons belong to the panel and not to the lock or play part, so they stay when one part
    // gives way to the other. They stand at x 92, 192 and so on, level with the equipment label.
    info.equipmentIcons[slot] = AddSprite(panel, "", {92 + 100 * slot, kEquipmentLabel.y, 0}, kWriting);
  }
  AddSprite(panel, "divider", {0, 924, 0}, kWriting).gameObject().localScale.y = 0.6f;
  info.contractsLockUIController = AddLock(panel.AddChild("lock"));
  info.contractsPlayUIController = AddPlay(panel.AddChild("play"));
  info.contractsPlayUIController->contractsMenuController = menu;
  // Only the builder is handed over; no seal exists until it is used.
  info.sealTemplate = BuildWaxSeal;
  panel.SetActive(false);

  menu.contractsInfoUIController = info;
  menu.contractsSelectionUIController = AddStrip(*info.thiefSlotUI);
  menu.contractsSelectionUIController->contractsMenuController = menu;
  menu.contractsLayerManager = panel.Add<ContractsLayerManager>();
  menu.contractsLayerManager->contractsSelectionUIController = menu.contractsSelectionUIController;
}

void BuildContractSlate(GameObject& floor, ContractsMenuController& menu) {
  GameObject& slate = floor.AddChild("slate");
  auto& score = slate.Add<ContractsScoreUIController>();
  // Returns the status text, not the label before it. The status has the width of a score item.
  const auto addRow = [&slate](const char* term, float y) -> Text& {
    AddText(slate, Translate(term), style::Label(170, 44, Align::Left), {-535, y, 0}, kSlate).color = style::kBrass;
    const TextStyle status{.size = 42,
                           .color = style::kCream.WithA(0.6f),
                           .italic = true,
                           .box = {ContractsScoreItemController::kWidth, 0}};
    return AddText(slate, "", status, {90, y, 0}, kSlate);
  };
  score.scoreItemTopText = addRow("contract.best", 378);
  score.scoreItemPlayerText = addRow("contract.you", 272);

  const TextStyle remark{.size = 42, .color = style::kCream, .align = Align::Left, .box = {590, 120}, .wrap = true};
  score.playerScoreText = AddText(slate, "", remark, {-535, 138, 0}, kSlate);
  // It has the same place and style as playerScoreText, so the two would overlap if both held
  // words.
  score.rankText = AddText(slate, "", remark, {-535, 138, 0}, kSlate);
  score.highscoreButton =
      AddBoardButton(slate, "button.daily.highscores", {316, 138, 0}, kSlate, {.size = {460, 120}, .textSize = 48});
  score.contractsMenuController = menu;
  menu.contractsScoreUIController = score;
  slate.SetActive(false);
}

}  // namespace bw
