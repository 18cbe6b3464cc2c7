#pragma once

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace bw {

// What the game may ask of the machine that runs it, and of the frame loop.
class Device : public Service<Device> {
 public:
  int targetFrameRate = 60;
  // A desktop's customary density; windows do not tell the true one.
  float dotsPerInch = 96;
  bool isMinimized = false;
  // When the window gains (true) or loses the focus.
  Signal<bool> onFocus;

  // There is no store to review the game in, so this shows nothing.
  void RequestReview() { ++reviewRequests; }
  int reviewRequests = 0;

  // Ends the program after this frame.
  void Quit() { wantsToQuit_ = true; }
  bool wantsToQuit() const { return wantsToQuit_; }

 private:
  bool wantsToQuit_ = false;
};

}  // namespace bw
