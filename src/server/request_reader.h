#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/http_exchange.h"

namespace bw {

// Reads one request at a time from the bytes of a connection as they come, by the rules of HTTP/1.1's framing and
// within the sizes of a request. It refuses as soon as the bytes show a fault, not when the head ends: a first line
// that is no HTTP, a head or a body over its size, a body whose length a proxy could read otherwise, or a head that
// leaves open which host it asks.
class RequestReader {
 public:
  static constexpr std::size_t kLongestLine = 8 << 10;
  static constexpr std::size_t kMostHeaders = 100;
  // Of the query and the form together.
  static constexpr std::size_t kMostFields = 64;
  // The game's heads are under 1 KiB, and a proxy adds a few hundred bytes to them.
  static constexpr std::size_t kMostHeadBytes = 16 << 10;
  static constexpr std::size_t kMostBodyBytes = 16 << 10;

  enum class Outcome { kIncomplete, kComplete, kRefused };

  // `input` starts where the request does and holds all of it that has come; each call looks on from the last.
  Outcome Read(std::string_view input);

  // Once complete: the request, without its client, and how many bytes of the input it took.
  HttpRequest& request() { return request_; }
  std::size_t size() const { return headSize_ + bodySize_; }
  // Whether the connection closes after the answer.
  bool isLast() const { return isLast_; }
  // Whether the client waits for a word before it sends the body.
  bool awaitsContinue() const { return awaitsContinue_; }

  // Once refused: the status and the reason that the client is given.
  int refusedStatus() const { return refusedStatus_; }
  const std::string& refusedReason() const { return refusedReason_; }

  // Starts on the next request, and lets go of all memory.
  void Reset() { *this = {}; }

 private:
  Outcome ScanHead(std::string_view input);
  Outcome ReadHead(std::string_view head);
  Outcome ReadFraming();
  Outcome Refuse(int status, std::string reason);

  HttpRequest request_;
  // How far the head has been looked through, where its line starts, and how many lines it has had.
  std::size_t scanned_ = 0;
  std::size_t lineStart_ = 0;
  std::size_t lines_ = 0;
  bool isPastMethod_ = false;
  // Zero until the head is whole.
  std::size_t headSize_ = 0;
  std::size_t bodySize_ = 0;
  bool isLast_ = false;
  bool awaitsContinue_ = false;
  int refusedStatus_ = 0;
  std::string refusedReason_;
};

}  // namespace bw
