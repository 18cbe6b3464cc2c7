#include "server/http_listener.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr std::size_t kWorkers = 16;
constexpr std::size_t kMostRequestBytes = 16 << 10;
// How long a silent client can hold a worker, or hold up a stop.
constexpr int kPatienceSeconds = 2;

// The library holds a reply's ranges in memory, however often they repeat a file, and limits only a body whose length
// is stated and whose bytes are plain.
httplib::Server::HandlerResponse RefuseUnbounded(const httplib::Request& request, httplib::Response& response) {
  const bool isUnbounded =
      request.ranges.size() > 1 || request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
      (request.method != "GET" && request.method != "HEAD" && !request.has_header("Content-Length"));
  if (!isUnbounded) return httplib::Server::HandlerResponse::Unhandled;
  response.status = 400;
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

HttpListener::HttpListener() {
  server_.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server_.set_tcp_nodelay(true);
  // An idle connection would hold a worker.
  server_.set_keep_alive_max_count(1);
  server_.set_keep_alive_timeout(kPatienceSeconds);
  server_.set_read_timeout(kPatienceSeconds);
  server_.set_payload_max_length(kMostRequestBytes);
  server_.set_pre_routing_handler(RefuseUnbounded);
  // The library's default, SO_REUSEPORT, would let a second server take half of the requests unnoticed.
  server_.set_socket_options([this](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    socket_ = socket;
  });
}

HttpListener::~HttpListener() {
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

std::string HttpListener::Listen(const std::string& host, int port) {
  const int bound = port == 0 ? server_.bind_to_any_port(host) : server_.bind_to_port(host, port) ? port : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  // The library queues five connections; a sixth would wait a second for its next try.
  listen(socket_, SOMAXCONN);
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop that came before this would be lost.
  while (!server_.is_running()) std::this_thread::yield();
  const bool isIPv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", isIPv6 ? '[' + host + ']' : host, bound);
}

}  // namespace bw
