#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/web_request.h"
#include "game/online/score_records.h"

namespace bw {

// A question to the score server; dropping it cancels it. It fails after ten seconds. In a routine:
//   const auto call = score_client::DailyList(day);
//   co_await call.Done();
//   if (const auto table = call.Answer()) ...
template <class T>
class [[nodiscard]] ServerCall {
 public:
  using Reader = std::optional<T> (*)(const std::string& body);

  // One that has failed before it was sent.
  ServerCall() = default;
  ServerCall(WebRequest request, Reader read) : request_(std::move(request)), read_(read) {}

  Until Done() const {
    return request_ ? request_->Done() : Until{[] { return true; }};
  }
  // Whether the server replied without an error, be the reply readable or not.
  bool WasAnswered() const { return request_ && request_->IsDone() && request_->reply().error.empty(); }
  // Nothing when the request failed or its reply is unreadable.
  std::optional<T> Answer() const { return WasAnswered() ? read_(request_->reply().body) : std::nullopt; }
  // Writes the error text and the body to the log.
  void LogReply() const {
    if (request_) Log(request_->reply().error + '\n' + request_->reply().body);
  }

 private:
  std::optional<WebRequest> request_;
  Reader read_ = nullptr;
};

// Every request that the game sends to its score server.
namespace score_client {

// A call whose reply does not matter: ask WasAnswered.
using Errand = ServerCall<std::monostate>;

// The game is online when this is answered.
Errand Probe();
// The same without first asking whether the device has a network.
Errand Ping();
// In UTC.
ServerCall<DateTime> ServerTime();
// Digits that fit 32 bits; hand them to user::StoreID.
ServerCall<int> NewUserID();

// A hundred rows at most. An empty reply reads as a list without rows.
ServerCall<DailyHighscoreTable> DailyList(DateTime day);
// The player's own row first, or no rows.
ServerCall<DailyHighscoreTable> OwnDailyScore(DateTime day);
ServerCall<ContractData> ContractList(DateTime day, int thiefID);

// The bare posts. A screen uses ScoreUpload instead.
Errand PostDailyScore(int score, int chest, DateTime day);
Errand PostContractScore(const ContractHighscoreBackup& result, bool updateScore);

// The full address of one of the server's pages.
std::string Address(const std::string& path);

}  // namespace score_client
}  // namespace bw
