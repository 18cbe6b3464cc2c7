#pragma once

#include <string_view>

#include "engine/core/game_object.h"

namespace bw {

class Button;
class ContractsMenuController;
class Text;
struct ContractData;

// The slate under the board: the best row of the selected contract's list, and the player's own.
class ContractsScoreUIController : public Component {
 public:
  // Each stands in the place of a row while there is none.
  Ref<Text> scoreItemTopText, scoreItemPlayerText;
  // One or the other: why the player has no rank, or how good it is.
  Ref<Text> playerScoreText, rankText;
  Ref<Button> highscoreButton;
  Ref<ContractsMenuController> contractsMenuController;
  RoutineHandle scoreRequest;
  std::vector<Ref<GameObject>> scoreItems;

  // Drops a request that is still running.
  void UpdateScoreUI();

 private:
  void Start() override;
  void Highscore();
  Routine CoRequestContractData();
  void ShowStatus(std::string_view rowTerm, std::string_view playerTerm);
  void ShowList(const ContractData& list);
};

}  // namespace bw
