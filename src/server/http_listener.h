#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace bw {

// An HTTP server on a thread of its own, set up to start and stop at once and to hold its port alone.
class HttpListener {
 public:
  HttpListener();
  ~HttpListener();

  // Add to them before listening.
  httplib::Server& routes() { return server_; }
  // Port 0 takes any free one. Answers the address that it serves; throws std::runtime_error when it cannot.
  std::string Listen(const std::string& host, int port);

 private:
  httplib::Server server_;
  int socket_ = -1;
  std::thread thread_;
};

}  // namespace bw
