#include "server/http_listener.h"

#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "server/client_address.h"
#include "server/connection_watch.h"

namespace bw {
namespace {

constexpr unsigned kThreads = 4;
// The head is read into this, with room to spare for the reply's own head, so that the library refuses what is far
// over the limit before the limit itself is checked.
constexpr std::size_t kConnectionMemory = HttpListener::kMostHeadBytes + (32 << 10);

// Everything of a request, from its first line to its answer.
struct Exchange {
  HttpRequest request;
  bool isHeadRead = false;
  bool isTooLong = false;
};

MHD_Result Send(MHD_Connection* connection, const HttpResponse& response, bool isLast) {
  MHD_Response* reply = MHD_create_response_from_buffer(response.body.size(), const_cast<char*>(response.body.data()),
                                                        MHD_RESPMEM_MUST_COPY);
  if (reply == nullptr) return MHD_NO;
  for (const auto& [name, value] : response.headers) MHD_add_response_header(reply, name.c_str(), value.c_str());
  if (isLast) MHD_add_response_header(reply, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result queued = MHD_queue_response(connection, response.status, reply);
  MHD_destroy_response(reply);
  return queued;
}

MHD_Result Refuse(MHD_Connection* connection, int status, const std::string& reason) {
  HttpResponse response{status};
  response.SetContent(reason, "text/plain; charset=utf-8");
  return Send(connection, response, true);
}

struct HeadSize {
  std::size_t count = 0;
  std::size_t bytes = 0;
  std::size_t longest = 0;
  HttpRequest* request = nullptr;
};

MHD_Result TakeHeader(void* size, MHD_ValueKind, const char* name, const char* value) {
  auto& head = *static_cast<HeadSize*>(size);
  const std::string_view plainValue = value == nullptr ? "" : value;
  const std::size_t line = std::strlen(name) + plainValue.size() + 4;
  head.count += 1;
  head.bytes += line;
  head.longest = std::max(head.longest, line);
  std::string lowerName = name;
  std::ranges::transform(lowerName, lowerName.begin(), [](unsigned char c) { return std::tolower(c); });
  // Repeated headers join as one list, so that the last address that a proxy forwarded stays last.
  std::string& joined = head.request->headers[lowerName];
  joined = joined.empty() ? std::string(plainValue) : fmt::format("{}, {}", joined, plainValue);
  return MHD_YES;
}

std::string PeerOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  return info == nullptr ? "" : AddressText(info->client_addr);
}

// The address that counts is the last that the proxy forwarded, and only when the peer is that very proxy.
std::string ClientOf(MHD_Connection* connection, const HttpRequest& request, const std::string& proxy) {
  const std::string peer = PeerOf(connection), forwarded = request.Header("x-forwarded-for");
  if (proxy.empty() || peer != proxy || forwarded.empty()) return ClientKey(peer);
  const std::string last = AddressText(std::string(Trim(Split(forwarded, ',').back())));
  return ClientKey(last.empty() ? peer : last);
}

int SocketOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  return info == nullptr ? -1 : info->connect_fd;
}

// One that the caller owns, bound and listening.
int BoundSocket(const std::string& host, int port, int& family) {
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return -1;
  int bound = -1;
  for (const addrinfo* each = found; each != nullptr && bound < 0; each = each->ai_next) {
    bound = socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
    const int yes = 1;
    // Not SO_REUSEPORT, which would let a second server take half of the requests unnoticed.
    setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(bound, each->ai_addr, each->ai_addrlen) != 0 || listen(bound, SOMAXCONN) != 0) {
      close(bound);
      bound = -1;
    }
    family = each->ai_family;
  }
  freeaddrinfo(found);
  return bound;
}

int PortOf(int socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                             : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

}  // namespace

struct HttpListener::Calls {
  static MHD_Result ReadHead(const HttpListener& listener, MHD_Connection* connection, Exchange& exchange) {
    HttpRequest& request = exchange.request;
    HeadSize head{.request = &request};
    MHD_get_connection_values(connection, MHD_HEADER_KIND, TakeHeader, &head);
    request.client = ClientOf(connection, request, listener.proxy_);
    if (exchange.isTooLong) return Refuse(connection, 400, "the request line is too long");
    if (head.count > kMostHeaders || head.longest > kLongestLine || head.bytes > kMostHeadBytes)
      return Refuse(connection, 431, "the request's headers are too many or too long");
    const std::optional<int> length = ParseInt(request.Header("content-length"));
    if (length && *length > static_cast<int>(kMostBodyBytes)) return Refuse(connection, 413, "the request is too long");
    return MHD_YES;
  }

