#include "server/http_exchange.h"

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
    const int high = at + 2 < text.size() && text[at] == '%' ? HexDigit(text[at + 1]) : -1;
    const int low = high >= 0 ? HexDigit(text[at + 2]) : -1;
    if (low >= 0) {
      plain += static_cast<char>(high * 16 + low);
      at += 2;
    } else {
      plain += isPlusASpace && text[at] == '+' ? ' ' : text[at];
    }
  }
  return plain;
}

std::string HttpRequest::Header(const std::string& lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? "" : found->second;
}

void HttpResponse::SetContent(std::string content, const std::string& type) {
  body = std::move(content);
  headers["Content-Type"] = type;
}

void ReadForm(const std::string& text, std::multimap<std::string, std::string>& fields) {
  if (text.empty()) return;
  for (const std::string& pair : Split(text, '&')) {
    const std::size_t equals = pair.find('=');
    fields.emplace(Decoded(pair.substr(0, equals), true),
                   equals == std::string::npos ? "" : Decoded(pair.substr(equals + 1), true));
  }
}

}  // namespace bw
