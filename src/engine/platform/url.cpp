/*
 * Takes web addresses apart and encodes form fields, leaving the syntax to curl. Parse admits http
 * and https addresses; strings that curl allocates go through Taken, which frees them.
 */
#include "engine/platform/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/strings.h"

namespace bw {
namespace {

std::string Taken(char* curlText) {
  const std::unique_ptr<char, decltype(&curl_free)> owned(curlText, curl_free);
  return curlText ? curlText : "";
}

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // If the part is missing, text stays null and Taken makes it an empty string.
  curl_url_get(url, part, &text, 0);
  return Taken(text);
}

std::string PercentEncode(const std::string& text) {
  return Taken(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  // Without flags curl demands a scheme, so a bare `host/path` is turned down.
  if (HasControlCharacter(text) || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return {};
  const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return {};
  return Url{PartOf(url.get(), CURLUPART_HOST), PartOf(url.get(), CURLUPART_PATH)};
}

bool Url::IsLoopback() const {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

std::string EncodeFields(const WebFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.empty()) encoded += '&';
    encoded += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return encoded;
}

}  // namespace bw
