#include "server/id_budget.h"

#include <cmath>

namespace bw {
namespace {

// Beyond this many clients, those whose budget is whole again are forgotten.
constexpr std::size_t kMostAccounts = 10'000;

}  // namespace

IDBudget::IDBudget(int burst, int perMinute, TimeSource clock)
    : burst_(std::max(burst, 1)), perMinute_(std::max(perMinute, 1)), clock_(std::move(clock)) {}

// A clock that steps back refills nothing.
double IDBudget::Refilled(const Account& account, DateTime now) const {
  const double minutes = std::max(std::chrono::duration<double, std::ratio<60>>(now - account.checked).count(), 0.0);
  return std::min<double>(burst_, account.left + minutes * perMinute_);
}

int IDBudget::Take(const std::string& client) {
  const std::scoped_lock lock(mutex_);
  const DateTime now = clock_();
  if (accounts_.size() >= kMostAccounts) {
    std::erase_if(accounts_, [&](const auto& each) { return Refilled(each.second, now) >= burst_; });
  }
  const auto [found, isNew] = accounts_.try_emplace(client, Account{static_cast<double>(burst_), now});
  Account& account = found->second;
  account.left = Refilled(account, std::max(now, account.checked));
  account.checked = std::max(now, account.checked);
  if (account.left >= 1) {
    account.left -= 1;
    return 0;
  }
  // Rounded so that a second's worth of float error asks for no second more.
  return static_cast<int>(std::ceil((1 - account.left) * 60 / perMinute_ - 1e-6));
}

}  // namespace bw
