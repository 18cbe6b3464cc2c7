/*
 * Runs one request on a curl easy handle of its own. The constructor sets the handle up and adds
 * it to the shared multi handle; curl then feeds the body to Receive, and the web client passes
 * the outcome to Finish, which completes the reply that WebRequest reads. Curl keeps a raw pointer
 * to the object, so it must stay at one address until the destructor has detached the handle.
 */
#include "engine/platform/web_transfer.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace bw {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<CURLM> multi, const std::string& url, const std::optional<std::string>& form,
                         const WebOptions& options)
    : multi_(std::move(multi)), mostBytes_(options.mostBytes) {
  const std::optional<Url> address = Url::Parse(url);
  isRefused = !address;
  if (isRefused) return;

  curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects have a list of their own, so a reply cannot lead on to a `file:` address.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
  // A redirected upload that turned into a GET would succeed without uploading.
  curl_easy_setopt(easy_, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
  // Covers the whole transfer, redirects included; curl takes 0 as no limit.
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // Otherwise ending a request waits for a name look-up that hangs.
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  // A proxy from the environment would look for the loopback address on its own machine.
  if (address->IsLoopback()) curl_easy_setopt(easy_, CURLOPT_NOPROXY, "*");
  // This makes the request a POST, even with an empty form, and copies the text, which need not
  // outlive the constructor.
  if (form) curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, form->c_str());
  SetHeaders(options.headers);
  curl_multi_add_handle(multi_.get(), easy_);
}

WebTransfer::~WebTransfer() {
  // The easy handle must leave the multi handle before it is freed, and the header list must last
  // as long as the easy handle uses it.
  curl_multi_remove_handle(multi_.get(), easy_);
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
}

WebTransfer& WebTransfer::Of(CURL* easy) {
  WebTransfer* transfer = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
  return *transfer;
}

void WebTransfer::Finish(CURLcode outcome) {
  isDone = true;
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  if (outcome != CURLE_OK) {
    // Receive stops curl with this code when the body outgrows its limit. The part that did arrive
    // is dropped.
    reply.error = outcome == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(outcome);
    reply.body.clear();
  } else if (status >= kFirstErrorStatus) {
    // The body is kept here, so a caller can read what the server said about the error.
    reply.error = fmt::format("HTTP status {}", status);
  } else if (curl_header* etag = nullptr; curl_easy_header(easy_, "ETag", 0, CURLH_HEADER, -1, &etag) == CURLHE_OK) {
    reply.etag = etag->value;
  }
}

std::size_t WebTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  auto& self = *static_cast<WebTransfer*>(transfer);
  // The body comes in pieces. With a limit of 1000 and 900 bytes held, a piece of 100 still fits
  // and one of 101 ends the transfer.
  if (self.reply.body.size() + count > self.mostBytes_) return CURL_WRITEFUNC_ERROR;
  self.reply.body.append(bytes, count);
  return count;
}

void WebTransfer::SetHeaders(const WebFields& headers) {
  for (const auto& [name, value] : headers) {
    // A line break in a value would start another header.
    if (!HasControlCharacter(value)) headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

bool WebRequest::IsDone() const { return transfer_->isDone; }

const WebReply& WebRequest::reply() const { return transfer_->reply; }

}  // namespace bw
