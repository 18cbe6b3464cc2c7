#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/url.h"
#include "engine/platform/web_request.h"

namespace bw {

struct WebOptions {
  // One with a control character in its value is left out.
  WebFields headers;
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
  std::size_t mostBytes = 1 << 20;
};

// Shows an address in the player's browser, through no shell.
void OpenInBrowser(const std::string& url);

// Web requests that never block the frame: http and https only, redirects included, with certificates verified.
class WebClient : public Service<WebClient> {
 public:
  explicit WebClient(std::function<void(const std::string& url)> browser = OpenInBrowser);

  WebRequest Get(const std::string& url, const WebOptions& options = {});
  WebRequest Post(const std::string& url, const WebFields& form, const WebOptions& options = {});

  // Whether the device has a network over which that address might answer. Loopback needs none.
  bool IsReachable(const std::string& url) const;
  // Hands an http or https address to the browser, and ignores any other.
  void Open(const std::string& url) const;

  // Moves every request on; once per frame.
  void Poll();
  // Blocks until every request has ended, so that a virtual clock does not outrun one.
  void WaitUntilIdle();

  // For tests: an upper bound on every time-out, and an answer that IsReachable gives instead of the device's.
  std::chrono::milliseconds longestTimeout = std::chrono::milliseconds::max();
  std::optional<bool> forcedReachability;

 private:
  WebRequest Send(const std::string& url, const std::optional<std::string>& form, WebOptions options);

  std::function<void(const std::string&)> browser_;
  // curl's multi handle, made with the first request.
  std::shared_ptr<void> multi_;
  std::vector<std::weak_ptr<WebTransfer>> running_;
};

inline WebClient& Web() { return WebClient::Current(); }

}  // namespace bw
