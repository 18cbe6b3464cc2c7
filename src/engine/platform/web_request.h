#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace bw {

struct WebReply {
  // Empty when all went well; else a transport failure, a time-out, too large a body or a status from 400 up.
  std::string error;
  // 0 when no reply came.
  int status = 0;
  std::string body;
  std::string etag;
};

class WebTransfer;

// A request in flight; dropping it cancels it. In a routine:
//   const WebRequest request = Web().Get(url);
//   co_await request.Done();
//   if (request.reply().error.empty()) ...
class [[nodiscard]] WebRequest {
 public:
  explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}

  // Never in the frame in which it was sent.
  bool IsDone() const;
  Until Done() const {
    return {[this] { return IsDone(); }};
  }
  const WebReply& reply() const;

 private:
  std::shared_ptr<WebTransfer> transfer_;
};

}  // namespace bw