  // The proxy's connections are counted only towards the whole.
  static std::string CountedAs(const HttpListener& listener, const std::string& peer) {
    return peer == listener.proxy_ ? "" : ClientKey(peer);
  }

  static MHD_Result Admit(void* self, const sockaddr* address, socklen_t) {
    const auto& listener = *static_cast<HttpListener*>(self);
    return listener.watch_->Admits(CountedAs(listener, AddressText(address))) ? MHD_YES : MHD_NO;
  }

  static void Connected(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    const auto& listener = *static_cast<HttpListener*>(self);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) return listener.watch_->Closed(SocketOf(connection));
    listener.watch_->Opened(SocketOf(connection), CountedAs(listener, PeerOf(connection)));
  }

  // The first that is heard of a request: its target, as it was sent.
  static void* Started(void*, const char* target, MHD_Connection*) {
    auto* exchange = new Exchange;
    const std::string_view whole = target;
    const std::size_t query = whole.find('?');
    exchange->request.path = Decoded(std::string(whole.substr(0, query)), false);
    if (query != std::string_view::npos) ReadForm(std::string(whole.substr(query + 1)), exchange->request.fields);
    exchange->isTooLong = whole.size() > kLongestLine;
    return exchange;
  }

  static void Completed(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*context);
    *context = nullptr;
    static_cast<HttpListener*>(self)->watch_->Answered(SocketOf(connection));
  }

  static MHD_Result Answer(void* self, MHD_Connection* connection, const char*, const char* method, const char*,
                           const char* data, std::size_t* size, void** context) {
    auto& listener = *static_cast<HttpListener*>(self);
    auto& exchange = *static_cast<Exchange*>(*context);
    HttpRequest& request = exchange.request;
    if (!exchange.isHeadRead) {
      exchange.isHeadRead = true;
      request.method = method;
      return ReadHead(listener, connection, exchange);
    }
    if (*size > 0) {
      if (request.body.size() + *size > kMostBodyBytes) return Refuse(connection, 413, "the request is too long");
      request.body.append(data, *size);
      *size = 0;
      return MHD_YES;
    }
    if (request.Header("content-type").starts_with("application/x-www-form-urlencoded"))
      ReadForm(request.body, request.fields);
    HttpResponse response;
    try {
      listener.handler_(request, response);
    } catch (const std::exception& failure) {
      Warn(std::string("a request failed: ") + failure.what());
      response = {500};
    }
    return Send(connection, response, false);
  }
};

HttpListener::HttpListener(const ServerLimits& limits, const std::string& proxy, HttpHandler handler)
    : limits_(limits), proxy_(AddressText(proxy)), handler_(std::move(handler)) {
  if (!proxy.empty() && proxy_.empty()) throw std::runtime_error("the proxy must be an address, not " + proxy);
}

HttpListener::~HttpListener() {
  if (daemon_ != nullptr) MHD_stop_daemon(daemon_);
}

std::string HttpListener::Listen(const std::string& host, int port) {
  int family = AF_INET;
  const int socket = BoundSocket(host, port, family);
  if (socket < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  watch_ = std::make_unique<ConnectionWatch>(limits_);
  const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | (family == AF_INET6 ? MHD_USE_IPv6 : 0);
  daemon_ = MHD_start_daemon(flags, 0, Calls::Admit, this, Calls::Answer, this, MHD_OPTION_LISTEN_SOCKET, socket,
                             MHD_OPTION_THREAD_POOL_SIZE, kThreads, MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                             kConnectionMemory, MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(limits_.connections),
                             MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits_.idleSeconds),
                             MHD_OPTION_NOTIFY_CONNECTION, Calls::Connected, this, MHD_OPTION_NOTIFY_COMPLETED,
                             Calls::Completed, this, MHD_OPTION_URI_LOG_CALLBACK, Calls::Started, this, MHD_OPTION_END);
  if (daemon_ == nullptr) {
    close(socket);
    throw std::runtime_error(fmt::format("cannot serve on {}:{}", host, port));
  }
  const bool isIPv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}", isIPv6 ? '[' + host + ']' : host, PortOf(socket));
}

}  // namespace bw
