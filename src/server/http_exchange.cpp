/*
 * Turns the escaped text of a request into plain fields, and an answer into the head that goes out
 * before its body. ReadForm cuts a form into pairs and leaves each half to Decoded. On the way
 * out, Head takes its length from BodySize, which looks at the file first and then at Text, so the
 * length follows the same choice of body as the text itself.
 */
#include "server/http_exchange.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace bw {
namespace {

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

}  // namespace

std::string Decoded(const std::string& text, bool isPlusASpace) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Both digits must lie within the text, so "%4" at its end stays as it stands.
    const int high = at + 2 < text.size() && text[at] == '%' ? HexDigit(text[at + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
    if (low >= 0) {
      plain += static_cast<char>(high * 16 + low);
      // With the loop's own step this passes the whole escape, so nothing is decoded twice:
      // "%2541" becomes "%41", not "A".
      at += 2;
    } else {
      // Only a plus that stands in the text becomes a space; one written as "%2B" stays a plus.
      plain += isPlusASpace && text[at] == '+' ? ' ' : text[at];
    }
  }
  return plain;
}

// A missing header and an empty one answer alike.
std::string HttpRequest::Header(const std::string& lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? "" : found->second;
}

OpenFile::~OpenFile() { close(descriptor); }

void HttpResponse::SetContent(std::string content, const std::string& type) {
  body = std::move(content);
  headers["Content-Type"] = type;
}

void HttpResponse::SetContent(std::shared_ptr<const std::string> content, const std::string& type) {
  sharedBody = std::move(content);
  headers["Content-Type"] = type;
}

std::size_t HttpResponse::BodySize() const { return file ? file->size : Text().size(); }

// Both choices are const strings, so the view copies neither and holds only while the one it shows
// lives unchanged.
std::string_view HttpResponse::Text() const { return sharedBody ? *sharedBody : body; }

std::string HttpResponse::Head(bool isLast) const {
  static const std::map<int, std::string_view> kReasons{{100, "Continue"},
                                                        {200, "OK"},
                                                        {304, "Not Modified"},
                                                        {400, "Bad Request"},
                                                        {404, "Not Found"},
                                                        {405, "Method Not Allowed"},
                                                        {411, "Length Required"},
                                                        {413, "Content Too Large"},
                                                        {414, "URI Too Long"},
                                                        {429, "Too Many Requests"},
                                                        {431, "Request Header Fields Too Large"},
                                                        {500, "Internal Server Error"},
                                                        {503, "Service Unavailable"},
                                                        {505, "HTTP Version Not Supported"}};
  const auto reason = kReasons.find(status);
  std::string head = fmt::format("HTTP/1.1 {} {}\r\n", status, reason == kReasons.end() ? "" : reason->second);
  for (const auto& [name, value] : headers) head.append(name).append(": ").append(value).append("\r\n");
  // A 304 has no body, and a length of 0 would misstate the one the client holds.
  if (status != 304) head.append(fmt::format("Content-Length: {}\r\n", BodySize()));
  if (isLast) head.append("Connection: close\r\n");
  return head.append("\r\n");
}

void ReadForm(const std::string& text, std::multimap<std::string, std::string>& fields) {
  if (text.empty()) return;
  for (const std::string& pair : Split(text, '&')) {
    const std::size_t equals = pair.find('=');
    // Cut before decoding, so an escaped "=" stays in its half; "a=b=c" gives "a" the value "b=c".
    // Without "=", the whole is a name with an empty value. Repeated names are all kept.
    fields.emplace(Decoded(pair.substr(0, equals), true),
                   equals == std::string::npos ? "" : Decoded(pair.substr(equals + 1), true));
  }
}

}  // namespace bw
