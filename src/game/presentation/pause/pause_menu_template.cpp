/*
 * Builds the pause menu's objects and hands the controller those it works with. All the parts hang
 * from the paper, which stands away from the root, so turning the root swings the whole sheet
 * about the elbow. The values of Order decide what covers what.
 */
#include "engine/platform/terms.h"
#include "game/presentation/pause/pause_menu_controller.h"
#include "game/shell/menu/button_press.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

// From the back to the front.
enum Order { kShade, kShadow, kFingers, kPaper, kButtons, kCaptions, kThumbShadow, kThumb, kArm };
// The controller counts on this being the frontmost order when it quits, so a layer added in front
// of the arm has to raise kTopOrder.
static_assert(kArm == PauseMenuController::kTopOrder);

// From the elbow; in front of everything on the table.
constexpr Vec3 kPaperCenter{400, 1190, -50};
// Where the hand holds the paper.
constexpr Vec3 kGrip{-360, -625, 0};

void AddHand(PauseMenuController& menu, GameObject& paper) {
  // The fingers lie behind the paper and the arm and thumb in front, so the hand seems to grip it.
  AddSprite(paper, "pauseSmallFinger", kGrip, kFingers);
  AddSprite(paper, "pauseIndexFinger", kGrip, kFingers);
  AddSprite(paper, "pauseArm", kGrip, kArm);
  // A node of its own lets the controller turn the thumb and its shadow together about the grip.
  menu.thumb = paper.AddChild("thumb", kGrip);
  AddSprite(*menu.thumb, "pauseThumbShadow", {0, 0, 0}, kThumbShadow);
  AddSprite(*menu.thumb, "pauseThumb", {0, 0, 0}, kThumb);
}

LabelledButton AddRow(GameObject& paper, std::string caption, float y, std::string_view icon,
                      std::string_view sprite = "button") {
  const ButtonLook look{.size = {620, 132}, .sprite = sprite, .icon = icon, .textSize = 54};
  return AddButton(paper, std::move(caption), {0, y, 0}, kButtons, look);
}

}  // namespace

void BuildPauseMenu(GameObject& root) {
  auto& menu = root.Add<PauseMenuController>();
  GameObject& paper = root.AddChild("paper", kPaperCenter);
  menu.shade = AddRect(paper, kBlack, kBeyondAnyScreen, {0, 0, 0}, kShade);
  AddSprite(paper, "pauseShadow", {20, -24, 0}, kShadow);
  AddSprite(paper, "pausePaper", {0, 0, 0}, kPaper);
  AddHand(menu, paper);

  AddText(paper, Translate("pause.title"), style::Heading(560, 84), {0, 425, 0}, kCaptions);
  menu.closeButton = AddRow(paper, Translate("pause.close"), 275, "iconPlay", "buttonRed").button;
  // The captions of sound and music stay empty here; LayOut fills them in each time the menu
  // opens.
  const LabelledButton sound = AddRow(paper, "", 115, "iconSound");
  const LabelledButton music = AddRow(paper, "", -30, "iconMusic");
  menu.soundButton = sound.button;
  menu.soundText = sound.label;
  menu.musicButton = music.button;
  menu.musicText = music.label;
  menu.restartButton = AddRow(paper, Translate("button.restart"), -190, "iconRetry").button;
  // Where restarting is not offered, LayOut moves this row from -335 to Restart's -190.
  menu.quitButton = AddRow(paper, Translate("button.quit"), -335, "iconHome").button;
}

}  // namespace bw
