#pragma once

#include <curl/curl.h>

#include "engine/platform/web_client.h"

namespace bw {

// The curl side of one WebRequest. Only the web client includes this.
class WebTransfer {
 public:
  WebTransfer(std::shared_ptr<CURLM> multi, const std::string& url, const std::optional<std::string>& form,
              const WebOptions& options);
  WebTransfer(const WebTransfer&) = delete;
  WebTransfer& operator=(const WebTransfer&) = delete;
  ~WebTransfer();

  static WebTransfer& Of(CURL* easy);
  void Finish(CURLcode outcome);

  WebReply reply;
  bool isDone = false;
  // Its address is not one that may be fetched, so curl never got it.
  bool isRefused = false;

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);
  void SetHeaders(const WebFields& headers);

  std::shared_ptr<CURLM> multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::size_t mostBytes_;
};

}  // namespace bw
