#include "server/routes.h"

namespace bw {

void Routes::Answer(const HttpRequest& request, HttpResponse& response) const {
  const bool isGet = request.method == "GET" || request.method == "HEAD";
  const auto page = pages_.find({isGet ? "GET" : request.method, request.path});
  if (page != pages_.end()) return page->second(request, response);
  if (isGet && otherwise_) return otherwise_(request, response);
  // A path that no page of that method serves is served with another method, or read as a file.
  std::string allowed;
  for (const auto& [method, path] : pages_ | std::views::keys) {
    if (path == request.path) allowed = method == "GET" ? "GET, HEAD" : method;
  }
  if (allowed.empty() && otherwise_) allowed = "GET, HEAD";
  response.status = allowed.empty() ? 404 : 405;
  if (!allowed.empty()) response.headers["Allow"] = allowed;
}

}  // namespace bw
