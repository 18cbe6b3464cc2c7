#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/service.h"

namespace bw {

// The game's look for the dialogs.
struct DialogTheme {
  // Two sliced sprites, and one that turns about its pivot.
  std::string panel, button, spinner;
  Color titleColor = kBlack;
  Color messageColor = kBlack;
  Color labelColor = kWhite;
};

struct AlertButton {
  std::string label;
  // What the test driver presses.
  std::string handler = "AlertOk";
  // Runs once the alert has closed, unless `owner` is set and has gone by then. May be empty.
  std::function<void()> call;
  const Object* owner = nullptr;
};

struct Alert {
  std::string title;
  std::string message;
  std::vector<AlertButton> buttons;
};

// Shows alerts and the busy indicator over everything else, across scene changes.
class Dialogs : public Service<Dialogs> {
 public:
  DialogTheme theme;

  // An alert takes all input until one of its buttons is pressed. Further ones wait their turn.
  void ShowAlert(Alert alert);
  bool isAlertOpen() const { return alert_ != nullptr; }

  // The busy indicator takes no input.
  void StartBusyIndicator();
  void StopBusyIndicator();
  bool isBusy() const { return spinner_ != nullptr; }

 private:
  struct Pending {
    Alert alert;
    // For each button, how long its call may be made.
    std::vector<std::optional<Lifetime>> owners;
  };

  void OpenNext();
  void BuildAlert(GameObject& root);
  void Answer(std::size_t button);

  // The first is the open one.
  std::deque<Pending> alerts_;
  Ref<GameObject> alert_;
  Ref<GameObject> spinner_;
};

inline void ShowAlert(Alert alert) { Dialogs::Current().ShowAlert(std::move(alert)); }
inline void StartBusyIndicator() { Dialogs::Current().StartBusyIndicator(); }
inline void StopBusyIndicator() { Dialogs::Current().StopBusyIndicator(); }

}  // namespace bw
