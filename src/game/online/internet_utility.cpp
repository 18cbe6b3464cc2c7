/*
 * Wraps the score client's calls in routines that report through flags. The ID and date requests
 * first await the probe, and send their own call only if it was answered. Each routine raises its
 * busy flag first and drops it last, so the result flags are settled by the time a poller sees it
 * drop.
 */
#include "game/online/internet_utility.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/calendar.h"
#include "game/online/score_client.h"
#include "game/online/user.h"

namespace bw {

// The result is cleared at the start, so false during a probe does not yet mean that there is no
// connection.
Routine InternetUtility::CheckInternetViaPing() {
  checkingInternetConnection = true;
  hasInternetConnection = false;
  const auto probe = score_client::Ping();
  co_await probe.Done();
  hasInternetConnection = probe.WasAnswered();
  checkingInternetConnection = false;
  if (!hasInternetConnection) Log("internet error");
}

Routine InternetUtility::CoRequestUserID() {
  requestingUserID = true;
  requestingUserIDhasSucceeded = false;
  co_await CheckInternetViaPing();
  if (hasInternetConnection) {
    const auto call = score_client::NewUserID();
    co_await call.Done();
    if (const std::optional<int> id = call.Answer()) {
      user::StoreID(*id);
      requestingUserIDhasSucceeded = true;
    } else {
      Log("user ID request error");
    }
  }
  requestingUserID = false;
}

// A failed request leaves currentDate at its former value, so check requestingDatehasSucceeded
// before using it.
Routine InternetUtility::CoRequestDate() {
  isRequestingDate = true;
  requestingDatehasSucceeded = false;
  co_await CheckInternetViaPing();
  if (hasInternetConnection) {
    const auto call = score_client::ServerTime();
    co_await call.Done();
    if (const std::optional<DateTime> utc = call.Answer()) {
      currentDate = Calendar::ToLocal(*utc);
      requestingDatehasSucceeded = true;
      Log(fmt::format("UTC: {}\nLOCAL: {}", utc->ToString(), currentDate.ToString()));
    } else {
      Log(call.WasAnswered() ? "server time text error" : "server request error");
    }
  }
  isRequestingDate = false;
}

}  // namespace bw
