#include "server/request_reader.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/strings.h"

namespace bw {
namespace {

// What a method or a header's name may be made of.
bool IsTokenCharacter(char character) {
  return IsLetterOrDigit(character) || std::string_view("!#$%&'*+-.^_`|~").find(character) != std::string_view::npos;
}

bool IsToken(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsTokenCharacter); }

bool IsVisible(char character) { return character > ' ' && character < '\x7f'; }

std::string_view WithoutSpace(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

bool HasToken(const std::string& list, std::string_view token) {
  return std::ranges::any_of(Split(Lower(list), ','),
                             [token](const auto& each) { return WithoutSpace(each) == token; });
}

// A host and its port, as a Host header or the target's authority gives them, or empty: no user, path or space.
bool IsHost(std::string_view host) {
  return std::ranges::all_of(host, [](char character) {
    return IsLetterOrDigit(character) ||
           std::string_view("-._~%!$&'()*+,;=:[]").find(character) != std::string_view::npos;
  });
}

// The path and query that a request's target asks for, or std::nullopt for a target that is malformed. A target in
// absolute form names its host itself, and that host counts in place of the Host header, which HTTP/1.1 asks for all
// the same. Any other target is a path, or "*" for the server itself. A fragment is the client's own, and never sent.
std::optional<std::string> PathAndQuery(std::string target, std::string_view method) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (target.size() < scheme.size() || Lower(target.substr(0, scheme.size())) != scheme) continue;
    const std::size_t end = std::min(target.find_first_of("/?", scheme.size()), target.size());
    if (end == scheme.size() || !IsHost(std::string_view(target).substr(scheme.size(), end - scheme.size())))
      return std::nullopt;
    target = (end < target.size() && target[end] == '/' ? "" : "/") + target.substr(end);
  }
  const bool isPath = target.starts_with('/') || (target == "*" && method == "OPTIONS");
  if (!isPath || target.find('#') != std::string::npos) return std::nullopt;
  return target;
}

