#pragma once

#include "engine/core/game_object.h"
#include "engine/platform/date_time.h"

namespace bw {

// The probe, the request for a user ID and the request for the time, for a caller that would rather poll flags: each
// result holds once its request's flag has dropped.
class InternetUtility : public Component {
 public:
  bool checkingInternetConnection = false;
  bool hasInternetConnection = false;
  bool requestingUserID = false;
  bool requestingUserIDhasSucceeded = false;
  bool isRequestingDate = false;
  bool requestingDatehasSucceeded = false;
  // The server's last answer, in local time.
  DateTime currentDate;

  void CheckInternetConnection() { StartRoutine(CheckInternetViaPing()); }
  void RequestUserID() { StartRoutine(CoRequestUserID()); }
  Routine CoRequestDate();

 private:
  Routine CheckInternetViaPing();
  Routine CoRequestUserID();
};

}  // namespace bw
