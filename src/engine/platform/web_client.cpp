/*
 * Drives web requests over one curl multi handle and passes addresses to the browser. Get and Post
 * go through Send, which gives the caller a WebRequest that owns the transfer and keeps a weak
 * pointer in running_. Poll lets curl work, hands outcomes to the transfers and forgets those that
 * are done or dropped. Replies make progress only while it is called.
 */
#include "engine/platform/web_client.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/platform/web_transfer.h"

namespace bw {
namespace {

constexpr int kLongestSleepMilliseconds = 100;

bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  // Not knowing is no reason not to try.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // Both bits are masked, so an interface matches when it is running and is not loopback.
    found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

void OpenInBrowser(const std::string& url) {
  std::string program = "xdg-open";
  // Spawning takes pointers to mutable characters, hence the copies.
  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  // The browser may outlive the game, and must not keep its sockets open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ) == 0) {
    // An ended child stays a zombie until it is waited for; the thread does that without holding
    // up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  } else {
    Warn("cannot start xdg-open to show " + url);
  }
  posix_spawn_file_actions_destroy(&actions);
}

WebClient::WebClient(std::function<void(const std::string&)> browser) : browser_(std::move(browser)) {}

WebRequest WebClient::Get(const std::string& url, const WebOptions& options) { return Send(url, {}, options); }

WebRequest WebClient::Post(const std::string& url, const WebFields& form, const WebOptions& options) {
  return Send(url, EncodeFields(form), options);
}

WebRequest WebClient::Send(const std::string& url, const std::optional<std::string>& form, WebOptions options) {
  if (!multi_) {
    // A static, so curl is set up once per process, however many clients there are.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init(), curl_multi_cleanup);
  }
  options.timeout = std::min(options.timeout, longestTimeout);
  auto transfer = std::make_shared<WebTransfer>(multi_, url, form, options);
  running_.push_back(transfer);
  // The request now holds the one lasting owner, which is why dropping it ends the transfer.
  return WebRequest(std::move(transfer));
}

bool WebClient::IsReachable(const std::string& url) const {
  if (forcedReachability) return *forcedReachability;
  const std::optional<Url> address = Url::Parse(url);
  return address && (address->IsLoopback() || HasNetwork());
}

void WebClient::Open(const std::string& url) const {
  if (Url::Parse(url)) browser_(url);
}

void WebClient::Poll() {
  if (running_.empty()) return;
  int remaining = 0;
  curl_multi_perform(multi_.get(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
    // Finishing comes before the sweep below, which goes by isDone.
    WebTransfer::Of(message->easy_handle).Finish(message->data.result);
  }
  std::erase_if(running_, [](const std::weak_ptr<WebTransfer>& each) {
    const auto transfer = each.lock();
    // Curl has no such transfer and will send no message about it, so it is ended here.
    if (transfer && transfer->isRefused) transfer->Finish(CURLE_UNSUPPORTED_PROTOCOL);
    return !transfer || transfer->isDone;
  });
}

void WebClient::WaitUntilIdle() {
  // Polling first means that a refused request ends without a sleep. Activity on a socket cuts the
  // sleep short.
  for (Poll(); !running_.empty(); Poll()) curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
}

}  // namespace bw
