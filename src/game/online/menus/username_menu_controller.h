#pragma once

#include "game/online/menus/username_prompt.h"

namespace bw {

class DailyHeistController;

// Asks for a name before the first daily heist. Cancelling gives up that day's start.
class UsernameMenuController : public UsernamePrompt {
 public:
  void Setup(DailyHeistController& dailyHeistController);

 private:
  void OnCancelled() override;
};

void BuildUsernameMenu(GameObject& root);

}  // namespace bw
