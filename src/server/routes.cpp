#include "server/routes.h"

namespace bw {

void Routes::Answer(const HttpRequest& request, HttpResponse& response) const {
  const bool isRead = request.method == "GET" || (request.method == "HEAD" && !writing_.contains(request.path));
  const auto page = pages_.find({isRead ? "GET" : request.method, request.path});
  if (page != pages_.end()) return page->second(request, response);
  // The methods that the path is served with.
  std::string allowed;
  for (const auto& [method, path] : pages_ | std::views::keys) {
    if (path == request.path)
      allowed.append(allowed.empty() ? "" : ", ")
          .append(method == "GET" && !writing_.contains(path) ? "GET, HEAD" : method);
  }
  // A path that no page serves may be a file.
  if (allowed.empty() && otherwise_) {
    if (isRead) return otherwise_(request, response);
    allowed = "GET, HEAD";
  }
  response.status = allowed.empty() ? 404 : 405;
  if (!allowed.empty()) response.headers["Allow"] = allowed;
}

}  // namespace bw