std::string_view LineAt(std::string_view head, std::size_t start, std::size_t end) {
  std::string_view line = head.substr(start, end - start);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

RequestReader::Outcome RequestReader::Refuse(int status, std::string reason) {
  refusedStatus_ = status;
  refusedReason_ = std::move(reason);
  return Outcome::kRefused;
}

RequestReader::Outcome RequestReader::Read(std::string_view input) {
  if (refusedStatus_ != 0) return Outcome::kRefused;
  if (headSize_ == 0) {
    if (const Outcome head = ScanHead(input); head != Outcome::kComplete) return head;
  }
  if (input.size() < size()) return Outcome::kIncomplete;
  request_.body.assign(input.substr(headSize_, bodySize_));
  if (request_.Header("content-type").starts_with("application/x-www-form-urlencoded"))
    ReadForm(request_.body, request_.fields);
  // Each field costs far more to hold than its bytes, and a request of ours has a dozen at most.
  if (request_.fields.size() > kMostFields) return Refuse(400, "the request has too many fields");
  return Outcome::kComplete;
}

// Looks at each byte once, however slowly they come, and refuses a first line that cannot start a request at its first
// wrong byte.
RequestReader::Outcome RequestReader::ScanHead(std::string_view input) {
  const auto tooLong = [this] {
    return lines_ == 0 ? Refuse(414, "the request line is too long")
                       : Refuse(431, "the request's headers are too long");
  };
  for (; scanned_ < input.size(); ++scanned_) {
    const char byte = input[scanned_];
    if (byte != '\n') {
      const bool isLeadingReturn = byte == '\r' && scanned_ == lineStart_;
      if (lines_ == 0 && !isPastMethod_ && !isLeadingReturn) {
        isPastMethod_ = byte == ' ' && scanned_ > lineStart_;
        if (!isPastMethod_ && !IsTokenCharacter(byte)) return Refuse(400, "this is not an HTTP request");
      }
      continue;
    }
    const std::string_view line = LineAt(input, lineStart_, scanned_);
    lineStart_ = scanned_ + 1;
    // Empty lines before a request are left over from the one before.
    if (line.empty() && lines_ == 0) continue;
    if (scanned_ >= kMostHeadBytes) return Refuse(431, "the request's headers are too long");
    if (line.empty()) {
      headSize_ = scanned_ + 1;
      return ReadHead(input.substr(0, headSize_));
    }
    if (line.size() > kLongestLine) return tooLong();
    if (++lines_ > kMostHeaders + 1) return Refuse(431, "the request has too many headers");
  }
  if (input.size() - lineStart_ > kLongestLine) return tooLong();
  if (input.size() > kMostHeadBytes) return Refuse(431, "the request's headers are too long");
  return Outcome::kIncomplete;
}

RequestReader::Outcome RequestReader::ReadHead(std::string_view head) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0, end; (end = head.find('\n', start)) != std::string_view::npos; start = end + 1) {
    if (const std::string_view line = LineAt(head, start, end); !line.empty() || !lines.empty()) lines.push_back(line);
  }
  lines.pop_back();
  const std::vector<std::string> words = Split(std::string(lines.front()), ' ');
  if (words.size() != 3 || !IsToken(words[0]) || words[1].empty() || !std::ranges::all_of(words[1], IsVisible))
    return Refuse(400, "the request line is malformed");
  if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0") {
    return words[2].starts_with("HTTP/") ? Refuse(505, "only HTTP/1.1 is served")
                                         : Refuse(400, "the request line is malformed");
  }
  request_.method = words[0];
  const std::optional<std::string> target = PathAndQuery(words[1], words[0]);
  if (!target) return Refuse(400, "the request's target is malformed");
  const std::size_t query = target->find('?');
  request_.path = Decoded(target->substr(0, query), false);
  if (query != std::string::npos) ReadForm(target->substr(query + 1), request_.fields);
  int hosts = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t colon = lines[i].find(':');
    const std::string_view name = lines[i].substr(0, colon), value = WithoutSpace(lines[i].substr(colon + 1));
    if (colon == std::string_view::npos || !IsToken(name) ||
        value.find_first_of(std::string_view("\0\r", 2)) != std::string_view::npos)
      return Refuse(400, "a header is malformed");
    const std::string lowerName = Lower(name);
    hosts += lowerName == "host";
    // Repeated headers join as one list, so that the last address that a proxy forwarded stays last.
    std::string& joined = request_.headers[lowerName];
    joined.append(joined.empty() ? "" : ", ").append(value);
  }
  const bool isHttp11 = words[2] == "HTTP/1.1";
  // Two hosts, or none where HTTP/1.1 asks for one, leave it open which site is meant.
  if (hosts > 1) return Refuse(400, "a request may have only one Host");
  if (hosts == 0 && isHttp11) return Refuse(400, "an HTTP/1.1 request must have a Host");
  if (!IsHost(request_.Header("host"))) return Refuse(400, "the Host is malformed");
  // A client of HTTP/1.0 keeps its connection only when the answer says that it stays open, which ours never do.
  isLast_ = !isHttp11 || HasToken(request_.Header("connection"), "close");
  if (const Outcome framing = ReadFraming(); framing != Outcome::kComplete) return framing;
  // A client of HTTP/1.0 knows no interim answer, so its expectation is ignored and it sends the body unasked.
  awaitsContinue_ = isHttp11 && bodySize_ > 0 && HasToken(request_.Header("expect"), "100-continue");
  return Outcome::kComplete;
}

// A body's length is given once, or repeated alike; anything else could be read otherwise by a proxy in front.
RequestReader::Outcome RequestReader::ReadFraming() {
  const bool hasLength = request_.headers.contains("content-length");
  if (request_.headers.contains("transfer-encoding")) {
    return hasLength ? Refuse(400, "a request may not have both Transfer-Encoding and Content-Length")
                     : Refuse(411, "a body must come with its Content-Length");
  }
  std::optional<std::string> agreed;
  const std::string lengths = request_.Header("content-length");
  for (const std::string& each : hasLength ? Split(lengths, ',') : std::vector<std::string>{}) {
    std::string_view digits = WithoutSpace(each);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
      return Refuse(400, "Content-Length must be a number");
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (agreed && *agreed != digits) return Refuse(400, "the request has two lengths");
    agreed = std::string(digits);
  }
  constexpr std::size_t kLongestNumber = 9;
  if (agreed && (agreed->size() > kLongestNumber || *ParseInt(*agreed) > int{kMostBodyBytes}))
    return Refuse(413, "the request is too long");
  bodySize_ = agreed ? static_cast<std::size_t>(*ParseInt(*agreed)) : 0;
  return Outcome::kComplete;
}

}  // namespace bw
