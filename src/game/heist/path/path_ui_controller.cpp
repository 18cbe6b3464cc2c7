/*
 * Draws the path as two lines over the same points, a wide faint one and a thin, nearly solid one
 * as its child. The end cap is registered by name on waking, since the lines ask for it by that
 * name. A line has to be created before it can be updated.
 */
#include "game/heist/path/path_ui_controller.h"

#include "engine/graphics/line_renderer.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"

namespace bw {
namespace {

constexpr char kEndCap[] = "Arrow";
constexpr float kWidth = 40;
constexpr float kThreadWidth = 17;

Color GetColorForColorType(PreviewColor pathColor) {
  return pathColor == PreviewColor::Red ? Color::Rgb(140, 157, 248, 50) : Color::Rgb(255, 255, 255, 50);
}

LineRenderer& AddLine(GameObject& parent, float width) {
  auto& line = parent.AddChild("path").Add<LineRenderer>();
  line.width = width;
  line.SetEndCap(kEndCap);
  return line;
}

}  // namespace

void PathUIController::Awake() { RegisterEndCap(kEndCap, {"pathLine", "pathBack", "pathFront"}); }

void PathUIController::CreatePathHighlight(PreviewColor pathColor) {
  path_ = AddLine(gameObject(), kWidth);
  thread_ = AddLine(path_->gameObject(), kThreadWidth);
  CoUpdatePathHighlight(pathColor);
}

void PathUIController::CoUpdatePathHighlight(PreviewColor pathColor) {
  const GameController& table = Table();
  // The line starts at the thief, so three cards give four points.
  path_->points = {table.SlotPosition(table.cardPlayer->cell())};
  for (const Card* card : table.selectedCards) path_->points.push_back(table.SlotPosition(card->cell()));
  path_->color = GetColorForColorType(pathColor);
  thread_->points = path_->points;
  thread_->color = path_->color.WithA(0.9f);
  UpdatePathOrder(NextBand() + LayerManager::kBand);
}

// path_ is emptied in the same step, so pathCreated() is false at once and the next preview
// creates a line instead of updating a destroyed one.
void PathUIController::ResetPath() { Destroy(std::exchange(path_, nullptr)); }

void PathUIController::UpdatePathOrder(int layer) {
  if (path_) SetSortingOrder(path_, layer);
}

}  // namespace bw
