#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/presentation/cardview/icard_ui.h"

namespace bw {

class Card;

// Works out what the path will cost and bring, writes that into the run and the cards, shows it, and then gives the
// turn back to the player. The move takes stealth and capture from here as they stand.
class PreviewUIController : public Component {
 public:
  // The gold that the path will bring or cost.
  int currentGold = 0;

  // With `pathOnly` the board's colours stay and input stays closed: more cards are about to leave the path.
  Routine CoUpdatePreviewUI(bool isDelayed, bool cardAdded, bool pathOnly);
  // The whole preview of the path as it stands, at once.
  void Refresh() { StartRoutine(CoUpdatePreviewUI(false, true, false)); }
  void CancelReopening() { reopening_.Stop(); }

  // The stealth with which the thief would reach the next card: a hiding place refills only at the path's end.
  int StealthForNextCard() const;
  // The cards that the path can go on to.
  std::vector<Ref<Card>> GetCardsToCheck() const;
  // Whether a looker would miss the step onto it: as the next card, and as the path's last.
  bool CheckFreeSneakForCard(const Card& cardToCheck) const;
  bool CheckFreeSneakForPath(const Card& cardToCheck) const;

  void RemoveAllPreviewHighlights();
  void RemovAllShadowSteps(bool excludeSelected);

 private:
  void UpdateStealthWarning(int shownStealth);
  void ApplyHide();
  void CheckShadowStep();
  bool CanSlipPast(const Card& card) const;
  void ShowOnBoard();
  void UpdatePreviewHighlights(const std::vector<Ref<Card>>& selectableCards);
  void ColorReachableEnemy(Card& enemy, int cost);
  void ShowOnPath();
  PreviewColor PathColor() const;
  Routine CoReopenInput();

  int hideRefill_ = 0;
  RoutineHandle reopening_;
};

// Marks or unmarks a card as one that a thief without stealth can slip past.
void SetShadowStepped(Card& card, bool marked);

}  // namespace bw
