#include "game/heist/path/path_ui_controller.h"

#include "engine/graphics/line_renderer.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"

namespace bw {
namespace {

constexpr char kEndCap[] = "Arrow";
constexpr float kWidth = 40;

Color GetColorForColorType(PreviewColor pathColor) {
  return pathColor == PreviewColor::Red ? Color::Rgb(140, 157, 248, 50) : Color::Rgb(255, 255, 255, 50);
}

}  // namespace

void PathUIController::Awake() { RegisterEndCap(kEndCap, {"pathLine", "pathBack", "pathFront"}); }

void PathUIController::UpdatePathHighlight(PreviewColor pathColor) {
  if (!path_) {
    path_ = gameObject().AddChild("path").Add<LineRenderer>();
    path_->width = kWidth;
    path_->SetEndCap(kEndCap);
  }
  const GameController& table = Table();
  path_->points = {table.SlotPosition(table.cardPlayer->cell())};
  for (const Card* card : table.selectedCards) path_->points.push_back(table.SlotPosition(card->cell()));
  path_->color = GetColorForColorType(pathColor);
  UpdatePathOrder(NextBand() + LayerManager::kBand);
}

void PathUIController::ResetPath() { Destroy(std::exchange(path_, nullptr)); }

void PathUIController::UpdatePathOrder(int layer) {
  if (path_) path_->sortingOrder = layer;
}

}  // namespace bw
