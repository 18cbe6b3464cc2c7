#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/signal.h"
#include "engine/platform/date_time.h"

namespace bw {

class ScrollArea;
class Text;
struct ContractData;

// The list in the contracts' high-score menu, with the player's own row below it.
class ContractsHighscoreUIController : public Component {
 public:
  Ref<ScrollArea> scrollUI;
  // They stand in the places of the list and of the player's row.
  Ref<Text> loadText, playerLoadText;
  std::vector<Ref<GameObject>> scoreItems;
  // When a request has ended, well or badly.
  Signal<> onSettled;

  // Drops a request that is still running.
  void UpdateContract(DateTime day, int thiefID);

 private:
  void Awake() override { ShowStatus("error.load"); }
  Routine CoRequestContractData(DateTime day, int thiefID);
  void ShowStatus(std::string_view term);
  void ShowList(const ContractData& list);

  RoutineHandle request_;
};

}  // namespace bw
