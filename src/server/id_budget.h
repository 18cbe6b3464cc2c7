#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/platform/calendar.h"

namespace bw {

// How many new IDs each client may still be given: a burst at once, and then a few a minute. Safe from any thread.
class IDBudget {
 public:
  IDBudget(int burst, int perMinute, TimeSource clock);

  // Takes one of the client's and answers 0, or answers how many seconds are left until it has one.
  int Take(const std::string& client);

 private:
  struct Account {
    double left = 0;
    DateTime checked;
  };

  double Refilled(const Account& account, DateTime now) const;

  const int burst_;
  const int perMinute_;
  const TimeSource clock_;
  std::mutex mutex_;
  std::map<std::string, Account> accounts_;
};

}  // namespace bw
